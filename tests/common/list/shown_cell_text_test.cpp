/*
 * Checks that line breaks in a cell show as marks, with a carriage return and line feed pair
 * counting as one.
 */
#include "common/list/shown_cell_text.h"

#include <gtest/gtest.h>

namespace veltrane {
namespace {

TEST(ShownCellText, EachLineBreakShowsAsOneMark) {
  const struct {
    const char* text;
    const char* shown;
  } cases[] = {
      {"", ""},
      {"one line", "one line"},
      {"a\r\nb", "a\u00b6b"},
      {"a\nb\rc", "a\u00b6b\u00b6c"},
      {"a\n\nb", "a\u00b6\u00b6b"},
      {"\r\n", "\u00b6"},
      {"end\r", "end\u00b6"},
      {"Grüße\nü", "Grüße\u00b6ü"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(OneLineCellText(c.text), c.shown) << c.text;
    // Only a text with a break is changed, so the same table gives both expected answers.
    EXPECT_EQ(HasLineBreak(c.text), std::string_view(c.text) != c.shown) << c.text;
  }
}

}  // namespace
}  // namespace veltrane
