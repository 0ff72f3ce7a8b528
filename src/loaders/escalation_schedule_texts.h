#pragma once
// The texts of an escalation's schedule: how often an interval escalation runs, and on which
// weekdays, days of the month and hours a time escalation runs.

#include <cstdint>
#include <string>

namespace veltrane {

/// The bit of a month-day mask that stands for the last day of every month, whatever its number.
inline constexpr std::uint32_t kLastDayOfMonthBit = 0x80000000u;

/// "%d Day(s), %d Hour(s) and %d Minute(s)" of an interval in seconds; seconds left over are
/// dropped.
std::string IntervalText(std::uint32_t seconds);

/// "Every " and the days of a weekday mask (bit 0 Sunday to bit 6 Saturday) in week order,
/// separated by ", " and " and " (the server's own "Tuseday" included). Taken from the highest
/// value down, each value not above what remains subtracted.
std::string WeekdayText(std::int32_t mask);

/// prefix and the days of a month-day mask (bit n-1 for day n, "1st" to "31st"; the last bit
/// for the last day of the month) separated by ", " and " and ", ending " of every month"; a
/// mask of every bit gives the fixed text that names all 31 days, beginning "The ". Taken from
/// the highest day down, each value not above what remains subtracted.
std::string MonthDayText(std::int32_t mask, const std::string& prefix);

/// " at " and each hour of an hour mask (bit 0 midnight to bit 23) as a 12-hour time with the
/// minute ("12:05 PM"), separated by ", " and " and ".
std::string HourText(std::int32_t hourMask, std::int32_t minute);

/// The time criteria of an escalation: the interval text for schedule type 1; for type 2 the
/// weekday text (when any weekday is set), then the month-day text (when any day is set,
/// begun with "The ", or ", and the " after weekdays) and the hour text: "Every Monday, and the
/// 15th of every month at 08:00 AM"; an empty text for any other type.
std::string EscalationTimeCriteriaText(std::int32_t scheduleType, std::uint32_t interval,
                                       std::int32_t weekdayMask, std::int32_t monthDayMask,
                                       std::int32_t hourMask, std::int32_t minute);

}  // namespace veltrane
