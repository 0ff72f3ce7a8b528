/*
 * Checks the conversion between typed seconds, timestamps and their text, and the helpers that
 * limit and combine picked dates and times. Typed numbers cover the unsigned 32-bit range, while
 * the pickers stop at the start of 2037.
 */
#include "common/date_tools.h"

#include <gtest/gtest.h>

#include "common/time_texts.h"

// The test environment runs in UTC.
namespace veltrane {
namespace {

TEST(DateTools, ConvertsTheWholeUnsignedRange) {
  struct Case {
    const char* typed;
    std::uint32_t seconds;
    const char* text;
  };
  // The values step across 2147483647, where a signed 32-bit count would turn negative, and end at
  // the largest unsigned one. The last is typed with blanks around it, which are ignored.
  const Case cases[] = {
      {"0", 0u, "1970/01/01 12:00:00 AM"},
      {"86400", 86400u, "1970/01/02 12:00:00 AM"},
      {"2147483647", 2147483647u, "2038/01/19 03:14:07 AM"},
      {"2147483648", 2147483648u, "2038/01/19 03:14:08 AM"},
      {" 4294967295 ", 4294967295u, "2106/02/07 06:28:15 AM"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ParseTimestampNumber(c.typed), c.seconds) << c.typed;
    EXPECT_EQ(FormatTimestamp(false, c.seconds), c.text) << c.typed;
    EXPECT_EQ(TimestampNumberText(c.seconds), std::to_string(c.seconds));
  }
}

TEST(DateTools, RefusesWhatIsNotAnUnsignedNumber) {
  // 4294967296 is one past the range, and the twenty-digit number would not fit 64 bits either.
  // Blanks are dropped at the ends but not inside, and signs and hexadecimal are refused.
  for (const char* typed :
       {"", "  ", "4294967296", "99999999999999999999", "-1", "12a", "1 2", "+5", "0x10"}) {
    EXPECT_EQ(ParseTimestampNumber(typed), std::nullopt) << typed;
  }
  EXPECT_EQ(BadTimestampNumberText("12a"),
            "\"12a\" is not a number of seconds from 0 to 4294967295.");
}

TEST(DateTools, PickedNumberIsTheLowHalf) {
  EXPECT_EQ(TimestampNumberText(0), "0");
  // 4294967296 is 2 to the power 32, so adding 5 leaves just 5 in the low 32 bits.
  EXPECT_EQ(TimestampNumberText(4294967296LL + 5), "5");
}

TEST(DateTools, PickerRangeAndHalves) {
  EXPECT_EQ(EarliestPickableTime(), 0);
  EXPECT_EQ(LatestPickableTime(), 2114380800);  // 2037-01-01 00:00:00
  // Times outside the range move to its nearer end instead of being refused.
  EXPECT_EQ(ClampToPickableRange(-5), 0);
  EXPECT_EQ(ClampToPickableRange(4000000000LL), 2114380800);
  // The date of 1 March 2001 with the time of day 13:45:10.
  const std::int64_t date = *FromLocalMoment({2001, 3, 1, 8, 0, 0});
  const std::int64_t time = *FromLocalMoment({1999, 12, 31, 13, 45, 10});
  // The 08:00:00 of the first moment and the 31 December 1999 of the second are both dropped.
  EXPECT_EQ(ToLocalMoment(CombineDateAndTime(date, time)), (LocalMoment{2001, 3, 1, 13, 45, 10}));
}

}  // namespace
}  // namespace veltrane
