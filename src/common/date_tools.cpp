/*
 * Converts between seconds since 1970 and local calendar time, and keeps picked times within a
 * fixed range. Both directions use the process's time zone, so the range limits are local
 * midnights and depend on that zone. Typed numbers take a separate path that accepts unsigned
 * 32-bit values only and does not apply the pickable range.
 */
#include "common/date_tools.h"

#include <algorithm>
#include <cctype>
#include <ctime>

namespace veltrane {

std::optional<LocalMoment> ToLocalMoment(std::int64_t seconds) {
  const std::time_t time = static_cast<std::time_t>(seconds);
  std::tm local{};
  if (localtime_r(&time, &local) == nullptr) return std::nullopt;
  // The tm structure counts years from 1900 and months from 0.
  return LocalMoment{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                     local.tm_hour,        local.tm_min,     local.tm_sec};
}

std::optional<std::int64_t> FromLocalMoment(const LocalMoment& moment) {
  std::tm local{};
  local.tm_year = moment.year - 1900;
  local.tm_mon = moment.month - 1;
  local.tm_mday = moment.day;
  local.tm_hour = moment.hour;
  local.tm_min = moment.minute;
  local.tm_sec = moment.second;
  // With -1, mktime itself works out whether daylight saving time applies; a fixed 0 or 1 could
  // shift the result by an hour.
  local.tm_isdst = -1;
  const std::time_t time = std::mktime(&local);
  // mktime gives -1 both for a failure and for the second before 1970 (in UTC); a moment that
  // does not come back to itself is the failure.
  if (time == static_cast<std::time_t>(-1) && ToLocalMoment(-1) != moment) return std::nullopt;
  return static_cast<std::int64_t>(time);
}

std::int64_t EarliestPickableTime() { return FromLocalMoment({1970, 1, 1, 0, 0, 0}).value_or(0); }

std::int64_t LatestPickableTime() {
  // The fallback is the same midnight in UTC: 24472 days of 86400 seconds.
  return FromLocalMoment({2037, 1, 1, 0, 0, 0}).value_or(2114380800);
}

std::int64_t ClampToPickableRange(std::int64_t seconds) {
  return std::clamp(seconds, EarliestPickableTime(), LatestPickableTime());
}

std::int64_t CombineDateAndTime(std::int64_t datePart, std::int64_t timePart) {
  const auto date = ToLocalMoment(datePart);
  const auto time = ToLocalMoment(timePart);
  // If either part cannot be converted, the date part is used with its own time of day.
  if (!date || !time) return ClampToPickableRange(datePart);
  const LocalMoment combined{date->year, date->month,  date->day,
                             time->hour, time->minute, time->second};
  return ClampToPickableRange(FromLocalMoment(combined).value_or(datePart));
}

std::optional<std::uint32_t> ParseTimestampNumber(const std::string& text) {
  const auto first = std::find_if_not(text.begin(), text.end(),
                                      [](unsigned char c) { return std::isspace(c) != 0; });
  const auto last = std::find_if_not(text.rbegin(), text.rend(), [](unsigned char c) {
                      return std::isspace(c) != 0;
                    }).base();
  // For blank text the forward search stops at the end and the backward one at the beginning, so
  // first is not before last.
  if (first >= last) return std::nullopt;
  std::uint64_t value = 0;
  for (auto it = first; it != last; ++it) {
    if (!std::isdigit(static_cast<unsigned char>(*it))) return std::nullopt;
    value = value * 10 + static_cast<std::uint64_t>(*it - '0');
    // Checking after each digit keeps value far below the 64-bit limit, however long the text;
    // 4294967296 is refused at its last digit.
    if (value > 0xFFFFFFFFull) return std::nullopt;
  }
  return static_cast<std::uint32_t>(value);
}

std::string BadTimestampNumberText(const std::string& text) {
  return "\"" + text + "\" is not a number of seconds from 0 to 4294967295.";
}

std::string TimestampNumberText(std::int64_t pickedTime) {
  // Only the low 32 bits are kept, so -1 gives 4294967295.
  return std::to_string(static_cast<std::uint32_t>(static_cast<std::uint64_t>(pickedTime)));
}

}  // namespace veltrane
