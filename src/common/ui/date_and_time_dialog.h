#pragma once
// "Date and Time": picks one moment, the date in one field and the time of day in the other.
// Both always show the moment the dialog holds and returns: a date typed keeps the time of day,
// and a date the dialog cannot take (unfinished, wrong, outside 1970/01/01 to 2037/01/01) is
// marked and refused by OK rather than changed into another.

#include <wx/dialog.h>

#include <cstdint>

class wxDateEvent;
class wxTimePickerCtrl;

namespace veltrane {

class DateField;

class DateAndTime : public wxDialog {
 public:
  explicit DateAndTime(wxWindow* parent);

  /// In: a preset (0 for none: the dialog then holds the current moment). Out, after OK: the
  /// picked moment, seconds since 1970.
  std::int64_t pickedTime = 0;

  DateField* datePicker = nullptr;
  wxTimePickerCtrl* timePicker = nullptr;

  /// Shows pickedTime in both pickers (the preset, or now when there is none).
  void ShowPickedTime();
  /// Whether OK may return the moment shown; when the typed date cannot be taken, says why
  /// and gives the date field the focus.
  bool CheckMoment();

 private:
  void OnInitDialog(wxInitDialogEvent& event);
  void OnDateChange(wxCommandEvent& event);
  void OnTimeChange(wxDateEvent& event);
  void OnOK(wxCommandEvent& event);
};

}  // namespace veltrane
