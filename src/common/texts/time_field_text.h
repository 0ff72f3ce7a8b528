#pragma once
// The time half of the Date and Time dialog: a time of day shown and typed as "HH:mm:ss".

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace veltrane {

/// A time of day on the 24-hour clock.
struct TimeOfDay {
  int hour = 0, minute = 0, second = 0;
  bool operator==(const TimeOfDay&) const = default;
};

/// The time field's text of a moment: its local time of day as "HH:mm:ss".
std::string TimeFieldText(std::int64_t seconds);
/// The same for a time of day.
std::string TimeFieldText(const TimeOfDay& time);

/// The time of day typed as "H:mm" or "H:mm:ss" on the 24-hour clock, or with "AM" or "PM"
/// after it on the 12-hour clock (any case, blanks around it allowed); no value for any other
/// text.
std::optional<TimeOfDay> ParseTimeFieldText(const std::string& text);

/// The text after Up (step 1) or Down (step -1) with the caret at caret: the hours, minutes or
/// seconds under the caret one more or one less, round the clock face, as "HH:mm:ss". The text
/// itself when it is no time of day.
std::string StepTimeFieldText(const std::string& text, std::size_t caret, int step);

/// The message for a time text the dialog cannot take.
std::string BadTimeFieldText(const std::string& text);

/// The message for a date and time typed past the end of the picker's range.
std::string PastPickableRangeText(const std::string& date, const std::string& time);

}  // namespace veltrane
