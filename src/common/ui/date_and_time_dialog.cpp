/*
 * Keeps one moment, pickedTime, behind two text fields. Opening the dialog fills both fields from
 * it; after that each change of a text tries to move it, the date handler keeping the time of day
 * and the time handler keeping the date. A text that cannot be used marks its field and leaves the
 * moment alone. OK reads both fields again and ends the dialog only when both can be taken.
 */
#include "common/ui/date_and_time_dialog.h"

#include <wx/button.h>
#include <wx/sizer.h>

#include <ctime>

#include "common/messages.h"
#include "common/texts/date_tools.h"
#include "common/texts/time_field_text.h"
#include "common/ui/date_field.h"
#include "common/ui/dialog_buttons.h"
#include "common/ui/time_field.h"
#include "common/ui/wx_string.h"
#include "resources/ids.h"

namespace veltrane {

DateAndTime::DateAndTime(wxWindow* parent)
    : wxDialog(parent, ids::kDateAndTimeDialog, "Date and Time") {
  datePicker = new DateField(this, ids::kDatePicker);
  timePicker = new TimeField(this, ids::kTimePicker);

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
  timePicker->Bind(wxEVT_TEXT, &DateAndTime::OnTimeChange, this);
}

void DateAndTime::OnInitDialog(wxInitDialogEvent& event) {
  event.Skip();
  ShowPickedTime();
}

void DateAndTime::ShowPickedTime() {
  // A negative preset counts as none, just like 0. The clamp comes after this, so the current time
  // is held to the range as well.
  if (pickedTime <= 0) pickedTime = static_cast<std::int64_t>(std::time(nullptr));
  pickedTime = ClampToPickableRange(pickedTime);
  datePicker->SetMoment(pickedTime);
  // DateField's SetMoment sends no text event, so OnDateChange does not run and an old mark has to
  // be cleared here.
  datePicker->MarkRefused(false);
  timePicker->SetMoment(pickedTime);
  timePicker->MarkRefused(false);
}

// Only a whole date in the range moves the held moment; anything else (a year half typed) is
// marked and leaves the moment as it was. On the last date the time of day may have given way.
void DateAndTime::OnDateChange(wxCommandEvent& event) {
  event.Skip();
  const auto date = datePicker->Date();
  const auto moved = date ? MomentOnDate(pickedTime, *date) : std::nullopt;
  if (moved) pickedTime = *moved;
  datePicker->MarkRefused(!moved);
  const auto shown = timePicker->Time();
  // A half-typed time is left for the person to finish. With 10:00:00 shown, typing the date
  // 2037/01/01 moves the moment to 00:00:00, and the time field is rewritten to match.
  if (moved && shown && TimeFieldText(*shown) != TimeFieldText(pickedTime)) {
    timePicker->SetMoment(pickedTime);
    timePicker->MarkRefused(false);
  }
}

// Likewise only a whole time of day that keeps the moment in the range moves it.
void DateAndTime::OnTimeChange(wxCommandEvent& event) {
  event.Skip();
  const auto time = timePicker->Time();
  const auto moved =
      time ? MomentAtTime(pickedTime, time->hour, time->minute, time->second) : std::nullopt;
  if (moved) pickedTime = *moved;
  timePicker->MarkRefused(!moved);
}

// Only checks and never changes pickedTime, which the change handlers have already moved. The date
// comes first because the check of the time builds on the date held in pickedTime.
bool DateAndTime::CheckMoment() {
  const std::string dateText = FromWx(datePicker->GetValue());
  const auto date = datePicker->Date();
  if (!date || !MomentOnDate(pickedTime, *date)) {
    ShowMessage(BadDateFieldText(dateText), true);
    datePicker->SetFocus();
    return false;
  }
  const std::string timeText = FromWx(timePicker->GetValue());
  const auto time = timePicker->Time();
  if (!time) {
    ShowMessage(BadTimeFieldText(timeText), true);
    timePicker->SetFocus();
    return false;
  }
  // A whole time can still fail here: 10:00:00 on 2037/01/01 lies past the end of the range.
  if (!MomentAtTime(pickedTime, time->hour, time->minute, time->second)) {
    ShowMessage(PastPickableRangeText(dateText, TimeFieldText(*time)), true);
    timePicker->SetFocus();
    return false;
  }
  return true;
}

// The event is not skipped, so wxDialog's own OK handling cannot close the dialog after a refusal.
void DateAndTime::OnOK(wxCommandEvent&) {
  if (CheckMoment()) EndModal(wxID_OK);
}

}  // namespace veltrane
