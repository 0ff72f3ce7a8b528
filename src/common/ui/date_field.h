#pragma once
// The date half of the Date and Time dialog: a text field that shows and takes a date as
// "yyyy/MM/dd" (the toolkit's picker on GTK shows the locale's format and reads every partial
// year typed on the way as a date), with a calendar to pick from.

#include <wx/combo.h>

#include <optional>

#include "common/texts/date_tools.h"

namespace veltrane {

class DateField : public wxComboCtrl {
 public:
  DateField(wxWindow* parent, wxWindowID id);

  /// The date the text names; no value while it names none (an unfinished or wrong date).
  std::optional<LocalMoment> Date() const;
  /// Shows the local date of a moment.
  void SetMoment(std::int64_t seconds);
  /// Marks the text as one the dialog cannot take (or clears the mark).
  void MarkRefused(bool refused);
};

}  // namespace veltrane
