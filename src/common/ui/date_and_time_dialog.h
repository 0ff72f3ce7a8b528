#pragma once
// "Date and Time": picks one moment, the date in one field and the time of day in the other.
// Both always show the moment the dialog holds and returns: a date typed keeps the time of day
// (on 2037/01/01, the last date, a later time gives way to the range's end), and a date or time
// the dialog cannot take (unfinished, wrong, outside 1970/01/01 00:00:00 to 2037/01/01
// 00:00:00) is marked and refused by OK rather than changed into another.

#include <wx/dialog.h>

#include <cstdint>

namespace veltrane {

class DateField;
class TimeField;

class DateAndTime : public wxDialog {
 public:
  explicit DateAndTime(wxWindow* parent);

  /// In: a preset (0 for none: the dialog then holds the current moment). Out, after OK: the
  /// picked moment, seconds since 1970.
  std::int64_t pickedTime = 0;

  DateField* datePicker = nullptr;
  TimeField* timePicker = nullptr;

  /// Shows pickedTime in both pickers (the preset, or now when there is none).
  void ShowPickedTime();
  /// Whether OK may return the moment shown; when the typed date or time cannot be taken, says
  /// why and gives that field the focus.
  bool CheckMoment();

 private:
  void OnInitDialog(wxInitDialogEvent& event);
  void OnDateChange(wxCommandEvent& event);
  void OnTimeChange(wxCommandEvent& event);
  void OnOK(wxCommandEvent& event);
};

}  // namespace veltrane
