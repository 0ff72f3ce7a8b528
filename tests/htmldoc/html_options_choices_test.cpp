/*
 * Checks the model behind the options dialog: settings go in through the constructor, are shown as
 * rows in two lists, are changed by row index and come back out through Collect(). Whether the
 * object rows are greyed is fixed at construction and decides which changes are accepted.
 */
#include "htmldoc/html_options_choices.h"

#include <gtest/gtest.h>

namespace veltrane {
namespace {

// Reduces the rows to their captions, so that order and wording can be compared in one step.
std::vector<std::string> Captions(const HtmlOptionsChoices& choices, OptionList list) {
  std::vector<std::string> captions;
  for (const OptionRow& row : choices.Rows(list)) captions.push_back(row.caption);
  return captions;
}

TEST(HtmlOptionsChoicesTest, RowsInTheirOrderWithTheDefaults) {
  const HtmlOptionsChoices choices(HtmlSettings(), false);
  EXPECT_EQ(Captions(choices, OptionList::Objects),
            (std::vector<std::string>{"Forms", "Active Links", "Filters", "Escalations",
                                      "Active Link Guides", "Filter Guides", "Web Services",
                                      "Menus", "Fields"}));
  EXPECT_EQ(
      Captions(choices, OptionList::Layout),
      (std::vector<std::string>{"Include Banner", "Include Summary", "Summary Before Navigation"}));
  for (const OptionRow& row : choices.Rows(OptionList::Objects)) {
    EXPECT_TRUE(row.checked);
    EXPECT_FALSE(row.greyed);
  }
  // Summary Before Navigation is the one switch that is off by default.
  EXPECT_FALSE(choices.Rows(OptionList::Layout)[2].checked);
  EXPECT_EQ(choices.title, "Action Request System");
  EXPECT_EQ(choices.subTitle, "Object Reference");
  EXPECT_EQ(choices.HelpText(OptionList::Objects, 0),
            "(Applications  only) Form list and details. Note that if Forms is unchecked, all "
            "other options will be ignored due to the lack of \"live\" links.");
  EXPECT_EQ(choices.HelpText(OptionList::Layout, 2),
            "Place the Summary section before the Navigation section.");
  // The layout list has rows 0 to 2, so 3 is just past its end and gives an empty text.
  EXPECT_EQ(choices.HelpText(OptionList::Layout, 3), "");
  // Without a change, collecting gives back the settings that were passed in.
  EXPECT_EQ(choices.Collect(), HtmlSettings());
}

// Web services stand before menus in the list, as in the file.
TEST(HtmlOptionsChoicesTest, EachRowSetsItsOwnOption) {
  HtmlOptionsChoices choices(HtmlSettings(), false);
  // Row 6 is Web Services and row 7 is Menus. Checking below that menus is still 1 would reveal a
  // swap of the two.
  EXPECT_TRUE(choices.SetChecked(OptionList::Objects, 6, false));
  EXPECT_TRUE(choices.SetChecked(OptionList::Layout, 2, true));
  // An emptied title stays empty and does not fall back to the default text.
  choices.title.clear();
  const HtmlSettings settings = choices.Collect();
  EXPECT_EQ(settings.webServices, 0);
  EXPECT_EQ(settings.menus, 1);
  EXPECT_EQ(settings.summaryBeforeNavigation, 1);
  EXPECT_EQ(settings.title, "");
  // The nine object rows end at index 8. An index past the end or below zero is refused with
  // false.
  EXPECT_FALSE(choices.SetChecked(OptionList::Objects, 9, false));
  EXPECT_FALSE(choices.SetChecked(OptionList::Layout, -1, false));
}

// The single-kind exports grey the object rows: they keep and save what was loaded.
TEST(HtmlOptionsChoicesTest, GreyedRowsKeepTheirLoadedStates) {
  HtmlSettings loaded;
  // Two switches are loaded as off, so that kept values can be told from defaults, which are on.
  loaded.menus = 0;
  loaded.forms = 0;
  HtmlOptionsChoices choices(loaded, true);
  for (const OptionRow& row : choices.Rows(OptionList::Objects)) EXPECT_TRUE(row.greyed);
  EXPECT_FALSE(choices.Rows(OptionList::Layout)[0].greyed);
  // Refused in both directions: Menus was loaded off and cannot be turned on, Active Links was
  // loaded on and cannot be turned off. The layout rows still accept changes.
  EXPECT_FALSE(choices.SetChecked(OptionList::Objects, 7, true));
  EXPECT_FALSE(choices.SetChecked(OptionList::Objects, 1, false));
  EXPECT_TRUE(choices.SetChecked(OptionList::Layout, 0, false));
  HtmlSettings expected = loaded;
  expected.includeBanner = 0;
  EXPECT_EQ(choices.Collect(), expected);
}

}  // namespace
}  // namespace veltrane
