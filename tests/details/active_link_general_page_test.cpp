/*
 * Checks the rules behind the general page of an active link: which execute-on boxes a mask turns
 * on, where the boxes stand, which interval choice a property selects, and the names of actions.
 * The functions under test work on plain masks, ids and property lists, so no server or window is
 * needed. Box ids tie the parts together, since states, layout and captions all use them.
 */
#include "details/active_link_general_page.h"

#include <gtest/gtest.h>

#include <set>

#include "resources/ids.h"

namespace veltrane {
namespace {

// Collects the ids of the boxes that are on into a set, so the cases need not follow the order of
// the boxes.
std::set<int> Checked(std::uint32_t mask, std::uint32_t controlField) {
  std::set<int> checked;
  for (auto [id, on] : ExecuteOnBoxStates(mask, controlField)) {
    if (on) checked.insert(id);
  }
  return checked;
}

TEST(ActiveLinkGeneralPage, ExecuteOnBoxes) {
  using namespace ids;
  struct Case {
    std::uint32_t mask;
    std::uint32_t controlField;
    std::set<int> expected;
  };
  // Mask 5 is 4 + 1: 4 turns on Submit, while 1 turns on the button box when there is a control
  // field. Mask 20 is 16 + 4, Display and Submit.
  const Case cases[] = {
      {0, 0, {}},
      {0, 536870913, {}},
      {5, 0, {kAlSubmit}},
      {5, 536870913, {kAlSubmit, kAlButtonMenuItem}},
      {20, 0, {kAlDisplay, kAlSubmit}},
      {524288 + 2, 0, {kAlInterval, kAlReturn}},
      {67108864 + 4194304 + 128, 0, {kAlCollapse, kAlHoverOnLabel, kAlMenuChoice}},
      // 32 is no box: it is taken as 16, 8, 4, 2 and 1 (without a control field, 1 stays off).
      {32, 0, {kAlDisplay, kAlModify, kAlSubmit, kAlReturn}},
  };
  for (const Case& c : cases) EXPECT_EQ(Checked(c.mask, c.controlField), c.expected) << c.mask;
  // Boxes that are off are listed too, so even an empty mask gives a state for all 25.
  EXPECT_EQ(ExecuteOnBoxStates(0, 0).size(), 25u);
}

TEST(ActiveLinkGeneralPage, EveryShownBoxIsInTheLayoutOnce) {
  // A multiset keeps repeated ids, so a box placed twice counts 2 and fails; a hidden box must
  // count 0.
  std::multiset<int> shown;
  for (const auto& group : ActiveLinkExecuteLayout()) {
    for (const auto& row : group) shown.insert(row.begin(), row.end());
  }
  for (const ActiveLinkExecuteBox& box : ActiveLinkExecuteBoxes()) {
    EXPECT_EQ(shown.count(box.id), box.hidden ? 0u : 1u) << box.caption;
  }
  EXPECT_EQ(ActiveLinkBoxCaption(ids::kAlHoverOnLabel), "Hover On Label");
}

TEST(ActiveLinkGeneralPage, IntervalFromProperty60021) {
  auto properties = [](std::optional<std::int32_t> seconds) {
    arapi::ARPropList list;
    // Another property comes first, so the interval has to be found by its id and not by its
    // position.
    list.props.push_back({20, arapi::ARValueStruct::Char("label")});
    if (seconds) list.props.push_back({60021, arapi::ARValueStruct::Integer(*seconds)});
    return list;
  };
  struct Case {
    std::optional<std::int32_t> seconds;
    const char* expected;
  };
  // A missing property, 0, and a number that is not among the choices, such as 45, all select
  // NONE.
  const Case cases[] = {{std::nullopt, "NONE"}, {0, "NONE"},    {3, "3"},
                        {45, "NONE"},           {7200, "7200"}, {1800, "1800"}};
  for (const Case& c : cases) {
    EXPECT_EQ(IntervalChoices()[IntervalChoiceIndex(properties(c.seconds))].text, c.expected);
  }
  EXPECT_EQ(IntervalChoices().size(), 12u);
}

TEST(ActiveLinkGeneralPage, FieldNameStatementDoublesQuotes) {
  EXPECT_EQ(FieldNameStatement("HD:It's", 536870913),
            "SELECT a.fieldName FROM field a, arschema b WHERE a.schemaId = b.schemaId AND "
            "b.name = 'HD:It''s' AND a.fieldId = 536870913");
}

TEST(ActiveLinkGeneralPage, ActionNames) {
  EXPECT_EQ(GetActionName(1), "Run Macro");
  EXPECT_EQ(GetActionName(15), "Go To Guide Label");
  EXPECT_EQ(GetActionName(18), "Service");
  EXPECT_EQ(GetActionName(0), "");
  EXPECT_EQ(GetActionName(19), "");
}

}  // namespace
}  // namespace veltrane
