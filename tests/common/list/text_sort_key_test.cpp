/*
 * Holds two ways of ordering texts to one reference: comparing their sort keys and comparing the
 * texts directly for sorting must both agree with CompareTextIgnoringCase. The expected order is
 * not written down here but asked of that function for each pair, so a text can be added to the
 * list without working out its place.
 */
#include "common/list/text_sort_key.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/texts/text_compare.h"

namespace veltrane {
namespace {

// Comparisons promise only a negative, zero or positive result, so values are reduced to -1, 0 or
// 1 before they are matched; 5 and 1 both count as 1.
int Sign(int value) { return (value > 0) - (value < 0); }

// Every pair of the texts orders by its keys, and by the comparison for sorting, as
// CompareTextIgnoringCase orders it: ASCII with
// case and punctuation, prefixes, accented and other letters of every length of UTF-8, and
// bytes that are not UTF-8.
TEST(TextSortKey, KeysOrderAsTheListsCompare) {
  const std::vector<std::string> texts = {"",
                                          "a",
                                          "A",
                                          "ab",
                                          "aB",
                                          "abc",
                                          "b",
                                          "_x",
                                          "Zed",
                                          "zed!",
                                          "[x]",
                                          "@",
                                          "~",
                                          "10",
                                          "9",
                                          "Émile",
                                          "émile",
                                          "eve",
                                          "ézé",
                                          "\xC3\x9F",
                                          "Ω",
                                          "ω",
                                          "日本",
                                          "日本語",
                                          "😀",
                                          "\xF0\x9F\x98\x81",
                                          "\xFF",
                                          "\x80",
                                          "a\xFF",
                                          "a\xC3",
                                          "\xE2\x82",
                                          "\xF7\xBF\xBF\xBF",
                                          "\xF4\x8F\xBF\xBF",
                                          "Straße",
                                          "STRASSE",
                                          "ǅ",
                                          "ǆ",
                                          "İ",
                                          "i",
                                          "ı"};
  // Each text meets each other in both orders, and itself, so a comparison that is not symmetric,
  // or a text unequal to itself, fails too.
  for (const std::string& a : texts) {
    for (const std::string& b : texts) {
      const int expected = Sign(CompareTextIgnoringCase(a, b));
      // A tie must hold as strictly as a difference: where the reference gives 0, the two keys
      // have to compare equal, or rows that tie would lose their order of arrival when sorted by
      // key.
      EXPECT_EQ(Sign(TextSortKey(a).compare(TextSortKey(b))), expected) << a << " / " << b;
      EXPECT_EQ(Sign(CompareTextsForSorting(a, b)), expected) << a << " / " << b;
    }
  }
}

}  // namespace
}  // namespace veltrane
