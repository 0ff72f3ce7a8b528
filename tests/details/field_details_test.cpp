/*
 * Loads single fields through LoadFieldDetails, from the demo server and from a server filled out
 * of a small definition text, and checks the permissions, history, help and submit flag that come
 * back. Two outcomes are kept apart: no value when the form lacks the field, and a value with a
 * filled getStatus when the lookup fails in another way. The field key arrives as text, so its
 * conversion to an id is also tested alone, without a server.
 */
#include "details/field_details.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "arserver/definition_text.h"
#include "common/texts/time_texts.h"
#include "support/demo_server_suite.h"
#include "support/scripted_ui.h"

namespace veltrane {
namespace {

using testing::AdministratorControl;

// Apart from id and name, fields 8 and 9 differ in create mode alone, 1 against 2, so a different
// anyUserSubmit must come from that mode.
constexpr const char* kModes = R"(# Veltrane definition text 1
begin form
  name : Modes
  begin field
    id : 1
    name : Request ID
    entry mode : 3
  end
  begin field
    id : 8
    name : Anyone
    create mode : 1
  end
  begin field
    id : 9
    name : Protected
    create mode : 2
  end
end
)";

class FieldDetailsTest : public testing::DemoServerSuite {
 protected:
  testing::ScriptedUi m_ui;
  // Members are built in declaration order and destroyed in reverse, so m_ui exists before
  // m_installed takes it and outlives it.
  ScopedUi m_installed{m_ui};
};

TEST_F(FieldDetailsTest, PermissionsHistoryAndHelpOfTheField) {
  auto details = LoadFieldDetails(AdministratorControl("demo"), "HD Incident", "8");
  ASSERT_TRUE(details.has_value());
  EXPECT_TRUE(details->getStatus.empty());
  EXPECT_EQ(details->history.owner, "Demo");
  EXPECT_EQ(details->history.lastChangedBy, "Demo");
  EXPECT_EQ(details->history.lastChangedTime, FormatTimestamp(false, 1700000000));
  EXPECT_NE(details->history.diary.find("   Label changed to Summary.\n"), std::string::npos);
  EXPECT_EQ(details->help, "One line that says what the incident is about.");
  EXPECT_EQ(details->permissions.columns,
            (std::vector<std::string>{"Name", "ID", "Type", "Permission"}));

  details = LoadFieldDetails(AdministratorControl("demo"), "HD Incident", "7");
  ASSERT_TRUE(details.has_value());
  // Asserted rather than expected, because the lines below index both rows.
  ASSERT_EQ(details->permissions.rows.size(), 2u);
  EXPECT_EQ(details->permissions.rows[0][3], "View");
  EXPECT_EQ(details->permissions.rows[1][0], "Help Desk Staff");
  EXPECT_EQ(details->permissions.rows[1][1], "1000");
  EXPECT_EQ(details->permissions.rows[1][3], "Change");
}

TEST_F(FieldDetailsTest, CreateModeOneAllowsAnyUserToSubmit) {
  auto& servers = testing::SharedDemoServer::Servers();
  // Deleting the server's file before CreateServer keeps definitions of an earlier run out of the
  // import.
  std::filesystem::remove(servers.ServerFile("modes"));
  auto store = servers.CreateServer("modes");
  arapi::ARStatusList status;
  ASSERT_TRUE(arserver::ImportDefinitionText(store->Db(), kModes, &status));
  EXPECT_TRUE(LoadFieldDetails(AdministratorControl("modes"), "Modes", "8")->anyUserSubmit);
  EXPECT_FALSE(LoadFieldDetails(AdministratorControl("modes"), "Modes", "9")->anyUserSubmit);
}

TEST_F(FieldDetailsTest, AMissingFieldIsNoField) {
  // A key without leading digits asks for field 0, which no form has.
  EXPECT_FALSE(LoadFieldDetails(AdministratorControl("demo"), "HD Incident", "abc").has_value());
  // "99" is a readable number, yet it ends like "abc": the form has no field with that id.
  EXPECT_FALSE(LoadFieldDetails(AdministratorControl("demo"), "HD Incident", "99").has_value());
  // Another failure opens the window with what came back, and says why.
  auto details = LoadFieldDetails(AdministratorControl("demo"), "No Such Form", "8");
  ASSERT_TRUE(details.has_value());
  EXPECT_FALSE(details->getStatus.empty());
  EXPECT_TRUE(details->permissions.rows.empty());
}

TEST(FieldIdFromTextTest, LeadingDigitsAfterBlanksAndASign) {
  // Zero is the answer for no digits, for a minus sign and for a number too large for 32 bits.
  // 4294967295 is the largest id that still fits, while 99999999999 gives 0 instead of wrapping
  // round.
  const std::pair<const char*, std::uint32_t> cases[] = {{"8", 8},
                                                         {"  536870913", 536870913},
                                                         {"+12", 12},
                                                         {"12abc", 12},
                                                         {"abc", 0},
                                                         {"", 0},
                                                         {"-5", 0},
                                                         {"99999999999", 0},
                                                         {"4294967295", 4294967295u}};
  for (const auto& [text, id] : cases) EXPECT_EQ(FieldIdFromText(text), id) << text;
}

}  // namespace
}  // namespace veltrane
