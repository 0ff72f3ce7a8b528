/*
 * Loads active links from a demo server and checks the details gathered for their window: general
 * settings, action names, permissions, help text and change history. The loader has two ways to
 * come back without a definition: no result when the link does not exist, and a result carrying
 * the server's messages when the request fails. Most tests read links of the shared "demo" server,
 * while the last one imports its own definitions into a separate server.
 */
#include "details/active_link_details.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "arapi/ar_operations.h"
#include "resources/ids.h"
#include "support/demo_server_suite.h"
#include "support/scripted_ui.h"

namespace veltrane {
namespace {

using testing::AdministratorControl;

class ActiveLinkDetailsTest : public testing::DemoServerSuite {
 protected:
  // Loads from the "demo" server. A missing link is reported as a failure but does not stop the
  // test, so an empty ActiveLinkDetails takes its place and the caller's checks can still run.
  // Tests that expect no result, or need another server, call LoadActiveLinkDetails directly.
  static ActiveLinkDetails Load(const std::string& name) {
    auto details = LoadActiveLinkDetails(AdministratorControl("demo"), name);
    EXPECT_TRUE(details.has_value()) << name;
    return details.value_or(ActiveLinkDetails{});
  }

  // Returns the ids of the boxes that are on, in the order the general page data lists them. The
  // comparisons with vectors therefore depend on that order as soon as two boxes are on.
  static std::vector<int> CheckedBoxes(const ActiveLinkGeneral& general) {
    std::vector<int> checked;
    for (auto [id, on] : general.boxes) {
      if (on) checked.push_back(id);
    }
    return checked;
  }

