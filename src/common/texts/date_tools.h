#pragma once
// The rules of the date tools: the Date and Time picker's range and its two halves, and the
// conversions of the Date/Time Conversion tool between timestamps and their text.

#include <cstdint>
#include <optional>
#include <string>

namespace veltrane {

/// A moment as the local calendar shows it.
struct LocalMoment {
  int year = 1970, month = 1, day = 1;  ///< month 1 to 12
  int hour = 0, minute = 0, second = 0;
  bool operator==(const LocalMoment&) const = default;
};

/// The local calendar moment of seconds since 1970; no value when it has none.
std::optional<LocalMoment> ToLocalMoment(std::int64_t seconds);
/// The seconds since 1970 of a local calendar moment; no value when it has none.
std::optional<std::int64_t> FromLocalMoment(const LocalMoment& moment);

/// The picker's range: 1970-01-01 00:00:00 to 2037-01-01 00:00:00, local time.
std::int64_t EarliestPickableTime();
std::int64_t LatestPickableTime();
/// The moment brought into the picker's range.
std::int64_t ClampToPickableRange(std::int64_t seconds);

/// The date field's text of a moment: its local date as "yyyy/MM/dd".
std::string DateFieldText(std::int64_t seconds);
/// The local date typed as "yyyy/MM/dd" (a one-digit month or day and blanks around it are
/// allowed; the time of day is 0); no value for any other text or a day the calendar has not.
std::optional<LocalMoment> ParseDateFieldText(const std::string& text);

/// The held moment on another date, at its own time of day: what the Date and Time dialog holds
/// after its date changed. No value when the date lies outside the picker's range; on the last
/// date, a time of day past the range's end gives the end.
std::optional<std::int64_t> MomentOnDate(std::int64_t held, const LocalMoment& date);
/// The held moment on its own date at another time of day; no value outside the range.
std::optional<std::int64_t> MomentAtTime(std::int64_t held, int hour, int minute, int second);

/// The message for a date text the dialog cannot take.
std::string BadDateFieldText(const std::string& text);

/// The integer of the conversion tool: a whole number from 0 to 4294967295 (blanks around it
/// are allowed); no value for anything else.
std::optional<std::uint32_t> ParseTimestampNumber(const std::string& text);

/// The message for an integer the tool cannot convert.
std::string BadTimestampNumberText(const std::string& text);

/// The text the tool's integer box shows for a picked moment: "%u" of its low 32 bits.
std::string TimestampNumberText(std::int64_t pickedTime);

}  // namespace veltrane
