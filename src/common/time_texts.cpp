/*
 * Converts between calendar days and day counts, and writes timestamps, dates and times of day as
 * text. Timestamps are shifted to local time by the C library; dates and times of day are pure
 * arithmetic with no time zone. Both clock texts share one helper, so they use the same 12-hour
 * form and AM/PM mark.
 */
#include "common/time_texts.h"

#include <fmt/format.h>

#include <ctime>

namespace veltrane {
namespace {

// The Julian day number of 1970-01-01.
constexpr std::int64_t kJulianDayOf1970 = 2440588;

// "%I:%M:%S " followed by the AM/PM mark, for hour 0..23.
std::string ClockText(int hour, int minute, int second) {
  // Midnight and noon leave remainder 0 and must show as 12.
  const int twelve = hour % 12 == 0 ? 12 : hour % 12;
  return fmt::format("{:02}:{:02}:{:02} {}", twelve, minute, second, AmPmMark(hour >= 12));
}

}  // namespace

// Howard Hinnant's days-from-civil and civil-from-days algorithms.
std::int64_t DaysFromCivil(const CivilDate& date) {
  const std::int64_t y = date.year - (date.month <= 2 ? 1 : 0);
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yoe = y - era * 400;
  const std::int64_t mp = (date.month + 9) % 12;
  // The expression (153 * mp + 2) / 5 gives the days before a month counted from March: 0 for
  // March, 31 for April, 61 for May.
  const std::int64_t doy = (153 * mp + 2) / 5 + date.day - 1;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // 2000-02-29 closes its era: doe is 146096, and 584388 + 146096 - 719468 gives 11016.
  return era * 146097 + doe - 719468;
}

CivilDate CivilFromDays(std::int64_t days) {
  const std::int64_t z = days + 719468;
  // Rounds down, so days before the first era get a negative era and doe stays within 0..146096.
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const std::int64_t doe = z - era * 146097;
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  return {yoe + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

std::string AmPmMark(bool pm) {
  std::tm time{};
  time.tm_hour = pm ? 13 : 1;
  char mark[64] = {};
  // The buffer is tested only after strftime reports success, since its contents are unspecified
  // when 0 is returned.
  if (std::strftime(mark, sizeof mark, "%p", &time) == 0 || mark[0] == '\0') {
    return pm ? "PM" : "AM";
  }
  return mark;
}

std::string FormatTimestamp(bool now, std::uint32_t value) {
  const std::time_t when = now ? std::time(nullptr) : static_cast<std::time_t>(value);
  std::tm local{};
#ifdef _WIN32
  if (localtime_s(&local, &when) != 0) return {};
#else
  if (localtime_r(&when, &local) == nullptr) return {};
#endif
  const std::string text =
      fmt::format("{:04}/{:02}/{:02} ", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) +
      ClockText(local.tm_hour, local.tm_min, local.tm_sec);
  // The longest text the program ever showed here.
  return text.size() <= 127 ? text : std::string();
}

std::string DateText(std::int64_t julianDay) {
  // Day 2440588 becomes 0 and shows as 1970/01/01.
  const CivilDate date = CivilFromDays(julianDay - kJulianDayOf1970);
  return fmt::format("{:04}/{:02}/{:02}", date.year, date.month, date.day);
}

std::string TimeOfDayText(std::int64_t seconds) {
  // 86400 is refused too, as it would otherwise show as hour 24.
  if (seconds < 0 || seconds >= 86400) return {};
  const int s = static_cast<int>(seconds);
  return ClockText(s / 3600, s / 60 % 60, s % 60);
}

}  // namespace veltrane
