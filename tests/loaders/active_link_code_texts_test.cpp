/*
 * Checks how the numeric codes of active links become text: action types one by one, and the
 * execute-on mask by taking it apart into table values. The mask tests build on each other, from
 * the finished text down to DecomposeExecuteMask, which supplies the parts.
 */
#include "loaders/active_link_code_texts.h"

#include <gtest/gtest.h>

#include <vector>

namespace veltrane {
namespace {

TEST(ActiveLinkCodeTexts, ActionTypesText) {
  struct Case {
    std::vector<std::uint32_t> types;
    const char* expected;
  };
  // Repeated types are repeated in the text, and the types 0, 19 and 99, which have no name, are
  // left out without an empty place between commas.
  const Case cases[] = {
      {{}, ""},
      {{2, 2, 13}, "Set Fields, Set Fields, Call Guide"},
      {{18}, "Service"},
      {{19}, ""},
      {{0, 1, 99, 17}, "Run Macro, Goto"},
      {{3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 16},
       "Run Process, Message, Change Field, DDE, Push Fields, Direct SQL, OLE Automation, "
       "Open Window, Commit Changes, Close Window, Exit Guide, Go To Guide Label, Wait"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ActiveLinkActionTypesText(c.types), c.expected);
    // The same types wrapped in an action list have to give the same text through the other
    // overload.
    arapi::ARActiveLinkActionList actions;
    for (std::uint32_t type : c.types) actions.actionList.emplace_back().action = type;
    EXPECT_EQ(ActiveLinkActionTypesText(actions), c.expected);
  }
}

TEST(ActiveLinkCodeTexts, ExecuteOnText) {
  struct Case {
    std::uint32_t mask;
    std::int32_t controlField;
    const char* expected;
  };
  // A mask of 1 counts as Button when there is a control field and as None when the field is 0.
  // Larger masks are split: 12 is 8 + 4 and reads "Submit, Modify".
  const Case cases[] = {
      {0, 0, "None"},
      {0, 5, "None"},
      {1, 0, "None"},
      {1, 5, "Button"},
      {1, 10, "Button"},
      {12, 0, "Submit, Modify"},
      {256 + 33554432, 0, "Lose Focus, Expand"},
      // 32 has no entry of its own: 16, 8, 4, 2 and 1 are each not above what remains.
      {32, 0, "Button, Return/Table Dbl-Clk, Submit, Modify, Display"},
      {2, 0, "Return/Table Dbl-Clk"},
      {128 + 32768 + 4194304, 0, "Menu/Row Choice, Window Close, Hover On Label"},
      {67108864, 0, "Collapse"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ActiveLinkExecuteOnText(c.mask, c.controlField), c.expected) << c.mask;
  }
}

TEST(ActiveLinkCodeTexts, EveryTableValueNamesItself) {
  for (const ExecuteOnEntry& entry : ActiveLinkExecuteOnTable()) {
    EXPECT_EQ(DecomposeExecuteMask(entry.value), std::vector<std::uint32_t>{entry.value});
    // The control field 1 is needed for the table value 1, which would read "None" with a field of
    // 0.
    EXPECT_EQ(ActiveLinkExecuteOnText(entry.value, 1), entry.name);
  }
  EXPECT_EQ(ActiveLinkExecuteOnTable().size(), 25u);
}

TEST(ActiveLinkCodeTexts, DecompositionSubtractsFromTheLargestDown) {
  EXPECT_EQ(DecomposeExecuteMask(0), std::vector<std::uint32_t>{});
  // 16 is taken first and leaves 4, yet the result is in ascending order.
  EXPECT_EQ(DecomposeExecuteMask(20), (std::vector<std::uint32_t>{4, 16}));
  // 64 has no entry: it yields 16, 8, 4, 2, 1 and leaves 33 undecoded.
  EXPECT_EQ(DecomposeExecuteMask(64), (std::vector<std::uint32_t>{1, 2, 4, 8, 16}));
  // A bit above Collapse is taken apart into every one of the 25 values.
  EXPECT_EQ(DecomposeExecuteMask(134217728).size(), 25u);
}

}  // namespace
}  // namespace veltrane
