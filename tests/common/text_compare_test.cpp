/*
 * Checks CompareTextIgnoringCase both ways round and against the order of the FoldedText keys, so
 * that sorting by stored keys agrees with sorting by direct comparison.
 */
#include "common/text_compare.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace veltrane {
namespace {

// Only the sign of a comparison counts here, so results are brought to -1, 0 or 1.
int Sign(int value) { return (value > 0) - (value < 0); }

TEST(TextCompare, IgnoresCaseOfEveryLetterAndAgreesWithTheFoldedKeys) {
  struct Case {
    const char* a;
    const char* b;
    int order;
  };
  // "_x" comes before "Alpha" because folding gives small letters: '_' is 0x5F, 'a' is 0x61. Bytes
  // that are not UTF-8 sort after "z" and among themselves by value, FF after FE.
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
                        {"strasse", "Straßf", -1}};
  for (const Case& c : cases) {
    EXPECT_EQ(Sign(CompareTextIgnoringCase(c.a, c.b)), c.order) << c.a << " " << c.b;
    EXPECT_EQ(Sign(CompareTextIgnoringCase(c.b, c.a)), -c.order) << c.b << " " << c.a;
    const std::u32string x = FoldedText(c.a);
    const std::u32string y = FoldedText(c.b);
    EXPECT_EQ(Sign(x.compare(y)), c.order) << c.a << " " << c.b;
  }
}

}  // namespace
}  // namespace veltrane
