#pragma once
// "Date and Time": picks one moment, the date in one picker and the time of day in the other.

#include <wx/dialog.h>

#include <cstdint>

class wxDateEvent;
class wxDatePickerCtrl;
class wxTimePickerCtrl;

namespace veltrane {

class DateAndTime : public wxDialog {
 public:
  explicit DateAndTime(wxWindow* parent);

  /// In: a preset (0 for none: the dialog then holds the current moment). Out, after OK: the
  /// picked moment, seconds since 1970.
  std::int64_t pickedTime = 0;

  wxDatePickerCtrl* datePicker = nullptr;
  wxTimePickerCtrl* timePicker = nullptr;

  /// Shows pickedTime in both pickers (the preset, or now when there is none).
  void ShowPickedTime();

 private:
  void OnInitDialog(wxInitDialogEvent& event);
  void OnDateChange(wxDateEvent& event);
  void OnTimeChange(wxDateEvent& event);
};

}  // namespace veltrane
