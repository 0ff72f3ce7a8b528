/*
 * Checks how filters and escalations are loaded into details with the same pages, and how an
 * operation mask turns into check box states. The mask and the action names are tested as plain
 * functions, while the loads run against the demo server. As with fields, an object that is not
 * there gives no value, but a server that cannot answer gives a value whose getStatus says why.
 */
#include "details/filter_details.h"

#include <gtest/gtest.h>

#include "resources/ids.h"
#include "support/demo_server_suite.h"
#include "support/scripted_ui.h"

namespace veltrane {
namespace {

using testing::AdministratorControl;

// Keeps the ids whose box is on, in the order given, so comparing the result checks the order of
// the states too. For example, {5, on}, {6, off}, {7, on} gives {5, 7}.
std::vector<int> Checked(const std::vector<std::pair<int, bool>>& states) {
  std::vector<int> checked;
  for (auto [id, on] : states) {
    if (on) checked.push_back(id);
  }
  return checked;
}

// The expected lists fit the weights 64, 16, 8, 4, 2 and 1, each taken off when the rest is at
// least that large. For 33, 64 is too big, then 33-16=17, 17-8=9, 9-4=5, 5-2=3 and 3-1=2, so five
// boxes are checked. A bit test would see just 32 and 1 in that mask, so replacing the subtraction
// with one changes the result.
TEST(FilterDetailsBoxes, TheOperationMaskChecksTheBoxesBySubtraction) {
  using namespace ids;
  struct Case {
    std::uint32_t mask;
    std::vector<int> checked;  // in the order the mask is tested
  };
  const Case cases[] = {
      {7, {kFilterSubmit, kFilterModify, kFilterGetEntry}},
      {64, {kFilterService}},
      {33, {kFilterMerge, kFilterDelete, kFilterSubmit, kFilterModify, kFilterGetEntry}},
      {0, {}},
      {1, {kFilterGetEntry}},
      {10, {kFilterDelete, kFilterModify}},
      {95,
       {kFilterService, kFilterMerge, kFilterDelete, kFilterSubmit, kFilterModify,
        kFilterGetEntry}},
  };
  for (const Case& c : cases) {
    const auto states = FilterExecuteOnBoxStates(c.mask);
    // Boxes that are off are reported as well, so mask 0 still gives six states.
    EXPECT_EQ(states.size(), 6u);
    EXPECT_EQ(Checked(states), c.checked) << c.mask;
  }
  EXPECT_EQ(FilterExecuteOnCaption(kFilterGetEntry), "Get Entry");
  // The layout has its own order: it starts with Submit, whereas the mask is tested from Service
  // downwards.
  EXPECT_EQ(FilterExecuteOnLayout().front(), kFilterSubmit);
}

TEST(FilterDetailsNames, ActionNames) {
  EXPECT_EQ(GetFilterActionName(1), "Notify");
  EXPECT_EQ(GetFilterActionName(3), "Log to File");
  EXPECT_EQ(GetFilterActionName(12), "Service");
  // Numbers just past either end of the known actions give an empty name, not an error.
  EXPECT_EQ(GetFilterActionName(13), "");
  EXPECT_EQ(GetFilterActionName(0), "");
}

class FilterDetailsTest : public testing::DemoServerSuite {
 protected:
  testing::ScriptedUi m_ui;
  ScopedUi m_installed{m_ui};
};

TEST_F(FilterDetailsTest, AFilterWithItsPages) {
  const auto details =
      LoadFilterDetails(AdministratorControl("demo"), "HD:Incident Notify Assignee");
  ASSERT_TRUE(details.has_value());
  EXPECT_TRUE(details->getStatus.empty());
  EXPECT_TRUE(details->general.enabled);
  EXPECT_EQ(details->general.order, "300");
  EXPECT_EQ(details->general.forms, std::vector<std::string>{"HD Incident"});
  EXPECT_EQ(Checked(details->general.boxes), std::vector<int>{ids::kFilterModify});
  EXPECT_FALSE(details->general.runIf.empty());
  EXPECT_EQ(details->ifActions, std::vector<std::string>{"Notify"});
  EXPECT_FALSE(details->elseActions.empty());
  EXPECT_EQ(details->help, "Alerts the new assignee of an incident.");
  EXPECT_EQ(details->history.lastChangedBy, "Demo");

  const auto both = LoadFilterDetails(AdministratorControl("demo"), "HD:Stamp Both Forms");
  ASSERT_TRUE(both.has_value());
  EXPECT_EQ(both->general.forms, (std::vector<std::string>{"HD Incident", "HD Task"}));
  const auto old = LoadFilterDetails(AdministratorControl("demo"), "HD:Incident Old Rule");
  ASSERT_TRUE(old.has_value());
  EXPECT_FALSE(old->general.enabled);
}

TEST_F(FilterDetailsTest, AnEscalationWithItsPages) {
  const auto details = LoadEscalationDetails(AdministratorControl("demo"), "HD:Escalate Overdue");
  ASSERT_TRUE(details.has_value());
  EXPECT_TRUE(details->general.enabled);
  // An escalation has neither an execution order nor operation boxes, so these parts of the shared
  // general page stay empty.
  EXPECT_TRUE(details->general.order.empty());
  EXPECT_TRUE(details->general.boxes.empty());
  EXPECT_EQ(details->general.forms, std::vector<std::string>{"HD Incident"});
  EXPECT_FALSE(details->general.runIf.empty());
  EXPECT_EQ(details->ifActions, (std::vector<std::string>{"Set Fields", "Notify"}));
  EXPECT_EQ(details->elseActions, std::vector<std::string>{"Log to File"});
  EXPECT_NE(details->history.diary.find("Every hour instead of every day."), std::string::npos);

  const auto review = LoadEscalationDetails(AdministratorControl("demo"), "HD:O'Brien's Review");
  ASSERT_TRUE(review.has_value());
  EXPECT_TRUE(review->elseActions.empty());
  EXPECT_EQ(review->general.forms, (std::vector<std::string>{"HD Incident", "HD Task"}));
}

TEST_F(FilterDetailsTest, MissingObjectsAndFailures) {
  // This name exists, but as the escalation loaded above, so the filter lookup must not find it.
  EXPECT_FALSE(LoadFilterDetails(AdministratorControl("demo"), "HD:Escalate Overdue").has_value());
  EXPECT_FALSE(LoadEscalationDetails(AdministratorControl("demo"), "HD:Incident Goto").has_value());
  const auto elsewhere = LoadFilterDetails(AdministratorControl("nowhere"), "HD:Incident Goto");
  ASSERT_TRUE(elsewhere.has_value());
  EXPECT_FALSE(elsewhere->getStatus.empty());
}

}  // namespace
}  // namespace veltrane
