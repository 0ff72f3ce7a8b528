/*
 * Checks the conversions between seconds since 1970, local date and time, and typed text, then the
 * rules for changing one half of a picked moment. Two ranges are in play: timestamps cover the
 * whole unsigned 32-bit range, while the picker ends at 2037/01/01. The parsers give nullopt for
 * text they refuse, and separate functions word the message.
 */
#include "common/texts/date_tools.h"

#include <gtest/gtest.h>

#include "common/texts/time_texts.h"

// The test environment runs in UTC.
namespace veltrane {
namespace {

TEST(DateTools, ConvertsTheWholeUnsignedRange) {
  struct Case {
    const char* typed;
    std::uint32_t seconds;
    const char* text;
  };
  // 2147483648 is one past the largest signed 32-bit value and must still come out in 2038, not
  // before 1970. Blanks round the number are allowed.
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
  // 4294967296 is one too many for 32 bits, and the twenty digits after it exceed even 64 bits, so
  // overflow must be refused rather than wrapped.
  for (const char* typed :
       {"", "  ", "4294967296", "99999999999999999999", "-1", "12a", "1 2", "+5", "0x10"}) {
    EXPECT_EQ(ParseTimestampNumber(typed), std::nullopt) << typed;
  }
  EXPECT_EQ(BadTimestampNumberText("12a"),
            "\"12a\" is not a number of seconds from 0 to 4294967295.");
}

TEST(DateTools, PickedNumberIsTheLowHalf) {
  EXPECT_EQ(TimestampNumberText(0), "0");
  // 4294967296 is 2^32, so only the 5 is left in the low 32 bits.
  EXPECT_EQ(TimestampNumberText(4294967296LL + 5), "5");
}

TEST(DateTools, PickerRangeAndHalves) {
  EXPECT_EQ(EarliestPickableTime(), 0);
  EXPECT_EQ(LatestPickableTime(), 2114380800);  // 2037-01-01 00:00:00
  EXPECT_EQ(ClampToPickableRange(-5), 0);
  EXPECT_EQ(ClampToPickableRange(4000000000LL), 2114380800);
  // 31 December 1999 13:45:10 moved to 1 March 2001 keeps its time of day, and back.
  const std::int64_t held = *FromLocalMoment({1999, 12, 31, 13, 45, 10});
  const auto moved = MomentOnDate(held, {2001, 3, 1, 0, 0, 0});
  ASSERT_TRUE(moved);
  EXPECT_EQ(ToLocalMoment(*moved), (LocalMoment{2001, 3, 1, 13, 45, 10}));
  EXPECT_EQ(MomentAtTime(*moved, 8, 5, 0), FromLocalMoment({2001, 3, 1, 8, 5, 0}));
  // A date outside the range is refused; the last date is taken, its time of day held back to
  // the range's end rather than refused with a message that names that very date.
  EXPECT_EQ(MomentOnDate(held, {1969, 12, 31, 0, 0, 0}), std::nullopt);
  EXPECT_EQ(MomentOnDate(held, {2037, 1, 2, 0, 0, 0}), std::nullopt);
  EXPECT_EQ(MomentOnDate(held, {2037, 1, 1, 0, 0, 0}), LatestPickableTime());
  // A midnight moment lands exactly on the range's end, with nothing to hold back.
  EXPECT_EQ(MomentOnDate(*FromLocalMoment({2000, 1, 1, 0, 0, 0}), {2037, 1, 1, 0, 0, 0}),
            LatestPickableTime());
  EXPECT_EQ(MomentOnDate(held, {1970, 1, 1, 0, 0, 0}), FromLocalMoment({1970, 1, 1, 13, 45, 10}));
  // Unlike a date change, a time change past the end is refused, even by one second.
  EXPECT_EQ(MomentAtTime(LatestPickableTime(), 0, 0, 1), std::nullopt);
}

TEST(DateTools, TheDateFieldReadsAndWritesYearMonthDay) {
  // 1000000000 seconds fall on that day at 01:46:40; the field drops the time of day.
  EXPECT_EQ(DateFieldText(1000000000), "2001/09/09");
  struct Case {
    const char* text;
    std::optional<LocalMoment> date;
  };
  // The year needs four digits, month and day one or two, and the day must exist: 29 February is
  // taken in 2024 and refused in 2023. A parsed date carries midnight as its time.
  const Case cases[] = {
      {"2001/09/09", LocalMoment{2001, 9, 9, 0, 0, 0}},
      {" 2024/2/29 ", LocalMoment{2024, 2, 29, 0, 0, 0}},
      {"1970/01/01", LocalMoment{1970, 1, 1, 0, 0, 0}},
      // What is typed on the way to a date is no date yet.
      {"2", std::nullopt},
      {"20", std::nullopt},
      {"2024/", std::nullopt},
      {"2024/05", std::nullopt},
      {"2024/05/", std::nullopt},
      {"24/05/01", std::nullopt},
      {"2023/02/29", std::nullopt},
      {"2024/13/01", std::nullopt},
      {"2024/00/10", std::nullopt},
      {"2024/05/001", std::nullopt},
      {"2024-05-01", std::nullopt},
      {"2024/05/01x", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseDateFieldText(c.text), c.date) << c.text;
  EXPECT_EQ(BadDateFieldText("1960/01/01"),
            "\"1960/01/01\" is not a date from 1970/01/01 to 2037/01/01 written as yyyy/MM/dd.");
}

}  // namespace
}  // namespace veltrane
