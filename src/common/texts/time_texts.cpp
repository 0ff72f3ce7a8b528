/*
 * Converts between calendar days and day counts and writes timestamps, dates and times of day as
 * text. Single timestamps go through the C library's local time on each call. The formatter for
 * many rows instead looks up a span of seconds sharing one UTC offset, learns it from the library
 * when it is not yet known, and does the remaining arithmetic itself. It changes its spans and its
 * last text while formatting, so one formatter must not be used by several threads at once without
 * a lock.
 */
#include "common/texts/time_texts.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <optional>

namespace veltrane {
namespace {

// The Julian day number of 1970-01-01.
constexpr std::int64_t kJulianDayOf1970 = 2440588;

// "%I:%M:%S " followed by the AM/PM mark, for hour 0..23.
std::string ClockText(int hour, int minute, int second) {
  // Hours 0 and 12 both show as 12; 13 shows as 01.
  const int twelve = hour % 12 == 0 ? 12 : hour % 12;
  return fmt::format("{:02}:{:02}:{:02} {}", twelve, minute, second, AmPmMark(hour >= 12));
}

// The longest text the program ever showed for a timestamp.
constexpr std::size_t kTimestampTextLimit = 127;

// The offset of local time from UTC at a moment, as the C library reckons it.
std::optional<std::int64_t> LocalOffset(std::int64_t time) {
  const auto local = LocalTime(static_cast<std::time_t>(time));
  if (!local) return std::nullopt;
  // The local calendar fields are counted as if they were UTC, and the distance to the real moment
  // is the offset. For time 0 in a zone five hours behind UTC, the fields are 1969-12-31 19:00:00,
  // so -86400 + 68400 - 0 gives -18000.
  const std::int64_t days =
      DaysFromCivil({local->tm_year + 1900LL, local->tm_mon + 1, local->tm_mday});
  return days * 86400 + local->tm_hour * 3600 + local->tm_min * 60 + local->tm_sec - time;
}

// Fills the digits from the right, with leading zeros, then moves out past them. The value must
// not be negative, and digits beyond the given width are dropped, so callers check the range
// first.
void PutDigits(char*& out, std::int64_t value, int digits) {
  for (int i = digits - 1; i >= 0; --i) {
    out[i] = static_cast<char>('0' + value % 10);
    value /= 10;
  }
  out += digits;
}

}  // namespace

std::optional<std::tm> LocalTime(std::time_t when) {
  std::tm local{};
#ifdef _WIN32
  if (localtime_s(&local, &when) != 0) return std::nullopt;
#else
  if (localtime_r(&when, &local) == nullptr) return std::nullopt;
#endif
  return local;
}

// Howard Hinnant's days-from-civil and civil-from-days algorithms.
std::int64_t DaysFromCivil(const CivilDate& date) {
  // Years are counted from March, which puts the leap day at the very end of a year; January and
  // February belong to the year before.
  const std::int64_t y = date.year - (date.month <= 2 ? 1 : 0);
  // Division truncates toward zero, so negative years are shifted first to round down: year -1
  // gives era -1, not 0.
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yoe = y - era * 400;
  const std::int64_t mp = (date.month + 9) % 12;
  const std::int64_t doy = (153 * mp + 2) / 5 + date.day - 1;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // For 1970-01-01, y is 1969, era 4, yoe 369 and doy 306, so doe is 135080 and 584388 + 135080 -
  // 719468 gives 0.
  return era * 146097 + doe - 719468;
}

CivilDate CivilFromDays(std::int64_t days) {
  const std::int64_t z = days + 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const std::int64_t doe = z - era * 146097;
  // Leap days are taken out before dividing by 365. Without that, the last day of an era, doe
  // 146096, would give year 400; with it, 145999 / 365 gives 399.
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  // mp counts from March as 0, so 9 is December and 10 is January, which then belongs to the next
  // calendar year.
  const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  return {yoe + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

std::string AmPmMark(bool pm) {
  std::tm time{};
  time.tm_hour = pm ? 13 : 1;
  char mark[64] = {};
  // strftime returns 0 for an empty result as well as for one that does not fit, so both lead to
  // the English marks.
  if (std::strftime(mark, sizeof mark, "%p", &time) == 0 || mark[0] == '\0') {
    return pm ? "PM" : "AM";
  }
  return mark;
}

std::string FormatTimestamp(bool now, std::uint32_t value) {
  const std::time_t when = now ? std::time(nullptr) : static_cast<std::time_t>(value);
  const std::optional<std::tm> local = LocalTime(when);
  if (!local) return {};
  const std::string text =
      fmt::format("{:04}/{:02}/{:02} ", local->tm_year + 1900, local->tm_mon + 1, local->tm_mday) +
      ClockText(local->tm_hour, local->tm_min, local->tm_sec);
  return text.size() <= kTimestampTextLimit ? text : std::string();
}

std::string ChangeTimeText(std::uint32_t value) {
  return value == 0 ? std::string() : FormatTimestamp(false, value);
}

TimestampFormatter::TimestampFormatter() : m_am(AmPmMark(false)), m_pm(AmPmMark(true)) {}

// Summer time starts and ends months apart; no zone keeps an offset for less than two weeks.
// Moments up to two weeks apart with the same offset are therefore taken to have it all the
// way between, and the change itself is found to the second by halving.
TimestampFormatter::Span TimestampFormatter::LearnSpan(std::int64_t time,
                                                       std::int64_t offset) const {
  // The step doubles from one hour up to this limit. A longer step could jump over a whole period
  // with another offset and miss both of its changes.
  constexpr std::int64_t kLongestStep = 14 * 86400;
  constexpr std::int64_t kReach = 400 * 86400;
  const auto edge = [&](std::int64_t direction) {
    std::int64_t same = time;
    std::int64_t step = 3600;
    // Bounds the search in a zone whose offset does not change; the span then simply ends at the
    // last moment probed.
    while (std::abs(same - time) < kReach) {
      const std::int64_t probe = same + direction * step;
      // A moment the library cannot convert has no offset and so compares as different, which ends
      // the span there.
      if (LocalOffset(probe) != offset) {
        // The change lies after same and at or before probe.
        std::int64_t inside = same;
        std::int64_t outside = probe;
        // Throughout the halving, inside has the offset and outside does not. Once they are one
        // second apart, inside is the last second of the span in this direction.
        while (std::abs(outside - inside) > 1) {
          const std::int64_t middle = inside + (outside - inside) / 2;
          (LocalOffset(middle) == offset ? inside : outside) = middle;
        }
        return inside;
      }
      same = probe;
      step = std::min(step * 2, kLongestStep);
    }
    return same;
  };
  return {edge(-1), edge(1), offset};
}

const TimestampFormatter::Span* TimestampFormatter::SpanOf(std::int64_t time) {
  const auto holds = [time](const Span& span) { return span.first <= time && time <= span.last; };
  if (m_last < m_spans.size() && holds(m_spans[m_last])) return &m_spans[m_last];
  // Finds the first span that starts after time. As spans are ordered and do not overlap, only the
  // one before it can hold time.
  auto next = std::upper_bound(m_spans.begin(), m_spans.end(), time,
                               [](std::int64_t t, const Span& span) { return t < span.first; });
  if (next != m_spans.begin() && holds(*std::prev(next))) {
    m_last = static_cast<std::size_t>(std::prev(next) - m_spans.begin());
    return &m_spans[m_last];
  }
  const std::optional<std::int64_t> offset = LocalOffset(time);
  if (!offset) return nullptr;
  Span span = LearnSpan(time, *offset);
  // A span learnt now may reach into known ones; the known ones stay as they are.
  if (next != m_spans.begin()) span.first = std::max(span.first, std::prev(next)->last + 1);
  // If the next known span starts at 1000, the new one ends at 999 at the latest. The search
  // relies on spans not overlapping, and time itself stays inside because neither neighbour holds
  // it.
  if (next != m_spans.end()) span.last = std::min(span.last, next->first - 1);
  next = m_spans.insert(next, span);
  // The place is kept as an index because an insert may move the vector's storage. For the same
  // reason the returned pointer is good only until the next span is learnt.
  m_last = static_cast<std::size_t>(next - m_spans.begin());
  return &*next;
}

std::string TimestampFormatter::Format(std::uint32_t value) {
  std::string text;
  FormatInto(value, text);
  return text;
}

void TimestampFormatter::FormatInto(std::uint32_t value, std::string& text) {
  // m_lastValue starts without a value, so even a first value of 0 is formatted rather than taken
  // as a repeat.
  if (m_lastValue != value) {
    FormatAnew(value, m_lastText);
    m_lastValue = value;
  }
  text.assign(m_lastText);
}

void TimestampFormatter::FormatAnew(std::uint32_t value, std::string& text) {
  text.clear();
  if (value == 0) return;
  const std::int64_t time = value;
  const Span* span = SpanOf(time);
  if (span == nullptr) return;
  const std::int64_t local = time + span->offset;
  // Rounds down for local times before 1970: -1 gives day -1 and second 86399, that is 23:59:59 on
  // 1969-12-31.
  const std::int64_t days = local >= 0 ? local / 86400 : (local - 86399) / 86400;
  const std::int64_t seconds = local - days * 86400;
  const CivilDate date = CivilFromDays(days);
  const int hour = static_cast<int>(seconds / 3600);
  const std::string& mark = hour >= 12 ? m_pm : m_am;
  // The 20 characters are the date, the clock and their separators, including the blank before the
  // mark. PutDigits has room for a four-digit year only.
  if (date.year < 0 || date.year > 9999 || 20 + mark.size() > kTimestampTextLimit) return;
  text.assign(20 + mark.size(), ' ');
  char* out = text.data();
  PutDigits(out, date.year, 4);
  *out++ = '/';
  PutDigits(out, date.month, 2);
  *out++ = '/';
  PutDigits(out, date.day, 2);
  *out++ = ' ';
  PutDigits(out, hour % 12 == 0 ? 12 : hour % 12, 2);
  *out++ = ':';
  PutDigits(out, seconds / 60 % 60, 2);
  *out++ = ':';
  PutDigits(out, seconds % 60, 2);
  *out++ = ' ';
  std::copy(mark.begin(), mark.end(), out);
}

std::string DateText(std::int64_t julianDay) {
  const CivilDate date = CivilFromDays(julianDay - kJulianDayOf1970);
  return fmt::format("{:04}/{:02}/{:02}", date.year, date.month, date.day);
}

std::string TimeOfDayText(std::int64_t seconds) {
  if (seconds < 0 || seconds >= 86400) return {};
  // The range check above makes the narrowing lossless; 45296 gives 12, 34 and 56.
  const int s = static_cast<int>(seconds);
  return ClockText(s / 3600, s / 60 % 60, s % 60);
}

}  // namespace veltrane
