#pragma once
// The time half of the Date and Time dialog: a text field that shows and takes a time of day as
// "HH:mm:ss" (the toolkit's picker on GTK puts each digit typed into a segment of its own
// choosing, and keeps Enter from the dialog). Up and Down step the hours, minutes or seconds
// under the caret.

#include <wx/textctrl.h>

#include <cstdint>
#include <optional>

#include "common/texts/time_field_text.h"

namespace veltrane {

class TimeField : public wxTextCtrl {
 public:
  TimeField(wxWindow* parent, wxWindowID id);

  /// The time of day the text names; no value while it names none.
  std::optional<TimeOfDay> Time() const;
  /// Shows the local time of day of a moment (without telling of a change).
  void SetMoment(std::int64_t seconds);
  /// Marks the text as one the dialog cannot take (or clears the mark).
  void MarkRefused(bool refused);

 private:
  void OnKeyDown(wxKeyEvent& event);
};

}  // namespace veltrane
