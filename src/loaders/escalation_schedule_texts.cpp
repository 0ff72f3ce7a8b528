/*
 * Builds the schedule text of an escalation from its type, its interval and its bit masks.
 * EscalationTimeCriteriaText picks the form and joins the parts. The mask functions walk from the
 * highest bit down and put each name in front of the text so far, so the first one met ends the
 * sentence and the result reads in ascending order.
 */
#include "loaders/escalation_schedule_texts.h"

#include <array>
#include <string_view>

namespace veltrane {
namespace {

constexpr std::array<std::string_view, 7> kWeekdays = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                       "Thursday", "Friday", "Saturday"};

constexpr std::string_view kAllMonthDays =
    "The 1st, 2nd, 3rd, 4th, 5th, 6th, 7th, 8th, 9th, 10th, 11th, 12th, 13th, 14th, 15th, 16th, "
    "17th, 18th, 19th, 20th, 21st, 22nd, 23rd, 24th, 25th, 26th, 27th, 28th, 29th, 30th and 31st "
    "of every month";

std::string ReplaceCommaAnd(std::string text) {
  // The search goes on from the place just changed and cannot find the same match again, because
  // the replacement has no comma.
  for (std::size_t at = text.find(", and"); at != std::string::npos; at = text.find(", and", at)) {
    text.replace(at, 5, " and");
  }
  return text;
}

// 11, 12 and 13 take "th", so the last digit alone cannot decide the ending.
std::string Ordinal(int day) {
  switch (day) {
    case 1:
    case 21:
    case 31:
      return std::to_string(day) + "st";
    case 2:
    case 22:
      return std::to_string(day) + "nd";
    case 3:
    case 23:
      return std::to_string(day) + "rd";
    default:
      return std::to_string(day) + "th";
  }
}

std::string TwoDigits(int value) {
  std::string text = std::to_string(value);
  if (value >= 0 && value <= 9) text.insert(text.begin(), '0');
  return text;
}

std::string HourLabel(int hour) {
  // Hours 0 and 12 both give 12, and 13 gives 1; HourText adds AM or PM.
  const int twelve = hour % 12 == 0 ? 12 : hour % 12;
  return TwoDigits(twelve) + ":";
}

}  // namespace

// 93784 seconds hold 1 day; the 7384 left after whole days give 2 hours, and the 184 left after
// whole hours give 3 minutes: "1 Day(s), 2 Hour(s) and 3 Minute(s)".
std::string IntervalText(std::uint32_t seconds) {
  const std::uint32_t days = seconds / 86400;
  const std::uint32_t hours = seconds % 86400 / 3600;
  const std::uint32_t minutes = seconds % 3600 / 60;
  return std::to_string(days) + " Day(s), " + std::to_string(hours) + " Hour(s) and " +
         std::to_string(minutes) + " Minute(s)";
}

// Mask 42 is Monday 2, Wednesday 8 and Friday 32. Friday is met first and becomes "and Friday, ",
// the others go in front, and the result is "Every Monday, Wednesday and Friday". The mask must
// not be zero, which EscalationTimeCriteriaText checks before the call.
std::string WeekdayText(std::int32_t mask) {
  std::string text;
  std::int64_t remaining = mask;
  for (int day = 6; day >= 0; --day) {
    const std::int64_t value = std::int64_t{1} << day;
    if (remaining < value) continue;
    remaining -= value;
    // The highest day gets "and " when lower days follow; the server spells Tuesday so there.
    const std::string_view name = day == 2 ? std::string_view("Tuseday") : kWeekdays[day];
    if (remaining > 0 && text.empty()) {
      text = "and " + std::string(name) + ", " + text;
    } else {
      text = std::string(kWeekdays[day]) + ", " + text;
    }
  }
  text = "Every " + text + "and ";
  // The six characters cut are ", and ": the separator after the last day and the "and " just
  // added.
  text.resize(text.size() - 6);
  return ReplaceCommaAnd(std::move(text));
}

std::string MonthDayText(std::int32_t mask, const std::string& prefix) {
  if (mask == -1) return std::string(kAllMonthDays);
  // As an unsigned value the mask can have its top bit, the sign of the int32, split off; the 31
  // bits below it are the numbered days.
  const auto bits = static_cast<std::uint32_t>(mask);
  std::int64_t remaining = bits & ~kLastDayOfMonthBit;
  std::string text;
  bool placed = false;
  // The last day of the month comes after every numbered day.
  if ((bits & kLastDayOfMonthBit) != 0) {
    text = "last day of every month";
    placed = true;
    if (remaining >= 1) text = "and " + text;
  }
  for (int day = 31; day >= 1; --day) {
    const std::int64_t value = std::int64_t{1} << (day - 1);
    if (remaining < value) continue;
    remaining -= value;
    // Mask 16385 holds days 15 and 1. Day 15 gives "and 15th of every month" because 1 still
    // remains, day 1 goes in front, and with the prefix "The " the text ends as "The 1st and 15th
    // of every month".
    if (!placed) {
      text = Ordinal(day) + " of every month";
      placed = true;
      if (remaining >= 1) text = "and " + text;
    } else {
      text = Ordinal(day) + ", " + text;
    }
  }
  return ReplaceCommaAnd(prefix + text);
}

std::string HourText(std::int32_t hourMask, std::int32_t minute) {
  const std::string minuteText = TwoDigits(minute);
  std::string text;
  bool placed = false;
  std::int64_t remaining = hourMask;
  for (int hour = 23; hour >= 0; --hour) {
    const std::int64_t value = std::int64_t{1} << hour;
    if (remaining < value) continue;
    remaining -= value;
    const std::string time = HourLabel(hour) + minuteText + (hour < 12 ? " AM" : " PM");
    // Hours 8, 12 and 18 at minute 5: 18 gives " and 06:05 PM", 12 puts ", 12:05 PM" before it,
    // and 8, with nothing remaining, goes in front without a comma: "08:05 AM, 12:05 PM and 06:05
    // PM".
    if (!placed) {
      text = time;
      placed = true;
      if (remaining >= 1) text = " and " + text;
    } else if (remaining > 0) {
      text = ", " + time + text;
    } else {
      text = time + text;
    }
  }
  return ReplaceCommaAnd(" at " + text);
}

std::string EscalationTimeCriteriaText(std::int32_t scheduleType, std::uint32_t interval,
                                       std::int32_t weekdayMask, std::int32_t monthDayMask,
                                       std::int32_t hourMask, std::int32_t minute) {
  if (scheduleType == 1) return IntervalText(interval);
  if (scheduleType != 2) return {};
  std::string text;
  std::string prefix = "The ";
  if (weekdayMask != 0) {
    text = WeekdayText(weekdayMask);
    prefix = "the ";
  }
  if (monthDayMask != 0) {
    // The escalation runs on the weekdays and on the days of the month both; without the
    // separator the two texts would run into one word ("Mondaythe 15th").
    if (!text.empty()) text += ", and ";
    text += MonthDayText(monthDayMask, prefix);
  }
  // The parts are joined after ReplaceCommaAnd has run on each, so the comma between weekdays and
  // month days stays.
  return text + HourText(hourMask, minute);
}

}  // namespace veltrane
