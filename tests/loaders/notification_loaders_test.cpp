/*
 * Runs the notification searches on the demo server, where each load makes one pass over filters
 * and one over escalations. The rows of both passes end up in a single list sorted by kind, and
 * the item data of a row holds the index of its notify action. An unknown type is refused with the
 * list untouched, while a failed search empties it and reports one message. The last test checks
 * the mechanism names and statement texts without a server.
 */
#include "loaders/notification_loaders.h"

#include <gtest/gtest.h>

#include "loaders/notification_statements.h"
#include "support/loader_fixture.h"

namespace veltrane {
namespace {

using testing::DemoLoaderTest;

class NotificationLoadersTest : public DemoLoaderTest {
 protected:
  NotificationLoadersTest() { objectType = ObjectType::Notifications; }

  // The row of the workflow object and action index; -1 when there is none.
  int RowOf(const std::string& workflowName, int actionIndex) const {
    // The name alone is not enough to find a row, since the index tells the notify actions of one
    // workflow object apart.
    for (int row = 0; row < list.RowCount(); ++row) {
      if (list.CellText(row, NotificationListColumn::WorkflowName) == workflowName &&
          list.ItemData(row) == actionIndex) {
        return row;
      }
    }
    return -1;
  }
};

TEST_F(NotificationLoadersTest, AllListsTheNotifyActionsOfFiltersAndEscalations) {
  EXPECT_EQ(LoadNotifications(Target(), "All", "").end, LoadEnd::Listed);
  const int filter = RowOf("HD:Incident Notify Assignee", 0);
  ASSERT_GE(filter, 0);
  EXPECT_EQ(list.RowCells(filter),
            (std::vector<std::string>{
                "Filter", "HD:Incident Notify Assignee", "Yes", "HD Incident", "Alert",
                "$Assigned To$", "Incident $Request ID$ ($Short Description$) is now yours."}));
  const int escalation = RowOf("HD:Close Resolved Tasks", 1);  // after a Set Fields action
  ASSERT_GE(escalation, 0);
  EXPECT_EQ(list.RowCells(escalation),
            (std::vector<std::string>{"Escalation", "HD:Close Resolved Tasks", "Yes", "HD Task",
                                      "Cross Reference", "",
                                      "The task $Request ID$ was closed with its incident."}));
  EXPECT_EQ(list.CellText(RowOf("HD:Customer Inactive", 1), NotificationListColumn::Enabled), "No");
  // Else actions count from 1000, so this would be the first one. It must not appear here, because
  // only notify actions belong in this list.
  EXPECT_EQ(RowOf("HD:Incident Notify Assignee", 1000), -1);  // the Else action is a message
  // Each pass has its own progress, filters first. The list itself is sorted afterwards and puts
  // Escalation before Filter.
  ASSERT_EQ(ui.progresses.size(), 2u);
  EXPECT_EQ(ui.progresses.front().texts.front(), "Searching Filters for Notifications.....");
  EXPECT_EQ(ui.progresses.back().texts.front(), "Searching Escalations for Notifications.....");

  LoadNotificationsByText(Target(), "OVERDUE");
  ASSERT_EQ(list.RowCount(), 1);
  EXPECT_EQ(list.CellText(0, NotificationListColumn::WorkflowName), "HD:Escalate Overdue");
  LoadNotifications(Target(), "Notification Type", "User Default");
  ASSERT_EQ(list.RowCount(), 2);
  // Sorted by the kind: escalations first.
  EXPECT_EQ(list.RowCells(0)[NotificationListColumn::WorkflowName], "HD:Weekday Morning Check");
  EXPECT_EQ(list.RowCells(1)[NotificationListColumn::WorkflowName], "HD:Incident Notify Default");
}

TEST_F(NotificationLoadersTest, EveryTypeRunsBothPassesOnTheServer) {
  for (const char* type : {"Alert", "Email", "User Default", "Cross Reference", "Other"}) {
    FillEarlierRow();
    const LoadOutcome outcome = LoadNotifications(Target(), "Notification Type", type);
    // The demo data need not hold every type, so an empty result is fine. What counts is that the
    // server accepts both statements of each type without an error.
    EXPECT_TRUE(outcome.end == LoadEnd::Listed || outcome.end == LoadEnd::NoRows) << type;
    EXPECT_TRUE(ui.statusLists.empty()) << type;
    EXPECT_TRUE(ui.messages.empty()) << type;
  }
  FillEarlierRow();
  // Type names are case-sensitive. The refusal comes before the list is cleared, so the earlier
  // row remains.
  EXPECT_EQ(LoadNotifications(Target(), "Notification Type", "alert").end, LoadEnd::Refused);
  EXPECT_EQ(list.RowCount(), 1);
}

TEST_F(NotificationLoadersTest, AFailingSearchSaysSoAndEmptiesTheList) {
  FillEarlierRow();
  LoaderTarget target = Target();
  target.control = testing::UserControl("demo");
  EXPECT_EQ(LoadNotificationsByText(target, "x").end, LoadEnd::Failed);
  EXPECT_EQ(list.RowCount(), 0);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text.rfind("The search of Notifications failed", 0), 0u);
}

TEST(NotificationStatementsTest, MechanismsByTheirCell) {
  const std::pair<const char*, const char*> cases[] = {
      {"1", "Alert"}, {"2", "Email"}, {"3", "User Default"}, {"99", "Cross Reference"},
      {"4", "Other"}, {"", "Other"},  {"01", "Other"}};
  // The cell is compared as text, not as a number, which is why "01" is not an Alert. An empty
  // cell also falls under Other.
  for (const auto& [cell, name] : cases) EXPECT_EQ(MechanismName(cell), name) << cell;
  const auto other = NotificationsOfTypeStatements("Other");
  ASSERT_TRUE(other.has_value());
  // Other is defined by excluding the four named mechanisms. A mechanism that gets a name of its
  // own must be excluded here too, or its notifications would be found under both types. The %s is
  // still unfilled at this point.
  EXPECT_NE(other->escalations.find("a.mechanism != 1 AND a.mechanism != 2 AND a.mechanism != 3 "
                                    "AND a.mechanism != 99 AND d.schemaId = c.schemaId %s"),
            std::string::npos);
  EXPECT_NE(NotificationsOfTypeStatements("Cross Reference")->filters.find("a.mechanism = 99 AND"),
            std::string::npos);
  // An unknown type has no statements at all, unlike an unknown message type, which gets a code
  // that matches nothing. Callers must test the result before using it.
  EXPECT_FALSE(NotificationsOfTypeStatements("Sms").has_value());
}

}  // namespace
}  // namespace veltrane
