#include "common/ui/date_and_time_dialog.h"

#include <wx/button.h>
#include <wx/datectrl.h>
#include <wx/dateevt.h>
#include <wx/sizer.h>
#include <wx/timectrl.h>

#include <ctime>

#include "common/date_tools.h"
#include "resources/ids.h"

namespace veltrane {
namespace {

wxDateTime ToWxTime(std::int64_t seconds) { return wxDateTime(static_cast<time_t>(seconds)); }

std::int64_t FromWxTime(const wxDateTime& time) {
  return time.IsValid() ? static_cast<std::int64_t>(time.GetTicks()) : 0;
}

}  // namespace

DateAndTime::DateAndTime(wxWindow* parent)
    : wxDialog(parent, ids::kDateAndTimeDialog, "Date and Time") {
  datePicker = new wxDatePickerCtrl(this, ids::kDatePicker, wxDefaultDateTime, wxDefaultPosition,
                                    wxDefaultSize, wxDP_DROPDOWN | wxDP_SHOWCENTURY);
  timePicker = new wxTimePickerCtrl(this, ids::kTimePicker);
  datePicker->SetRange(ToWxTime(EarliestPickableTime()), ToWxTime(LatestPickableTime()));

  auto* sizer = new wxBoxSizer(wxVERTICAL);
  const wxSizerFlags row = wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxTOP, FromDIP(10));
  sizer->Add(datePicker, row);
  sizer->Add(timePicker, row);
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  auto* ok = new wxButton(this, wxID_OK, "OK");
  ok->SetDefault();
  buttons->Add(ok, wxSizerFlags().Border(wxRIGHT, FromDIP(6)));
  buttons->Add(new wxButton(this, wxID_CANCEL, "Cancel"));
  sizer->Add(buttons, wxSizerFlags().Center().Border(wxALL, FromDIP(10)));
  SetSizerAndFit(sizer);
  CentreOnParent();

  Bind(wxEVT_INIT_DIALOG, &DateAndTime::OnInitDialog, this);
  datePicker->Bind(wxEVT_DATE_CHANGED, &DateAndTime::OnDateChange, this);
  timePicker->Bind(wxEVT_TIME_CHANGED, &DateAndTime::OnTimeChange, this);
}

void DateAndTime::OnInitDialog(wxInitDialogEvent& event) {
  event.Skip();
  ShowPickedTime();
}

void DateAndTime::ShowPickedTime() {
  if (pickedTime <= 0) pickedTime = static_cast<std::int64_t>(std::time(nullptr));
  pickedTime = ClampToPickableRange(pickedTime);
  datePicker->SetValue(ToWxTime(pickedTime));
  timePicker->SetValue(ToWxTime(pickedTime));
}

void DateAndTime::OnDateChange(wxDateEvent& event) {
  pickedTime = CombineDateAndTime(FromWxTime(event.GetDate()), pickedTime);
  timePicker->SetValue(ToWxTime(pickedTime));
}

void DateAndTime::OnTimeChange(wxDateEvent& event) {
  pickedTime = CombineDateAndTime(pickedTime, FromWxTime(event.GetDate()));
  datePicker->SetValue(ToWxTime(pickedTime));
}

}  // namespace veltrane
