#pragma once
// Dates and times as the program shows them: "%Y/%m/%d %I:%M:%S %p" in local time.

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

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

/// A moment (seconds since 1970) in local time, as the C library reckons it; none when the
/// library cannot.
std::optional<std::tm> LocalTime(std::time_t when);

/// The locale's mark for times before noon (pm false) or after (pm true); "AM" or "PM" where
/// the locale has none.
std::string AmPmMark(bool pm);

/// An AR timestamp (seconds since 1970-01-01 00:00:00 UTC) in local time as
/// "%Y/%m/%d %I:%M:%S %p"; the current time when now is set (value is then ignored). Empty
/// when the time cannot be turned into local time.
std::string FormatTimestamp(bool now, std::uint32_t value);

/// The time an object was last changed, as lists, pages and details windows show it:
/// FormatTimestamp's text, or an empty text for 0, which the server keeps for an object that
/// has no time.
std::string ChangeTimeText(std::uint32_t value);

/// Formats many change times as ChangeTimeText does, for lists of many rows: it asks the C
/// library for the local time's offset from UTC only once per stretch of time with one offset
/// (between two changes to or from summer time), and puts the texts together itself, without
/// the library's locale machinery. The AM/PM marks are the locale's when it is made.
class TimestampFormatter {
 public:
  TimestampFormatter();
  /// The text ChangeTimeText(value) gives.
  std::string Format(std::uint32_t value);
  /// The same text into text, whose room is reused.
  void FormatInto(std::uint32_t value, std::string& text);

 private:
  // The seconds first..last (both included) have the same offset of local time.
  struct Span {
    std::int64_t first = 0;
    std::int64_t last = -1;
    std::int64_t offset = 0;
  };
  const Span* SpanOf(std::int64_t time);
  Span LearnSpan(std::int64_t time, std::int64_t offset) const;
  void FormatAnew(std::uint32_t value, std::string& text);

  std::vector<Span> m_spans;  // in order of time, not overlapping
  std::size_t m_last = 0;     // the span found last
  // What was stored together often bears one time (the fields of a form): the text of the
  // last value is kept for the next.
  std::optional<std::uint32_t> m_lastValue;
  std::string m_lastText;
  std::string m_am;
  std::string m_pm;
};

/// An AR date value (a Julian day number: days since 1 January 4713 BC) as "%Y/%m/%d".
std::string DateText(std::int64_t julianDay);

/// An AR time-of-day value (seconds since midnight) as "%I:%M:%S %p", without any time-zone
/// shift. Empty for a value outside one day (0..86399).
std::string TimeOfDayText(std::int64_t seconds);

}  // namespace veltrane
