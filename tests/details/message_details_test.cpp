/*
 * Checks how LoadMessageDetails picks one message action out of an active link or a filter and
 * turns it into the values of a details page. The kind decides which object is read and which
 * types are offered; the index decides the action, with If actions counted from 0 and Else actions
 * from 1000. An index that leads to no message action still gives a value with empty text, while a
 * missing object gives none. MessageTypeChoice maps a type code to a position in the offered list.
 */
#include "details/message_details.h"

#include <gtest/gtest.h>

#include "support/demo_server_suite.h"
#include "support/test_server.h"

namespace veltrane {
namespace {

using testing::AdministratorControl;

class MessageDetailsTest : public testing::DemoServerSuite {
 protected:
  // A missing object fails the test here and gives default details, so callers can read fields
  // without a check of their own. EXPECT is used because ASSERT cannot return from a function that
  // has a result.
  static MessageDetails Load(const std::string& name, int actionIndex,
                             const std::string& kind = "Active Link") {
    auto details = LoadMessageDetails(AdministratorControl("demo"), name, kind, actionIndex);
    EXPECT_TRUE(details.has_value()) << name;
    return details.value_or(MessageDetails{});
  }
};

TEST_F(MessageDetailsTest, TheMessageActionOfTheIndex) {
  MessageDetails details = Load("HD:Incident Require Priority", 0);
  EXPECT_EQ(details.text, "Please choose a priority.");
  EXPECT_EQ(details.number, "10001");
  EXPECT_EQ(details.typeChoices, (std::vector<std::string>{"Note", "Warning", "Error", "Prompt",
                                                           "Accessible", "Tooltip"}));
  // Positions count from 0, so 2 is Error, the third of typeChoices.
  EXPECT_EQ(details.typeChoice, 2);
  EXPECT_TRUE(details.showPromptBar);
  EXPECT_FALSE(details.promptBar);

  details = Load("HD:Incident Escalate", 1);
  // Index 1 is the second If action of the link, not the first one again.
  EXPECT_EQ(details.text, "The managers have been told.");
  EXPECT_TRUE(details.promptBar);
  EXPECT_EQ(details.help, "The Escalate Now button: raises the priority and tells the managers.");

  EXPECT_EQ(Load("HD:Incident Hover Label", 0).typeChoice, 5);  // Tooltip: the sixth entry
}

TEST_F(MessageDetailsTest, ElseActionsCountFromOneThousand) {
  // 1001 is the second Else action: 1001 - 1000 = 1.
  EXPECT_EQ(Load("HD:Incident Closed Read Only", 1001).text, "The resolution can be edited.");
  // The first If action of the same index is another action: nothing of it is shown.
  for (int index : {1, 1000, 7, 1007, -1}) {
    const MessageDetails other = Load("HD:Incident Closed Read Only", index);
    EXPECT_EQ(other.text, "") << index;
    EXPECT_EQ(other.number, "") << index;
    // 0 is also the position of a real Note, so typeChoice alone cannot tell a Note from an empty
    // result; the empty number and text do.
    EXPECT_EQ(other.typeChoice, 0) << index;  // "Note"
  }
}

TEST_F(MessageDetailsTest, AMissingActiveLinkIsNoMessage) {
  EXPECT_FALSE(LoadMessageDetails(AdministratorControl("demo"), "HD:No Such Link", "Active Link", 0)
                   .has_value());
}

// A filter's messages have the three filter types, no prompt bar, and the filter's pages.
TEST_F(MessageDetailsTest, FilterMessages) {
  MessageDetails details = Load("HD:Customer Check Email", 0, "Filter");
  EXPECT_EQ(details.text, "The email address of a customer must hold an '@'.");
  EXPECT_EQ(details.number, "10101");
  EXPECT_EQ(details.typeChoices, (std::vector<std::string>{"Note", "Warning", "Error"}));
  EXPECT_EQ(details.typeChoice, 2);
  EXPECT_FALSE(details.showPromptBar);
  EXPECT_EQ(details.help, "Refuses a customer whose email address cannot be right.");
  EXPECT_EQ(details.history.owner, "Demo");
  EXPECT_TRUE(details.getStatus.empty());

  EXPECT_EQ(Load("HD:Incident Warn Due", 0, "Filter").typeChoice, 1);  // Warning
  // Any kind but "Active Link" reads a filter.
  EXPECT_EQ(Load("HD:Incident Warn Due", 0, "filter").number, "10102");

  // The If action is a Notify action; the Else action 1000 is the message.
  details = Load("HD:Incident Notify Assignee", 0, "Filter");
  // The object is found, so Load passes; it is the kind of action that leaves the message values
  // empty.
  EXPECT_EQ(details.text, "");
  EXPECT_EQ(details.typeChoice, 0);
  details = Load("HD:Incident Notify Assignee", 1000, "Filter");
  EXPECT_EQ(details.text, "The incident keeps its assignee.");
  EXPECT_EQ(details.number, "10110");
  EXPECT_EQ(details.typeChoice, 0);                                           // Note
  EXPECT_EQ(Load("HD:Incident Notify Assignee", 1001, "Filter").number, "");  // past the end
}

TEST_F(MessageDetailsTest, AMissingFilterIsNoMessage) {
  // An active link's name is no filter's, and a filter's no active link's.
  EXPECT_FALSE(
      LoadMessageDetails(AdministratorControl("demo"), "HD:Incident Require Priority", "Filter", 0)
          .has_value());
  EXPECT_FALSE(LoadMessageDetails(AdministratorControl("demo"), "HD:Incident Notify Assignee",
                                  "Active Link", 0)
                   .has_value());
}

TEST(MessageTypeChoiceTest, ByCodeAmongTheKindsEntries) {
  // Code 5 is entry 3 (Prompt) of an active link's six types, but -1 for a filter, whose list ends
  // after Error. A code with no entry, such as 3, gives -1 for both kinds.
  const struct {
    std::uint32_t code;
    int activeLink;
    int filter;
  } cases[] = {{0, 0, 0},  {1, 1, 1},  {2, 2, 2},   {5, 3, -1},
               {6, 4, -1}, {7, 5, -1}, {3, -1, -1}, {100, -1, -1}};
  for (const auto& c : cases) {
    EXPECT_EQ(MessageTypeChoice(c.code, true), c.activeLink) << c.code;
    EXPECT_EQ(MessageTypeChoice(c.code, false), c.filter) << c.code;
  }
  EXPECT_EQ(MessageTypeChoices(false), (std::vector<std::string>{"Note", "Warning", "Error"}));
}

}  // namespace
}  // namespace veltrane
