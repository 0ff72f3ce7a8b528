/*
 * Turns a time of day into "HH:mm:ss" text and typed text back into hours, minutes and seconds.
 * The parser moves one position through the text, each reader advancing it past what it took, and
 * accepts the text only if that position ends up at the end. Stepping parses first, changes one
 * part and formats the result, so a stepped time comes back in the full 24-hour form.
 */
#include "common/texts/time_field_text.h"

#include <fmt/format.h>

#include <cctype>

#include "common/texts/date_tools.h"

namespace veltrane {
namespace {

// std::isspace is undefined for negative values other than EOF, which non-ASCII bytes can be where
// char is signed, hence the cast.
bool IsBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// Reads one or two digits at at; -1 when there is none.
int ReadNumber(const std::string& text, std::size_t& at) {
  // "07" gives 0, then 7. A third digit stays unread, so "123:00" fails the caller's check for a
  // colon.
  int value = -1;
  for (int digits = 0;
       digits < 2 && at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])) != 0;
       ++digits, ++at) {
    value = (value < 0 ? 0 : value * 10) + (text[at] - '0');
  }
  return value;
}

// "AM" or "PM" (any case) at at; 0 for neither, 1 for AM, 2 for PM.
int ReadHalfOfDay(const std::string& text, std::size_t& at) {
  // The position moves only on a match; anything else stays unread and fails the caller's
  // end-of-text check.
  if (at + 2 > text.size()) return 0;
  const char first = static_cast<char>(std::toupper(static_cast<unsigned char>(text[at])));
  const char second = static_cast<char>(std::toupper(static_cast<unsigned char>(text[at + 1])));
  if (second != 'M' || (first != 'A' && first != 'P')) return 0;
  at += 2;
  return first == 'A' ? 1 : 2;
}

}  // namespace

std::string TimeFieldText(const TimeOfDay& time) {
  return fmt::format("{:02}:{:02}:{:02}", time.hour, time.minute, time.second);
}

std::string TimeFieldText(std::int64_t seconds) {
  const auto moment = ToLocalMoment(seconds);
  if (!moment) return {};
  return TimeFieldText(TimeOfDay{moment->hour, moment->minute, moment->second});
}

std::optional<TimeOfDay> ParseTimeFieldText(const std::string& text) {
  std::size_t at = 0;
  while (at < text.size() && IsBlank(text[at])) ++at;
  TimeOfDay time;
  time.hour = ReadNumber(text, at);
  if (time.hour < 0 || at >= text.size() || text[at] != ':') return std::nullopt;
  ++at;
  const std::size_t minuteAt = at;
  time.minute = ReadNumber(text, at);
  // The difference counts the digits read: "9:5" is refused, though an hour may have one digit.
  if (time.minute < 0 || at - minuteAt != 2) return std::nullopt;
  time.second = 0;
  if (at < text.size() && text[at] == ':') {
    ++at;
    const std::size_t secondAt = at;
    time.second = ReadNumber(text, at);
    if (time.second < 0 || at - secondAt != 2) return std::nullopt;
  }
  while (at < text.size() && IsBlank(text[at])) ++at;
  const int half = ReadHalfOfDay(text, at);
  while (at < text.size() && IsBlank(text[at])) ++at;
  if (at != text.size() || time.minute > 59 || time.second > 59) return std::nullopt;
  if (half == 0) {
    if (time.hour > 23) return std::nullopt;
  } else {
    if (time.hour < 1 || time.hour > 12) return std::nullopt;
    // 12 % 12 is 0, so 12 AM becomes 0, 12 PM becomes 12 and 1 PM becomes 13.
    time.hour = time.hour % 12 + (half == 2 ? 12 : 0);
  }
  return time;
}

std::string StepTimeFieldText(const std::string& text, std::size_t caret, int step) {
  auto time = ParseTimeFieldText(text);
  if (!time) return text;
  // The text has parsed, so a first colon exists; the second is missing when no seconds were
  // typed.
  const std::size_t firstColon = text.find(':');
  const std::size_t secondColon = text.find(':', firstColon + 1);
  if (caret <= firstColon) {
    // Adding 24 keeps the remainder from going negative: hour 0 with step -1 gives 23. Minutes
    // wrap likewise at 60, without carrying into the hour.
    time->hour = (time->hour + step + 24) % 24;
  } else if (secondColon == std::string::npos || caret <= secondColon) {
    time->minute = (time->minute + step + 60) % 60;
  } else {
    time->second = (time->second + step + 60) % 60;
  }
  return TimeFieldText(*time);
}

std::string BadTimeFieldText(const std::string& text) {
  return "\"" + text + "\" is not a time of day written as HH:mm:ss.";
}

std::string PastPickableRangeText(const std::string& date, const std::string& time) {
  return fmt::format("{} {} is past {} {}, the latest moment that can be picked.", date, time,
                     DateFieldText(LatestPickableTime()), TimeFieldText(LatestPickableTime()));
}

}  // namespace veltrane
