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
};

TEST_F(NotificationLoadersTest, EveryTypeRunsBothPassesOnTheServer) {
  for (const char* type : {"Alert", "Email", "User Default", "Cross Reference", "Other"}) {
    FillEarlierRow();
    const LoadOutcome outcome = LoadNotifications(Target(), "Notification Type", type);
    EXPECT_TRUE(outcome.end == LoadEnd::Listed || outcome.end == LoadEnd::NoRows) << type;
    EXPECT_TRUE(ui.statusLists.empty()) << type;
    EXPECT_TRUE(ui.messages.empty()) << type;
  }
  FillEarlierRow();
  EXPECT_EQ(LoadNotifications(Target(), "Notification Type", "alert").end, LoadEnd::Refused);
  EXPECT_EQ(list.RowCount(), 1);
}

TEST_F(NotificationLoadersTest, AFailingSearchSaysSoAndKeepsTheList) {
  FillEarlierRow();
  LoaderTarget target = Target();
  target.control = testing::UserControl("demo");
  EXPECT_EQ(LoadNotificationsByText(target, "x").end, LoadEnd::Failed);
  EXPECT_EQ(list.RowCount(), 1);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text.rfind("The search of Notifications failed", 0), 0u);
}

TEST(NotificationStatementsTest, MechanismsByTheirCell) {
  const std::pair<const char*, const char*> cases[] = {
      {"1", "Alert"}, {"2", "Email"}, {"3", "User Default"}, {"99", "Cross Reference"},
      {"4", "Other"}, {"", "Other"},  {"01", "Other"}};
  for (const auto& [cell, name] : cases) EXPECT_EQ(MechanismName(cell), name) << cell;
  const auto other = NotificationsOfTypeStatements("Other");
  ASSERT_TRUE(other.has_value());
  EXPECT_NE(other->escalations.find("a.mechanism != 1 AND a.mechanism != 2 AND a.mechanism != 3 "
                                    "AND a.mechanism != 99 AND d.schemaId = c.schemaId %s"),
            std::string::npos);
  EXPECT_NE(NotificationsOfTypeStatements("Cross Reference")->filters.find("a.mechanism = 99 AND"),
            std::string::npos);
  EXPECT_FALSE(NotificationsOfTypeStatements("Sms").has_value());
}

}  // namespace
}  // namespace veltrane
