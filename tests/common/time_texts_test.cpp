/*
 * Checks the texts made from timestamps, Julian day numbers and seconds of the day, and the
 * conversion between day counts and civil dates. Timestamps depend on the process-wide TZ setting,
 * so tests that need a certain zone hold a guard object that sets it and puts the earlier value
 * back. Dates and times of day must come out the same under any zone.
 */
#include "common/time_texts.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <regex>
#include <string>

namespace veltrane {
namespace {

// Runs the test body in another time zone, then restores the test run's own.
class TimeZone {
 public:
  explicit TimeZone(const char* zone) {
    const char* old = std::getenv("TZ");
    // Copied before setenv runs, because changing the environment may invalidate the pointer
    // getenv gave.
    m_old = old != nullptr ? old : "";
    setenv("TZ", zone, 1);
    tzset();
  }
  ~TimeZone() {
    setenv("TZ", m_old.c_str(), 1);
    tzset();
  }

 private:
  std::string m_old;
};

TEST(TimeTexts, TimestampsInLocalTime) {
  const struct {
    const char* zone;
    std::uint32_t value;
    const char* text;
  } cases[] = {
      {"UTC", 0, "1970/01/01 12:00:00 AM"},
      {"UTC", 3600, "1970/01/01 01:00:00 AM"},
      {"UTC", 43200, "1970/01/01 12:00:00 PM"},
      {"UTC", 1305212645, "2011/05/12 03:04:05 PM"},
      {"UTC", 4294967295u, "2106/02/07 06:28:15 AM"},
      {"EST5", 0, "1969/12/31 07:00:00 PM"},  // west of UTC: the evening before
      {"JST-9", 0, "1970/01/01 09:00:00 AM"},
  };
  for (const auto& c : cases) {
    // Lives for one round of the loop, so the earlier zone is back before the next case sets its
    // own.
    TimeZone zone(c.zone);
    EXPECT_EQ(FormatTimestamp(false, c.value), c.text) << c.zone << " " << c.value;
  }
  // With true the shape of the text is checked, not its moment.
  EXPECT_TRUE(std::regex_match(FormatTimestamp(true, 0),
                               std::regex(R"(\d{4}/\d\d/\d\d \d\d:\d\d:\d\d (AM|PM))")));
}

TEST(TimeTexts, DatesAreJulianDayNumbersAndTimesOfDayHaveNoZone) {
  EXPECT_EQ(DateText(2440588), "1970/01/01");
  EXPECT_EQ(DateText(2451545), "2000/01/01");
  EXPECT_EQ(DateText(2460311), "2024/01/01");
  EXPECT_EQ(DateText(2299161), "1582/10/15");
  TimeZone zone("EST5");
  const struct {
    std::int64_t seconds;
    const char* text;
  } cases[] = {{0, "12:00:00 AM"},     {3600, "01:00:00 AM"}, {45296, "12:34:56 PM"},
               {86399, "11:59:59 PM"}, {86400, ""},           {-1, ""}};
  // 45296 is 12 * 3600 + 34 * 60 + 56. A day holds seconds 0 to 86399, so 86400 and -1 give an
  // empty text.
  for (const auto& c : cases) EXPECT_EQ(TimeOfDayText(c.seconds), c.text) << c.seconds;
}

TEST(TimeTexts, CivilDaysBothWays) {
  for (std::int64_t days : {-719468LL, -1LL, 0LL, 59LL, 10957LL, 2932896LL}) {
    EXPECT_EQ(DaysFromCivil(CivilFromDays(days)), days);
  }
  EXPECT_EQ(CivilFromDays(0), (CivilDate{1970, 1, 1}));
  // 2000/01/01 is day 10957, and 59 days on is the leap day.
  EXPECT_EQ(CivilFromDays(11016), (CivilDate{2000, 2, 29}));
}

TEST(TimeTexts, AmPmMarksFallBackToEnglish) {
  // The tests run in the C.UTF-8 locale, whose marks are AM and PM.
  EXPECT_EQ(AmPmMark(false), "AM");
  EXPECT_EQ(AmPmMark(true), "PM");
}

}  // namespace
}  // namespace veltrane
