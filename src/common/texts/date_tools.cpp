/*
 * Converts between seconds since 1970, local calendar moments and typed text, and keeps picked
 * moments inside a fixed range. ToLocalMoment and FromLocalMoment are the base of the calendar
 * functions, so their results depend on the time zone of the process. Typed or combined values
 * that do not fit give no value, and separate functions build the messages for bad text.
 */
#include "common/texts/date_tools.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <ctime>

namespace veltrane {

std::optional<LocalMoment> ToLocalMoment(std::int64_t seconds) {
  const std::time_t time = static_cast<std::time_t>(seconds);
  std::tm local{};
  if (localtime_r(&time, &local) == nullptr) return std::nullopt;
  return LocalMoment{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                     local.tm_hour,        local.tm_min,     local.tm_sec};
}

// mktime carries fields that are out of range into the next unit instead of refusing them, so a
// result does not prove that the moment exists. A caller that needs this converts back and
// compares, as ParseDateFieldText does.
std::optional<std::int64_t> FromLocalMoment(const LocalMoment& moment) {
  std::tm local{};
  local.tm_year = moment.year - 1900;
  local.tm_mon = moment.month - 1;
  local.tm_mday = moment.day;
  local.tm_hour = moment.hour;
  local.tm_min = moment.minute;
  local.tm_sec = moment.second;
  // Lets mktime work out whether daylight saving time applies on that date; a fixed 0 would put
  // summer moments an hour off.
  local.tm_isdst = -1;
  const std::time_t time = std::mktime(&local);
  // mktime gives -1 both for a failure and for the second before 1970 (in UTC); a moment that
  // does not come back to itself is the failure.
  if (time == static_cast<std::time_t>(-1) && ToLocalMoment(-1) != moment) return std::nullopt;
  return static_cast<std::int64_t>(time);
}

// Not always 0: where local time was an hour ahead of UTC, the range starts at -3600.
std::int64_t EarliestPickableTime() { return FromLocalMoment({1970, 1, 1, 0, 0, 0}).value_or(0); }

std::int64_t LatestPickableTime() {
  // The fallback is the same date at midnight UTC.
  return FromLocalMoment({2037, 1, 1, 0, 0, 0}).value_or(2114380800);
}

std::int64_t ClampToPickableRange(std::int64_t seconds) {
  return std::clamp(seconds, EarliestPickableTime(), LatestPickableTime());
}

std::string DateFieldText(std::int64_t seconds) {
  const auto moment = ToLocalMoment(seconds);
  if (!moment) return {};
  char text[32];
  std::snprintf(text, sizeof text, "%04d/%02d/%02d", moment->year, moment->month, moment->day);
  return text;
}

std::optional<LocalMoment> ParseDateFieldText(const std::string& text) {
  int numbers[3] = {0, 0, 0};
  int digits[3] = {0, 0, 0};
  std::size_t at = 0;
  auto blanks = [&] {
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at])) != 0) ++at;
  };
  blanks();
  for (int part = 0; part < 3; ++part) {
    if (part > 0) {
      if (at >= text.size() || text[at] != '/') return std::nullopt;
      ++at;
    }
    // Stopping after four digits keeps the number small; a fifth digit is then no slash and no end
    // of text, so the text is refused.
    while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])) != 0 &&
           digits[part] < 4) {
      numbers[part] = numbers[part] * 10 + (text[at] - '0');
      ++digits[part];
      ++at;
    }
  }
  // Blanks are skipped only before and after the whole date, so "2001 / 2 / 3" is refused.
  blanks();
  if (at != text.size() || digits[0] != 4 || digits[1] == 0 || digits[1] > 2 || digits[2] == 0 ||
      digits[2] > 2) {
    return std::nullopt;
  }
  // Noon keeps the check clear of clock changes: where one skips midnight, a valid day at 00:00
  // would come back as 01:00 and look wrong. 2001/02/30 comes back as 2001/03/02 and is refused.
  const LocalMoment date{numbers[0], numbers[1], numbers[2], 12, 0, 0};
  // A day the calendar has not (2001/02/30) comes back from the calendar as another day.
  const auto seconds = FromLocalMoment(date);
  if (!seconds || ToLocalMoment(*seconds) != date) return std::nullopt;
  return LocalMoment{date.year, date.month, date.day, 0, 0, 0};
}

namespace {

// Both ends of the range count as inside.
std::optional<std::int64_t> InPickableRange(const LocalMoment& moment) {
  const auto seconds = FromLocalMoment(moment);
  if (!seconds || *seconds < EarliestPickableTime() || *seconds > LatestPickableTime()) {
    return std::nullopt;
  }
  return seconds;
}

}  // namespace

// The date decides whether it can be picked: 2037/01/01 can, and a time of day that would carry
// it past the last moment of the range is held back to that moment.
std::optional<std::int64_t> MomentOnDate(std::int64_t held, const LocalMoment& date) {
  const auto time = ToLocalMoment(held);
  if (!time || !InPickableRange({date.year, date.month, date.day, 0, 0, 0})) return std::nullopt;
  const auto moment =
      FromLocalMoment({date.year, date.month, date.day, time->hour, time->minute, time->second});
  if (!moment) return std::nullopt;
  return ClampToPickableRange(*moment);
}

// Refuses what MomentOnDate would hold back: on 2037/01/01 only 00:00:00 is accepted, and one
// second later gives no value.
std::optional<std::int64_t> MomentAtTime(std::int64_t held, int hour, int minute, int second) {
  const auto date = ToLocalMoment(held);
  if (!date) return std::nullopt;
  return InPickableRange({date->year, date->month, date->day, hour, minute, second});
}

std::string BadDateFieldText(const std::string& text) {
  return "\"" + text + "\" is not a date from 1970/01/01 to 2037/01/01 written as yyyy/MM/dd.";
}

std::optional<std::uint32_t> ParseTimestampNumber(const std::string& text) {
  const auto first = std::find_if_not(text.begin(), text.end(),
                                      [](unsigned char c) { return std::isspace(c) != 0; });
  const auto last = std::find_if_not(text.rbegin(), text.rend(), [](unsigned char c) {
                      return std::isspace(c) != 0;
                    }).base();
  // Text of blanks alone leaves first at the end and last at the beginning, hence the test for
  // greater as well as equal.
  if (first >= last) return std::nullopt;
  std::uint64_t value = 0;
  for (auto it = first; it != last; ++it) {
    if (!std::isdigit(static_cast<unsigned char>(*it))) return std::nullopt;
    value = value * 10 + static_cast<std::uint64_t>(*it - '0');
    // Tested after each digit, so value stays far below the 64-bit limit however long the text is.
    // 4294967295 passes and 4294967296 fails at its last digit.
    if (value > 0xFFFFFFFFull) return std::nullopt;
  }
  return static_cast<std::uint32_t>(value);
}

std::string BadTimestampNumberText(const std::string& text) {
  return "\"" + text + "\" is not a number of seconds from 0 to 4294967295.";
}

// A moment before 1970 wraps around: -3600 reads "4294963696".
std::string TimestampNumberText(std::int64_t pickedTime) {
  return std::to_string(static_cast<std::uint32_t>(static_cast<std::uint64_t>(pickedTime)));
}

}  // namespace veltrane
