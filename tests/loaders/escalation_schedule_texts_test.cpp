/*
 * Pins down the wording of escalation schedules: elapsed intervals, weekday masks, month-day masks
 * and hour masks, first one by one and then combined. Each test walks a table of inputs and
 * expected strings, and prints the input, or the expected text in the combined test, when a row
 * fails. The combined text depends on the type argument: type 1 reads the interval, type 2 strings
 * together weekdays, month days and hours in that order, and the other types tried give an empty
 * string.
 */
#include "loaders/escalation_schedule_texts.h"

#include <gtest/gtest.h>

namespace veltrane {
namespace {

TEST(EscalationScheduleTextsTest, IntervalText) {
  // Leftover seconds are dropped, not rounded, so 59 still reads as 0 minutes. The largest 32-bit
  // value checks that nothing overflows: 4294967295 is 49710 days with 23295 seconds left, which
  // is 6 hours, 28 minutes and 15 dropped seconds.
  const std::pair<std::uint32_t, std::string> cases[] = {
      {0, "0 Day(s), 0 Hour(s) and 0 Minute(s)"},
      {59, "0 Day(s), 0 Hour(s) and 0 Minute(s)"},
      {300, "0 Day(s), 0 Hour(s) and 5 Minute(s)"},
      {86399, "0 Day(s), 23 Hour(s) and 59 Minute(s)"},
      {86400 + 3600 + 60 + 1, "1 Day(s), 1 Hour(s) and 1 Minute(s)"},
      {4294967295u, "49710 Day(s), 6 Hour(s) and 28 Minute(s)"},
  };
  for (const auto& [seconds, text] : cases) EXPECT_EQ(IntervalText(seconds), text) << seconds;
}

TEST(EscalationScheduleTextsTest, WeekdayText) {
  // Bit 0 is Sunday and bit 6 is Saturday. For example, 42 is 2 + 8 + 32, which sets bits 1, 3 and
  // 5: Monday, Wednesday and Friday.
  const std::pair<std::int32_t, std::string> cases[] = {
      {1, "Every Sunday"},
      {2, "Every Monday"},
      {4, "Every Tuesday"},
      {5, "Every Sunday and Tuseday"},
      {6, "Every Monday and Tuseday"},
      {7, "Every Sunday, Monday and Tuseday"},
      {34, "Every Monday and Friday"},
      {42, "Every Monday, Wednesday and Friday"},
      {62, "Every Monday, Tuesday, Wednesday, Thursday and Friday"},
      {65, "Every Sunday and Saturday"},
      {127, "Every Sunday, Monday, Tuesday, Wednesday, Thursday, Friday and Saturday"},
  };
  for (const auto& [mask, text] : cases) EXPECT_EQ(WeekdayText(mask), text) << mask;
}

TEST(EscalationScheduleTextsTest, MonthDayText) {
  struct Case {
    std::int32_t mask;
    // Callers choose the opening word so that the text can start a sentence or continue one.
    const char* prefix;
    std::string text;
  };
  // Bit n stands for day n + 1, so 1 << 14 is the 15th and 1073741824, which is 1 << 30, is the
  // 31st. A mask of 0 leaves the bare prefix. A mask of -1 gives one fixed sentence with a capital
  // "The", whatever prefix is passed.
  const Case cases[] = {
      {1, "The ", "The 1st of every month"},
      {1 | (1 << 14), "The ", "The 1st and 15th of every month"},
      {1 | (1 << 9) | (1 << 19), "The ", "The 1st, 10th and 20th of every month"},
      {1 << 1 | 1 << 2 | 1 << 20 | 1 << 21 | 1 << 22, "The ",
       "The 2nd, 3rd, 21st, 22nd and 23rd of every month"},
      {1073741824, "the ", "the 31st of every month"},
      {0, "The ", "The "},
      {-1, "the ",
       "The 1st, 2nd, 3rd, 4th, 5th, 6th, 7th, 8th, 9th, 10th, 11th, 12th, 13th, 14th, 15th, "
       "16th, 17th, 18th, 19th, 20th, 21st, 22nd, 23rd, 24th, 25th, 26th, 27th, 28th, 29th, 30th "
       "and 31st of every month"},
      // The last day of every month, whatever its number, alone and after numbered days.
      {static_cast<std::int32_t>(kLastDayOfMonthBit), "The ", "The last day of every month"},
      {static_cast<std::int32_t>(kLastDayOfMonthBit | 1u | (1u << 14)), "the ",
       "the 1st, 15th and last day of every month"},
  };
  for (const Case& c : cases) EXPECT_EQ(MonthDayText(c.mask, c.prefix), c.text) << c.mask;
  // The 31 days set one by one give the fixed text.
  EXPECT_EQ(MonthDayText(0x7FFFFFFF, "The "), MonthDayText(-1, "x"));
}

TEST(EscalationScheduleTextsTest, HourText) {
  // Bit n is hour n of a 24-hour day, written on a 12-hour clock: bit 0 is 12 AM, bit 12 (4096) is
  // 12 PM and bit 13 (8192) is 01 PM. The one minute value is repeated for each chosen hour, and
  // an empty mask still leaves " at ".
  const struct {
    std::int32_t mask;
    std::int32_t minute;
    std::string text;
  } cases[] = {
      {1 << 8, 30, " at 08:30 AM"},
      {1 << 8 | 1 << 18, 0, " at 08:00 AM and 06:00 PM"},
      {1 | 1 << 12 | 1 << 23, 15, " at 12:15 AM, 12:15 PM and 11:15 PM"},
      {4096, 5, " at 12:05 PM"},
      {8192, 5, " at 01:05 PM"},
      {6, 0, " at 01:00 AM and 02:00 AM"},
      {0, 0, " at "},
      {0xFFFFFF, 45,
       " at 12:45 AM, 01:45 AM, 02:45 AM, 03:45 AM, 04:45 AM, 05:45 AM, 06:45 AM, 07:45 AM, "
       "08:45 AM, 09:45 AM, 10:45 AM, 11:45 AM, 12:45 PM, 01:45 PM, 02:45 PM, 03:45 PM, 04:45 PM, "
       "05:45 PM, 06:45 PM, 07:45 PM, 08:45 PM, 09:45 PM, 10:45 PM and 11:45 PM"},
  };
  for (const auto& c : cases) EXPECT_EQ(HourText(c.mask, c.minute), c.text) << c.mask;
}

// Weekday mask 1 (Sunday alone) gives its day like every other; only 0 gives none. Weekdays and
// days of the month both chosen are joined by ", and ".
TEST(EscalationScheduleTextsTest, TimeCriteriaText) {
  // In the type 1 row the masks are filled in but must not appear; 90061 is 86400 + 3600 + 60 + 1.
  // In the type 2 rows the month days start with "The" when they stand alone and with "the" after
  // weekdays.
  const struct {
    std::int32_t type;
    std::uint32_t interval;
    std::int32_t weekday, monthDay, hour, minute;
    std::string text;
  } cases[] = {
      {1, 90061, 62, 1, 1, 0, "1 Day(s), 1 Hour(s) and 1 Minute(s)"},
      {2, 0, 34, 0, 1 << 8, 30, "Every Monday and Friday at 08:30 AM"},
      {2, 0, 0, 1 | 1 << 14, 1 << 13, 5, "The 1st and 15th of every month at 01:05 PM"},
      {2, 0, 2, 1 << 14, 1 << 8, 0, "Every Monday, and the 15th of every month at 08:00 AM"},
      {2, 0, 34, 1 | 1 << 14, 1 << 13, 5,
       "Every Monday and Friday, and the 1st and 15th of every month at 01:05 PM"},
      {2, 0, 1, static_cast<std::int32_t>(kLastDayOfMonthBit), 1, 0,
       "Every Sunday, and the last day of every month at 12:00 AM"},
      {2, 0, 1, 0, 1, 0, "Every Sunday at 12:00 AM"},
      {2, 0, 1, 0, 0, 0, "Every Sunday at "},
      {2, 0, 0, 0, 1 << 20, 0, " at 08:00 PM"},
      {2, 0, 0, static_cast<std::int32_t>(kLastDayOfMonthBit), 1 << 23, 30,
       "The last day of every month at 11:30 PM"},
      {3, 60, 2, 1, 1, 0, ""},
      {0, 60, 2, 1, 1, 0, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(
        EscalationTimeCriteriaText(c.type, c.interval, c.weekday, c.monthDay, c.hour, c.minute),
        c.text)
        << c.text;
  }
}

}  // namespace
}  // namespace veltrane
