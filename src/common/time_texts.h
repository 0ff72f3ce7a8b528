#pragma once
// Dates and times as the program shows them: "%Y/%m/%d %I:%M:%S %p" in local time.

#include <cstdint>
#include <string>

namespace veltrane {

/// A day of the proleptic Gregorian calendar.
struct CivilDate {
  std::int64_t year = 1970;
  int month = 1;  ///< 1..12
  int day = 1;    ///< 1..31
  bool operator==(const CivilDate&) const = default;
};

/// Days from 1970-01-01 to date (negative before it).
std::int64_t DaysFromCivil(const CivilDate& date);
/// The day that lies days after 1970-01-01.
CivilDate CivilFromDays(std::int64_t days);

/// The locale's mark for times before noon (pm false) or after (pm true); "AM" or "PM" where
/// the locale has none.
std::string AmPmMark(bool pm);

/// An AR timestamp (seconds since 1970-01-01 00:00:00 UTC) in local time as
/// "%Y/%m/%d %I:%M:%S %p"; the current time when now is set (value is then ignored). Empty
/// when the time cannot be turned into local time.
std::string FormatTimestamp(bool now, std::uint32_t value);

/// An AR date value (a Julian day number: days since 1 January 4713 BC) as "%Y/%m/%d".
std::string DateText(std::int64_t julianDay);

/// An AR time-of-day value (seconds since midnight) as "%I:%M:%S %p", without any time-zone
/// shift. Empty for a value outside one day (0..86399).
std::string TimeOfDayText(std::int64_t seconds);

}  // namespace veltrane
