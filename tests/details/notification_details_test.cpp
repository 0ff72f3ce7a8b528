/*
 * Checks how LoadNotificationDetails finds one Notify action in a filter or an escalation. The
 * kind "Escalation" reads an escalation and other kinds read a filter; the index counts If actions
 * from 0 and Else actions from 1000. Where the index leads to no Notify action the text is empty,
 * but the object's history is still filled. An object that does not exist under the kind gives no
 * value.
 */
#include "details/notification_details.h"

#include <gtest/gtest.h>

#include "support/demo_server_suite.h"
#include "support/test_server.h"

namespace veltrane {
namespace {

using testing::AdministratorControl;

class NotificationDetailsTest : public testing::DemoServerSuite {
 protected:
  static std::optional<NotificationDetails> Load(const std::string& name, const std::string& kind,
                                                 int actionIndex) {
    return LoadNotificationDetails(AdministratorControl("demo"), name, kind, actionIndex);
  }
};

TEST_F(NotificationDetailsTest, TheNotifyActionOfTheIndex) {
  const struct {
    const char* name;
    const char* kind;
    int index;
    const char* text;
  } cases[] = {
      {"HD:Incident Notify Assignee", "Filter", 0,
       "Incident $Request ID$ ($Short Description$) is now yours."},
      {"HD:Incident Notify Assignee", "Filter", 1000, ""},  // a Message action
      {"HD:Incident Notify Assignee", "Filter", 1, ""},     // past the end of the If actions
      {"HD:Incident Notify Assignee", "Filter", 1001, ""},  // past the end of the Else actions
      {"HD:Incident Notify Assignee", "Active Link", 0,     // any kind but "Escalation": a filter
       "Incident $Request ID$ ($Short Description$) is now yours."},
      {"HD:Close Resolved Tasks", "Escalation", 1,
       "The task $Request ID$ was closed with its incident."},
      {"HD:Close Resolved Tasks", "Escalation", 0, ""},  // a Set Fields action
  };
  for (const auto& c : cases) {
    const std::optional<NotificationDetails> details = Load(c.name, c.kind, c.index);
    // Stops the test before the dereferences below, which need a filled optional.
    ASSERT_TRUE(details.has_value()) << c.name << " " << c.index;
    EXPECT_EQ(details->text, c.text) << c.name << " " << c.index;
    // Holds for the rows with empty text too: the owner belongs to the object, not to the action.
    EXPECT_EQ(details->history.owner, "Demo") << c.name;
    EXPECT_TRUE(details->getStatus.empty()) << c.name;
  }
  EXPECT_EQ(Load("HD:Close Resolved Tasks", "Escalation", 1)->help,
            "Closes the tasks of resolved incidents once a day.");
}

TEST_F(NotificationDetailsTest, AMissingObjectIsNoNotification) {
  EXPECT_FALSE(Load("HD:Close Resolved Tasks", "Filter", 1).has_value());  // an escalation
  // The name exists, but as a filter; a name is looked up within the kind asked for.
  EXPECT_FALSE(Load("HD:Incident Notify Assignee", "Escalation", 0).has_value());
  EXPECT_FALSE(Load("HD:No Such Filter", "Filter", 0).has_value());
}

}  // namespace
}  // namespace veltrane
