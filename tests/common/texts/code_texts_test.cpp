/*
 * Checks the texts shown for numeric codes and the words for a duration. DataTypeText and
 * DataTypeFromName are not exact inverses: the first gives a type's text, the second looks up its
 * caption, and the two differ for some codes.
 */
#include "common/texts/code_texts.h"

#include <gtest/gtest.h>

namespace veltrane {
namespace {

TEST(CodeTexts, DataTypeNamesBothWays) {
  const struct {
    unsigned code;
    const char* text;
    // What DataTypeFromName looks up. For 32 it is "Button" while the text is "Control", so
    // "Control" finds nothing below.
    const char* caption;
  } cases[] = {{2, "Integer", "Integer"},
               {7, "Date/Time", "Date/Time"},
               {11, "Unknown", "Attachment Field"},
               {32, "Control", "Button"},
               {36, "Panel Holder", "Panel Holder"},
               {43, "Flashboards", "Flashboards"}};
  for (const auto& c : cases) {
    EXPECT_EQ(DataTypeText(c.code), c.text);
    EXPECT_EQ(DataTypeFromName(c.caption), static_cast<int>(c.code));
  }
  EXPECT_EQ(DataTypeText(0), "Unknown");
  EXPECT_EQ(DataTypeText(40), "Unknown");
  // 1000 is the answer for a name that matches no caption, which includes a name in another case
  // and the empty one.
  EXPECT_EQ(DataTypeFromName("integer"), 1000);  // exact match only
  EXPECT_EQ(DataTypeFromName("Control"), 1000);
  EXPECT_EQ(DataTypeFromName(""), 1000);
}

TEST(CodeTexts, FormAndGroupTypes) {
  const char* forms[] = {"Unknown", "Regular", "Join", "View", "Display-Only", "Vendor", "Unknown"};
  for (int type = 0; type <= 6; ++type) EXPECT_EQ(FormTypeText(type), forms[type]);
  EXPECT_EQ(FormTypeText(-1), "Unknown");
  EXPECT_EQ(GroupTypeText(0), "None");
  EXPECT_EQ(GroupTypeText(1), "View");
  EXPECT_EQ(GroupTypeText(2), "Change");
  EXPECT_EQ(GroupTypeText(-3), "Change");
}

// Days are left out and hours wrap at 24: 90000000 ms are 25 hours, shown as 1. In 4294967295 ms
// there are 1193 hours, 17 beyond 49 days, and the 167 seconds left over give 2 minutes 47. The
// bracketed total keeps the whole value.
TEST(CodeTexts, DurationInWords) {
  const struct {
    unsigned milliseconds;
    const char* text;
  } cases[] = {
      {1500, "0 hours, 0 minutes, 1 second and 500 milliseconds   [1500 Milliseconds Total]"},
      {1, "0 hours, 0 minutes, 0 seconds and 1 millisecond   [1 Millisecond Total]"},
      {0, "0 hours, 0 minutes, 0 seconds and 0 milliseconds   [0 Milliseconds Total]"},
      {90000000, "1 hour, 0 minutes, 0 seconds and 0 milliseconds   [90000000 Milliseconds Total]"},
      {3661001, "1 hour, 1 minute, 1 second and 1 millisecond   [3661001 Milliseconds Total]"},
      {4294967295u,
       "17 hours, 2 minutes, 47 seconds and 295 milliseconds   [4294967295 Milliseconds Total]"},
  };
  for (const auto& c : cases) EXPECT_EQ(DurationText(c.milliseconds), c.text);
}

}  // namespace
}  // namespace veltrane
