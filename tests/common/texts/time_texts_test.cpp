#include "common/texts/time_texts.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <regex>
#include <string>
#include <vector>

namespace veltrane {
namespace {

// Runs the test body in another time zone, then restores the test run's own.
class TimeZone {
 public:
  explicit TimeZone(const char* zone) {
    const char* old = std::getenv("TZ");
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
    TimeZone zone(c.zone);
    EXPECT_EQ(FormatTimestamp(false, c.value), c.text) << c.zone << " " << c.value;
  }
  EXPECT_TRUE(std::regex_match(FormatTimestamp(true, 0),
                               std::regex(R"(\d{4}/\d\d/\d\d \d\d:\d\d:\d\d (AM|PM))")));
}

// 0 is the change time of an object the server keeps no time for: lists, pages and details
// windows show no time for it, in every zone, while the date tool still turns 0 into 1970.
TEST(TimeTexts, AChangeTimeOfZeroIsNoTime) {
  for (const char* zone : {"UTC", "EST5", "JST-9"}) {
    TimeZone setting(zone);
    TimestampFormatter lists;
    EXPECT_EQ(ChangeTimeText(0), "") << zone;
    EXPECT_EQ(lists.Format(1), FormatTimestamp(false, 1)) << zone;
    EXPECT_EQ(lists.Format(0), "") << zone;
    EXPECT_EQ(lists.Format(0), "") << zone;
    EXPECT_EQ(ChangeTimeText(1305212645), FormatTimestamp(false, 1305212645)) << zone;
  }
  TimeZone utc("UTC");
  EXPECT_EQ(FormatTimestamp(false, 0), "1970/01/01 12:00:00 AM");
}

// The formatter of long lists gives ChangeTimeText's text for every moment, in zones with and
// without summer time (a half-hour change among them), right at the changes, and in any order.
TEST(TimeTexts, TheFormatterOfListsGivesTheTextsOfChangeTimeText) {
  std::vector<std::uint32_t> values = {0, 1, 86399, 4294967295u, 4294967294u};
  for (std::uint32_t value = 1000; value < 4294000000u; value += 8640013u) values.push_back(value);
  std::uint64_t scramble = 1;
  for (std::size_t i = values.size(); i > 1; --i) {
    scramble = scramble * 6364136223846793005ULL + 1442695040888963407ULL;
    std::swap(values[i - 1], values[(scramble >> 33) % i]);
  }
  for (const char* zone : {"UTC", "EST5", "CET-1CEST,M3.5.0,M10.5.0/3", "EST5EDT,M3.2.0,M11.1.0",
                           "LHST-10:30LHDT-11,M10.1.0,M4.1.0", "<+0545>-5:45"}) {
    TimeZone setting(zone);
    std::vector<std::uint32_t> moments = values;
    // Every second around each change of offset in 2011 and 2012.
    const auto offset = [](std::uint32_t value) {
      const std::time_t when = value;
      std::tm local{};
      localtime_r(&when, &local);
      return timegm(&local) - when;
    };
    for (std::uint32_t hour = 1293840000u; hour < 1356998400u; hour += 1800) {
      if (offset(hour) != offset(hour + 1800)) {
        for (std::uint32_t s = hour; s <= hour + 1802; ++s) moments.push_back(s);
      }
    }
    TimestampFormatter formatter;
    for (std::uint32_t value : moments) {
      // Twice: rows stored together often bear one time.
      ASSERT_EQ(formatter.Format(value), ChangeTimeText(value)) << zone << " " << value;
      ASSERT_EQ(formatter.Format(value), ChangeTimeText(value)) << zone << " " << value;
    }
  }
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
  for (const auto& c : cases) EXPECT_EQ(TimeOfDayText(c.seconds), c.text) << c.seconds;
}

TEST(TimeTexts, CivilDaysBothWays) {
  for (std::int64_t days : {-719468LL, -1LL, 0LL, 59LL, 10957LL, 2932896LL}) {
    EXPECT_EQ(DaysFromCivil(CivilFromDays(days)), days);
  }
  EXPECT_EQ(CivilFromDays(0), (CivilDate{1970, 1, 1}));
  EXPECT_EQ(CivilFromDays(11016), (CivilDate{2000, 2, 29}));
}

TEST(TimeTexts, AmPmMarksFallBackToEnglish) {
  // The tests run in the C.UTF-8 locale, whose marks are AM and PM.
  EXPECT_EQ(AmPmMark(false), "AM");
  EXPECT_EQ(AmPmMark(true), "PM");
}

}  // namespace
}  // namespace veltrane
