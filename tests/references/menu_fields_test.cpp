/*
 * Runs the search for fields that use a given menu against the demo server, and checks the rows,
 * the way the search ended and what the user saw. The fixture's Find asks as administrator, while
 * a scripted UI records progress windows and status lists and can stop or cancel a pass. The
 * search reads the fields' definitions first and the active links second, yet the rows of the
 * second pass stand on top. The last test needs no server and looks only at the statements' text.
 */
#include "references/menu_fields.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "common/operation_flags.h"
#include "common/ui_port.h"
#include "support/demo_server_suite.h"
#include "support/scripted_ui.h"

namespace veltrane {
namespace {

using testing::AdministratorControl;
using Row = std::vector<std::string>;
using Rows = std::vector<Row>;

class MenuFieldsTest : public testing::DemoServerSuite {
 protected:
  MenuFieldsResult Find(const std::string& menu) {
    return FindMenuFields(AdministratorControl("demo"), menu);
  }

  testing::ScriptedUi m_ui;
  // Declared after m_ui because it is built from it; members are destroyed in reverse order, so
  // this one goes before the UI it refers to.
  ScopedUi m_installed{m_ui};
};

TEST_F(MenuFieldsTest, FieldsOnSeveralFormsAndTheActiveLinkThatAttachesTheMenu) {
  const MenuFieldsResult result = Find("HD Staff Menu");
  EXPECT_EQ(result.end, AnalysisEnd::Done);
  const Rows& rows = result.found.rows;
  ASSERT_EQ(rows.size(), 4u);
  // The active link's rows come first, then the fields' own, each pass reversed.
  EXPECT_EQ(rows[0], (Row{"Assigned To", "4", "HD Incident", "HD:Incident Staff Menu"}));
  std::vector<std::string> forms;
  for (std::size_t i = 1; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i][0], "Assigned To");
    EXPECT_EQ(rows[i][3], "HardCode");
    forms.push_back(rows[i][2]);
  }
  // The order of the three forms is no part of the expectation, so they are sorted before the
  // comparison.
  std::sort(forms.begin(), forms.end());
  EXPECT_EQ(forms, (std::vector<std::string>{"HD Customer", "HD Incident", "HD Task"}));
  ASSERT_EQ(m_ui.progresses.size(), 2u);
  EXPECT_EQ(m_ui.progresses.front().texts.front(), "Searching Fields for Menu Reference.....");
  EXPECT_EQ(m_ui.progresses.front().upper, 3);
  EXPECT_EQ(m_ui.progresses.back().texts.front(), "Searching Active Links for Menu Reference.....");
  EXPECT_EQ(MenuFieldsColumns(),
            (std::vector<std::string>{"Field", "Field ID", "Form", "Method/Workflow"}));
}

TEST_F(MenuFieldsTest, AMenuNoFieldUsesShowsNoProgressWindow) {
  const MenuFieldsResult result = Find("HD Old Priorities");
  EXPECT_EQ(result.end, AnalysisEnd::Done);
  EXPECT_TRUE(result.found.rows.empty());
  EXPECT_TRUE(m_ui.progresses.empty());
  EXPECT_TRUE(m_ui.statusLists.empty());
}

TEST_F(MenuFieldsTest, StopInTheFirstPassSkipsTheSecondCancelKeepsNothing) {
  m_ui.progressScript.stopAt = 1;
  const MenuFieldsResult stopped = Find("HD Staff Menu");
  EXPECT_EQ(stopped.end, AnalysisEnd::Stopped);
  EXPECT_EQ(GetStopFlag(), 1);
  // The two rows found before the stop are kept, and the single progress window shows that the
  // active link pass never began.
  ASSERT_EQ(stopped.found.rows.size(), 2u);
  EXPECT_EQ(stopped.found.rows[0][3], "HardCode");
  EXPECT_EQ(m_ui.progresses.size(), 1u);

  m_ui.ClearRecords();
  // Both runs share one UI, so the first run's records are cleared and its stop script is replaced
  // by one that cancels.
  m_ui.progressScript = {-1, 0};
  const MenuFieldsResult cancelled = Find("HD Staff Menu");
  EXPECT_EQ(cancelled.end, AnalysisEnd::Cancelled);
  EXPECT_EQ(GetCancelFlag(), 1);
  EXPECT_TRUE(cancelled.found.rows.empty());
}

TEST_F(MenuFieldsTest, RefusedPassesAreShownAndNamed) {
  const MenuFieldsResult result = FindMenuFields(testing::UserControl("demo"), "HD Staff Menu");
  EXPECT_TRUE(result.found.rows.empty());
  // A refused first pass does not end the search: the second is still tried, and each adds its own
  // name here and one status list.
  EXPECT_EQ(result.found.unreadable,
            (std::vector<std::string>{"the fields' definitions", "the active links"}));
  EXPECT_EQ(m_ui.statusLists.size(), 2u);
}

TEST(MenuFieldsStatements, QuoteTheMenuName) {
  // The quote in the name is doubled, so O'Brien becomes 'O''Brien' and does not end the SQL
  // literal early.
  EXPECT_NE(MenuFieldsDefinitionStatement("O'Brien").find("a.charMenu = 'O''Brien'"),
            std::string::npos);
  EXPECT_NE(MenuFieldsWorkflowStatement("O'Brien").find("b.charMenu = 'O''Brien'"),
            std::string::npos);
}

}  // namespace
}  // namespace veltrane
