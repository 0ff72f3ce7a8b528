#include "common/ui/date_and_time_dialog.h"

#include <wx/button.h>
#include <wx/dateevt.h>
#include <wx/sizer.h>
#include <wx/timectrl.h>

#include <ctime>

#include "common/date_tools.h"
#include "common/messages.h"
#include "common/ui/date_field.h"
#include "common/ui/dialog_buttons.h"
#include "common/ui/wx_string.h"
#include "resources/ids.h"

namespace veltrane {
namespace {

wxDateTime ToWxTime(std::int64_t seconds) { return wxDateTime(static_cast<time_t>(seconds)); }

}  // namespace

DateAndTime::DateAndTime(wxWindow* parent)
    : wxDialog(parent, ids::kDateAndTimeDialog, "Date and Time") {
  datePicker = new DateField(this, ids::kDatePicker);
  timePicker = new wxTimePickerCtrl(this, ids::kTimePicker);

  auto* sizer = new wxBoxSizer(wxVERTICAL);
  const wxSizerFlags row = wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxTOP, FromDIP(10));
  sizer->Add(datePicker, row);
  sizer->Add(timePicker, row);
  sizer->Add(CreateDialogButtons(this, {"OK", "Cancel"}),
             wxSizerFlags().Expand().Border(wxALL, FromDIP(10)));
  SetSizerAndFit(sizer);
  CentreOnParent();

  Bind(wxEVT_INIT_DIALOG, &DateAndTime::OnInitDialog, this);
  Bind(wxEVT_BUTTON, &DateAndTime::OnOK, this, wxID_OK);
  datePicker->Bind(wxEVT_TEXT, &DateAndTime::OnDateChange, this);
  timePicker->Bind(wxEVT_TIME_CHANGED, &DateAndTime::OnTimeChange, this);
}

void DateAndTime::OnInitDialog(wxInitDialogEvent& event) {
  event.Skip();
  ShowPickedTime();
}

void DateAndTime::ShowPickedTime() {
  if (pickedTime <= 0) pickedTime = static_cast<std::int64_t>(std::time(nullptr));
  pickedTime = ClampToPickableRange(pickedTime);
  datePicker->SetMoment(pickedTime);
  datePicker->MarkRefused(false);
  timePicker->SetValue(ToWxTime(pickedTime));
}

// Only a whole date in the range moves the held moment; anything else (a year half typed) is
// marked and leaves the moment as it was.
void DateAndTime::OnDateChange(wxCommandEvent& event) {
  event.Skip();
  const auto date = datePicker->Date();
  const auto moved = date ? MomentOnDate(pickedTime, *date) : std::nullopt;
  if (moved) pickedTime = *moved;
  datePicker->MarkRefused(!moved);
}

// A time of day that would take the moment past the range is turned back.
void DateAndTime::OnTimeChange(wxDateEvent& event) {
  const wxDateTime time = event.GetDate();
  const auto moved =
      time.IsValid() ? MomentAtTime(pickedTime, time.GetHour(), time.GetMinute(), time.GetSecond())
                     : std::nullopt;
  if (moved) {
    pickedTime = *moved;
  } else {
    timePicker->SetValue(ToWxTime(pickedTime));
  }
}

bool DateAndTime::CheckMoment() {
  const auto date = datePicker->Date();
  if (date && MomentOnDate(pickedTime, *date)) return true;
  ShowMessage(BadDateFieldText(FromWx(datePicker->GetValue())), true);
  datePicker->SetFocus();
  return false;
}

void DateAndTime::OnOK(wxCommandEvent&) {
  if (CheckMoment()) EndModal(wxID_OK);
}

}  // namespace veltrane
