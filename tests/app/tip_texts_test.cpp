/*
 * Checks the fixed list of fifteen tips, the caption, and how a number past either end comes round
 * to the other.
 */
#include "app/tip_texts.h"

#include <gtest/gtest.h>

namespace veltrane {
namespace {

TEST(TipTexts, FifteenTipsStepAroundTheEnds) {
  ASSERT_EQ(TipTexts().size(), 15u);
  EXPECT_EQ(TipText(1).substr(0, 18), "Faster Searches:\r\n");
  EXPECT_EQ(TipText(15).substr(0, 17), "Timed Searches:\r\n");
  EXPECT_EQ(TipText(16), TipText(1));
  EXPECT_EQ(TipText(0), TipText(15));
  // The double blank is part of the expected text, as is the wording looked for in tip 6, so
  // tidying either tip fails here.
  EXPECT_NE(TipText(9).find("server of  unused"), std::string_view::npos);
  EXPECT_NE(TipText(6).find("Execute On form the Find"), std::string_view::npos);
  for (std::string_view text : TipTexts()) {
    EXPECT_NE(text.find(":\r\n"), std::string_view::npos) << text;
  }
  EXPECT_EQ(TipCaption(3), "Veltrane Tips and Tricks     Tip: 3 of 15");
  EXPECT_EQ(WrapTipNumber(16), 1);
  EXPECT_EQ(WrapTipNumber(0), 15);
  EXPECT_EQ(WrapTipNumber(15), 15);
}

}  // namespace
}  // namespace veltrane
