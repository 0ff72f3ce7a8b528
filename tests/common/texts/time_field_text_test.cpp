/*
 * Checks reading, writing and stepping of a time of day. Both clocks are read, but the 24-hour
 * form HH:mm:ss is what is written, also after a step. StepTimeFieldText changes the part the
 * caret is in and gives back the whole time.
 */
#include "common/texts/time_field_text.h"

#include <gtest/gtest.h>

#include "common/texts/date_tools.h"

namespace veltrane {
namespace {

TEST(TimeFieldText, ReadsTheTwentyFourAndTheTwelveHourClock) {
  struct Case {
    const char* text;
    std::optional<TimeOfDay> time;
  };
  // With AM or PM the hour runs from 1 to 12, where 12 AM is hour 0 and 12 PM hour 12. Seconds may
  // be missing and count as 0; minutes and seconds need two digits, the hour one or two.
  const Case cases[] = {
      {"22:13:50", TimeOfDay{22, 13, 50}},
      {" 7:05 ", TimeOfDay{7, 5, 0}},
      {"00:00:00", TimeOfDay{0, 0, 0}},
      {"10:13:50 PM", TimeOfDay{22, 13, 50}},
      {"12:00:00 am", TimeOfDay{0, 0, 0}},
      {"12:30pm", TimeOfDay{12, 30, 0}},
      {"24:00:00", std::nullopt},
      {"13:00 PM", std::nullopt},
      {"0:10 AM", std::nullopt},
      {"22:60:00", std::nullopt},
      {"22:13:5", std::nullopt},
      {"22:1", std::nullopt},
      {"22", std::nullopt},
      {"221:13", std::nullopt},
      {"22:13:50 XM", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseTimeFieldText(c.text), c.time) << c.text;
  EXPECT_EQ(TimeFieldText(TimeOfDay{22, 13, 50}), "22:13:50");
  EXPECT_EQ(TimeFieldText(*FromLocalMoment({2001, 9, 9, 1, 46, 40})), "01:46:40");
}

TEST(TimeFieldText, UpAndDownStepThePartUnderTheCaretRoundTheClock) {
  // A part wraps without carrying: 22:00:50 less a minute is 22:59:50. A caret right behind a part
  // still belongs to it, as at 2 in 23:13:50. Text that is no time stays as typed.
  const struct {
    const char* text;
    std::size_t caret;
    int step;
    const char* stepped;
  } cases[] = {
      {"22:13:50", 0, 1, "23:13:50"},  {"23:13:50", 2, 1, "00:13:50"},
      {"22:13:50", 3, -1, "22:12:50"}, {"22:00:50", 5, -1, "22:59:50"},
      {"22:13:59", 8, 1, "22:13:00"},  {"9:05 PM", 4, 1, "21:06:00"},
      {"nonsense", 1, 1, "nonsense"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StepTimeFieldText(c.text, c.caret, c.step), c.stepped) << c.text << " " << c.caret;
  }
}

TEST(TimeFieldText, MessagesNameTheTextAndTheRangesEnd) {
  EXPECT_EQ(BadTimeFieldText("25:00"), "\"25:00\" is not a time of day written as HH:mm:ss.");
  EXPECT_EQ(PastPickableRangeText("2037/01/01", "10:00:00"),
            "2037/01/01 10:00:00 is past 2037/01/01 00:00:00, the latest moment that can be "
            "picked.");
}

}  // namespace
}  // namespace veltrane
