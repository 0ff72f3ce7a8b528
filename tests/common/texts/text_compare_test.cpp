/*
 * Checks text helpers that work on letters rather than bytes: comparison without case, folded
 * keys, upper case, and counting and cutting by character. Bytes that are not UTF-8 are kept and
 * take part like characters instead of making a call fail.
 */
#include "common/texts/text_compare.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace veltrane {
namespace {

// Only the sign is compared; the size of the result is not relied on.
int Sign(int value) { return (value > 0) - (value < 0); }

TEST(TextCompare, IgnoresCaseOfEveryLetterAndAgreesWithTheFoldedKeys) {
  struct Case {
    const char* a;
    const char* b;
    int order;
  };
  // The last letters of "xé" and "xè" share the byte C3 and differ in the next, A9 and A8, so a
  // comparison that skips equal bytes must step back to the start of the letter before folding.
  const Case cases[] = {{"Straße", "STRASSE", 0},
                        {"ΟΔΟΣ", "οδος", 0},
                        {"Überprüft", "überPRÜFT", 0},
                        {"ärger", "ÄRGERN", -1},
                        {"émile", "Éve", -1},
                        {"_x", "Alpha", -1},
                        {"ab", "a", 1},
                        {"", "", 0},
                        {"a\xff", "A\xfe", 1},
                        {"z", "\xff", -1},
                        {"strasse", "Straßf", -1},
                        // A shared start that parts within a letter of two bytes.
                        {"xé", "xè", 1},
                        {"aÉ", "aé", 0},
                        {"Zoë a", "Zoë B", -1},
                        {"Generated é", "Generated è", 1},
                        {"Generated Form 00002", "GENERATED FORM 00001", 1},
                        {"Generated Form 0000", "Generated Form 00001", -1}};
  for (const Case& c : cases) {
    EXPECT_EQ(Sign(CompareTextIgnoringCase(c.a, c.b)), c.order) << c.a << " " << c.b;
    EXPECT_EQ(Sign(CompareTextIgnoringCase(c.b, c.a)), -c.order) << c.b << " " << c.a;
    const std::u32string x = FoldedText(c.a);
    const std::u32string y = FoldedText(c.b);
    EXPECT_EQ(Sign(x.compare(y)), c.order) << c.a << " " << c.b;
  }
}

TEST(TextCompareTest, UpperCaseKeepsWhatIsNoLetter) {
  EXPECT_EQ(UpperCaseUtf8("Modified By (1)"), "MODIFIED BY (1)");
  EXPECT_EQ(UpperCaseUtf8("Straße über"), "STRASSE ÜBER");
  // The literal is split because a b right after \xff would be read as another hex digit.
  EXPECT_EQ(UpperCaseUtf8("a\xff"
                          "b"),
            "A\xff"
            "B");  // not UTF-8: the byte stays
  EXPECT_EQ(UpperCaseUtf8(""), "");
}

TEST(TextCompareTest, CountsAndCutsWholeCharacters) {
  const std::string mixed = "aü€𝄞b";  // 1, 2, 3 and 4 bytes
  // Five characters in 11 bytes; the first two take 3 bytes.
  EXPECT_EQ(CharacterCount(mixed), 5u);
  EXPECT_EQ(FirstCharacters(mixed, 0), "");
  EXPECT_EQ(FirstCharacters(mixed, 2), "aü");
  EXPECT_EQ(FirstCharacters(mixed, 4), "aü€𝄞");
  EXPECT_EQ(FirstCharacters(mixed, 9), mixed);
  // This is 256 bytes but 255 characters, so a limit in characters cannot be checked with size().
  EXPECT_EQ(CharacterCount(std::string(254, 'x') + "ü"), 255u);
  EXPECT_EQ(FirstCharacters("\xc3", 1), "\xc3");  // a cut-off sequence counts as one
}

}  // namespace
}  // namespace veltrane