  testing::ScriptedUi m_ui;
  // Must stay below m_ui: it refers to that object, and members are built in order of declaration
  // and destroyed in reverse.
  ScopedUi m_installed{m_ui};
};

TEST_F(ActiveLinkDetailsTest, GeneralActionsAndHelpOfTheDefinition) {
  const ActiveLinkDetails details = Load("HD:Incident Closed Read Only");
  EXPECT_TRUE(details.general.enabled);
  EXPECT_EQ(details.general.order, "10");
  EXPECT_EQ(details.general.forms, std::vector<std::string>{"HD Incident"});
  // Just this one box may be on; a further one would make the vector longer and fail the
  // comparison.
  EXPECT_EQ(CheckedBoxes(details.general), std::vector<int>{ids::kAlDisplay});
  EXPECT_EQ(details.general.runIf, "'Status' = \"Closed\"");
  EXPECT_EQ(details.general.interval, 0u);
  EXPECT_EQ(details.general.controlField, "");
  EXPECT_EQ(details.ifActions, std::vector<std::string>{"Change Field"});
  EXPECT_EQ(details.elseActions, (std::vector<std::string>{"Change Field", "Message"}));
  EXPECT_EQ(details.help, "A closed incident keeps its resolution.");
  EXPECT_EQ(details.history.owner, "Demo");
  EXPECT_EQ(details.history.lastChangedBy, "Demo");
  EXPECT_EQ(details.history.lastChangedTime, "2023/11/17 06:41:40 AM");
  EXPECT_EQ(details.history.diary, "");
}

TEST_F(ActiveLinkDetailsTest, ControlFieldIntervalAndTwoForms) {
  const ActiveLinkDetails escalate = Load("HD:Incident Escalate");
  EXPECT_EQ(escalate.general.controlField, "Escalate");
  EXPECT_EQ(CheckedBoxes(escalate.general), std::vector<int>{ids::kAlButtonMenuItem});
  EXPECT_EQ(escalate.ifActions, (std::vector<std::string>{"Push Fields", "Message"}));
  EXPECT_TRUE(escalate.elseActions.empty());

  // The interval is kept as the position of a choice, not as seconds, so 7 goes with the choice of
  // 300 seconds.
  EXPECT_EQ(Load("HD:Incident Poll").general.interval, 7u);  // "300"
  EXPECT_EQ(Load("HD:Incident Both Forms").general.forms,
            (std::vector<std::string>{"HD Incident", "HD Task"}));
  EXPECT_FALSE(Load("HD:Incident Old Check").general.enabled);
  // A focus field the form no longer has shows no name.
  EXPECT_EQ(Load("HD:Incident Old Focus Field").general.focusField, "");
}

TEST_F(ActiveLinkDetailsTest, PermissionsAndChangeDiary) {
  const ActiveLinkDetails details = Load("HD:Incident Set Defaults");
  EXPECT_EQ(details.permissions.columns, (std::vector<std::string>{"Name", "ID", "Type"}));
  // Stops the test here if there are no rows, since back() on an empty vector is undefined.
  ASSERT_FALSE(details.permissions.rows.empty());
  EXPECT_EQ(details.permissions.rows.back(),
            (std::vector<std::string>{"Help Desk Staff", "1000", "Change"}));
  // An entry is a line with time and user, then its text indented by three spaces, then a blank
  // line. The older entry comes first; the second is two hours later and so already bears the next
  // day's date.
  EXPECT_EQ(details.history.diary,
            "2023/11/14 10:13:20 PM           Demo\n   Created.\n\n"
            "2023/11/15 12:13:20 AM           Support\n   Reviewed by the support team.\n\n");
}

TEST_F(ActiveLinkDetailsTest, MissingActiveLinkGivesNothing) {
  EXPECT_FALSE(LoadActiveLinkDetails(AdministratorControl("demo"), "HD:No Such Link").has_value());
}

TEST_F(ActiveLinkDetailsTest, FailedGetKeepsTheServersMessages) {
  // A failed request is not the same as a missing link: the result is there, its general data is
  // empty, and getStatus tells the window what went wrong.
  const auto details = LoadActiveLinkDetails(AdministratorControl("nowhere"), "HD:Incident Poll");
  ASSERT_TRUE(details.has_value());
  ASSERT_FALSE(details->getStatus.empty());
  EXPECT_EQ(details->getStatus.statusList.front().messageNum, 90);
  EXPECT_TRUE(details->general.forms.empty());
  // A successful load leaves the status list empty, so a non-empty list can be read as a failure.
  EXPECT_TRUE(Load("HD:Incident Poll").getStatus.empty());
}

// A form name with a quote and a qualification far longer than a fixed command buffer still
// give the server's text.
TEST_F(ActiveLinkDetailsTest, RunIfOfAQuotedFormAndALongQualification) {
  // The first comparison has 25 characters and the 199 added ones have 29 to 31 each, which makes
  // 6086 in all.
  std::string qualification = "'Short Description' = \"0\"";
  for (int i = 1; i < 200; ++i)
    qualification += " OR 'Short Description' = \"" + std::to_string(i) + "\"";
  // The form stands before the link that names it, and it defines the field Short Description that
  // the qualification compares.
  const std::string text =
      "begin form\n  name : It's 100% Form\n  type : 1\n  default view : Main\n"
      "  begin view\n    id : 536870912\n    name : Main\n  end\n"
      "  begin field\n    id : 8\n    name : Short Description\n    entry mode : 1\n"
      "    begin limit\n      data type : 4\n    end\n  end\nend\n"
      "begin active link\n  name : Quoted\n  order : 1\n  form : It's 100% Form\n"
      "  execute mask : 4\n  run if : " +
      qualification +
      "\n"
      "  begin action\n    type : 12\n  end\nend\n";
  // A server of its own keeps the imported form and link out of "demo", which the other tests
  // read.
  testing::SharedDemoServer::Servers().CreateServer("quotes");
  arapi::ARControlStruct control = AdministratorControl("quotes");
  arapi::ARStatusList status;
  ASSERT_EQ(arapi::ARImport(&control, text, &status), arapi::AR_RETURN_OK)
      << (status.empty() ? "" : status.statusList.front().appendedText.value_or(""));
  const auto details = LoadActiveLinkDetails(control, "Quoted");
  ASSERT_TRUE(details.has_value());
  EXPECT_EQ(details->general.forms, std::vector<std::string>{"It's 100% Form"});
  // Guards the test itself: if the text were shortened, the comparison below would no longer prove
  // that long qualifications survive.
  EXPECT_GT(qualification.size(), 5000u);
  EXPECT_EQ(details->general.runIf, qualification);
}

}  // namespace
}  // namespace veltrane
