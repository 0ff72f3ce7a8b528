/*
 * Loads a menu's history and help from the demo server and separates the two ways LoadMenuDetails
 * can come back without them: no value for a missing menu, a value with a status for a refused
 * call.
 */
#include "details/menu_details.h"

#include <gtest/gtest.h>

#include "common/texts/time_texts.h"
#include "support/demo_server_suite.h"
#include "support/test_server.h"

namespace veltrane {
namespace {

using testing::AdministratorControl;

class MenuDetailsTest : public testing::DemoServerSuite {};

TEST_F(MenuDetailsTest, HistoryAndHelpOfTheMenu) {
  const auto details = LoadMenuDetails(AdministratorControl("demo"), "HD Staff Menu");
  ASSERT_TRUE(details.has_value());
  EXPECT_EQ(details->history.owner, "Demo");
  EXPECT_EQ(details->history.lastChangedBy, "Support");
  EXPECT_EQ(details->history.lastChangedTime, FormatTimestamp(false, 1700300700));
  const std::string& diary = details->history.diary;
  const auto teams = diary.find("   Teams added.\n\n");
  const auto joined = diary.find("   Li Wei joined the second line.\n\n");
  ASSERT_NE(teams, std::string::npos);
  ASSERT_NE(joined, std::string::npos);
  // The diary is one text, so the order of its entries is checked by the positions found above.
  EXPECT_LT(teams, joined);
  EXPECT_EQ(details->help, "The help desk staff, by team.");
}

TEST_F(MenuDetailsTest, AMissingMenuIsNoMenu) {
  EXPECT_FALSE(LoadMenuDetails(AdministratorControl("demo"), "No Such Menu").has_value());
  // The menu name is the one that loads from demo, but this control names another server: the
  // optional is filled and the reason stands in getStatus.
  const auto refused = LoadMenuDetails(AdministratorControl("nowhere"), "HD Staff Menu");
  ASSERT_TRUE(refused.has_value());
  EXPECT_FALSE(refused->getStatus.empty());
}

}  // namespace
}  // namespace veltrane
