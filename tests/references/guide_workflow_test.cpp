/*
 * Loads the workflow of guides from the demo server and checks the two lists that come back: the
 * objects in the guide and those that call it. The bool argument chooses filter guides over active
 * link guides, for loading as well as for the column titles. Another test separates a guide that
 * is missing or empty from one that could not be read, and the last one pins SQL texts without a
 * server.
 */
#include "references/guide_workflow.h"

#include <gtest/gtest.h>

#include "common/list/list_sorting.h"
#include "common/texts/time_texts.h"
#include "common/ui_port.h"
#include "support/demo_server_suite.h"
#include "support/scripted_ui.h"

namespace veltrane {
namespace {

using testing::AdministratorControl;
using Row = std::vector<std::string>;
using Rows = std::vector<Row>;

class GuideWorkflowTest : public testing::DemoServerSuite {
 protected:
  testing::ScriptedUi m_ui;
  // Refers to m_ui, so it has to be declared after it.
  ScopedUi m_installed{m_ui};
};

TEST_F(GuideWorkflowTest, AnActiveLinkGuidesWorkflowInOrderAndItsCaller) {
  const GuideWorkflow workflow =
      LoadGuideWorkflow(AdministratorControl("demo"), false, "HD Triage Guide");
  EXPECT_TRUE(workflow.inGuide.unreadable.empty());
  const Rows& inGuide = workflow.inGuide.rows;
  ASSERT_EQ(inGuide.size(), 4u);
  // The cells stand in the order of GuideWorkflowColumns. The expected time is built with
  // FormatTimestamp instead of being written out, so it follows that function's format.
  EXPECT_EQ(inGuide[0],
            (Row{"HD:Guide Step", "10", "Yes", FormatTimestamp(false, 1700202400), "Demo"}));
  EXPECT_EQ(inGuide[1][0], "HD:Incident Set Defaults");
  EXPECT_EQ(inGuide[2][0], "HD:Incident Priority Set");
  EXPECT_EQ(inGuide[3][0], "HD:Incident Old Check");
  EXPECT_EQ(inGuide[3][2], "No");
  ASSERT_EQ(workflow.calling.rows.size(), 1u);
  EXPECT_EQ(workflow.calling.rows[0][0], "HD:Incident Triage Guide");
  EXPECT_EQ(
      GuideWorkflowColumns(false),
      (std::vector<std::string>{"Active Link", "Order", "Enabled", "Modified", "Last Changed By"}));
  // One sort kind for each column, in column order: Order sorts as a number, so 10 comes after 9,
  // and Modified sorts as a date.
  EXPECT_EQ(GuideWorkflowSortKinds(),
            (std::vector<int>{kSortText, kSortInteger, kSortText, kSortDateTime, kSortText}));
}

TEST_F(GuideWorkflowTest, AFilterGuideAndTheFilterThatCallsIt) {
  const GuideWorkflow workflow =
      LoadGuideWorkflow(AdministratorControl("demo"), true, "HD:Escalation Filter Guide");
  ASSERT_EQ(workflow.inGuide.rows.size(), 2u);
  EXPECT_EQ(workflow.inGuide.rows[0][0], "HD:Guide Step 1");
  EXPECT_EQ(workflow.inGuide.rows[1][0], "HD:Guide Step 2");
  ASSERT_EQ(workflow.calling.rows.size(), 1u);
  EXPECT_EQ(workflow.calling.rows[0][0], "HD:Incident Call Guide");
  EXPECT_EQ(GuideWorkflowColumns(true).front(), "Filter");
}

TEST_F(GuideWorkflowTest, MissingGuidesUncalledGuidesAndRefusals) {
  const GuideWorkflow missing =
      LoadGuideWorkflow(AdministratorControl("demo"), false, "No Such Guide");
  EXPECT_TRUE(missing.inGuide.rows.empty());
  EXPECT_TRUE(missing.calling.rows.empty());
  // A guide that does not exist is an answer, not a failure: both lists are empty and nothing
  // counts as unreadable.
  EXPECT_TRUE(missing.inGuide.unreadable.empty());

  const GuideWorkflow empty =
      LoadGuideWorkflow(AdministratorControl("demo"), true, "HD Empty Filter Guide");
  EXPECT_TRUE(empty.inGuide.rows.empty());
  EXPECT_TRUE(empty.calling.rows.empty());

  // Without the status list: the window names what it could not read.
  const GuideWorkflow refused =
      LoadGuideWorkflow(testing::UserControl("demo"), false, "HD Triage Guide");
  EXPECT_TRUE(refused.inGuide.rows.empty());
  // Empty rows alone would look like a missing guide; this entry tells the two apart.
  EXPECT_EQ(refused.inGuide.unreadable, (std::vector<std::string>{"the guide"}));
  EXPECT_TRUE(m_ui.statusLists.empty());
}

TEST(GuideWorkflowStatements, QuotedNamesAndTheContainerId) {
  // A single quote in a name is doubled inside the SQL literal, while the container id goes in as
  // a bare number.
  EXPECT_EQ(GuideIdStatement("O'Brien"),
            "SELECT containerId FROM arcontainer WHERE name = 'O''Brien'");
  EXPECT_EQ(WorkflowInGuideStatement(true, "12"),
            "SELECT a.name, a.fOrder, a.enable, a.timestamp, a.lastChanged FROM filter a, "
            "arreference b WHERE a.filterId = b.referenceObjId AND b.containerId = 12 ORDER BY "
            "b.referenceOrder");
  EXPECT_NE(WorkflowCallingGuideStatement(false, "O'Brien").find("b.guideName = 'O''Brien'"),
            std::string::npos);
}

}  // namespace
}  // namespace veltrane
