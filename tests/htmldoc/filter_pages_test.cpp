/*
 * Exports filters and escalations of the demo server and checks their pages and lists. Both follow
 * one path: names or a form go in with an ExportFolder, the objects found get pages of attribute
 * rows, and the list page repeats some of those values as columns. The fixture puts a scripted
 * user interface in place, whose recorded progress texts can be read afterwards. Schedule texts
 * are tested as plain values, without a server.
 */
#include "htmldoc/filter_pages.h"

#include <gtest/gtest.h>

#include "htmldoc/page_names.h"
#include "support/demo_server_suite.h"
#include "support/html_sample_server.h"
#include "support/scripted_ui.h"
#include "support/temp_folder.h"

namespace veltrane {
namespace {

using testing::AttributeRows;

class FilterPagesTest : public testing::DemoServerSuite {
 protected:
  static arapi::ARControlStruct Control() { return testing::AdministratorControl("demo"); }
  std::string Folder() const { return m_folder.Path().string() + "/"; }
  std::string Page(const std::string& name) const {
    return testing::ReadFileBytes(m_folder.File(name));
  }
  // Looks for a whole row wherever it stands, so a test need not know how many rows come before
  // it.
  static bool Has(const std::vector<std::string>& rows, const std::string& row) {
    return std::find(rows.begin(), rows.end(), row) != rows.end();
  }

  testing::ScriptedUi ui;
  // Stands after ui because members are built in order and destroyed in reverse: ui exists before
  // it is installed and outlives the installation.
  ScopedUi installed{ui};

 private:
  testing::TempFolder m_folder;
};

TEST_F(FilterPagesTest, FilterListExport) {
  ExportFolder folder(Folder());
  ASSERT_EQ(
      WriteFiltersHTML(folder, Control(), {"HD:Guide Step 2", "Gone", "HD:Customer Check Email"},
                       HtmlSettings()),
      1);
  EXPECT_EQ(folder.Tally().namesMissing, std::vector<std::string>{"Gone"});
  const std::vector<std::string> rows =
      AttributeRows(Page(ObjectPageName(ObjectType::Filters, "HD:Customer Check Email")));
  ASSERT_GE(rows.size(), 4u);
  EXPECT_EQ(rows[0], "State: Enabled");
  EXPECT_EQ(rows[1], "Order: 100");
  EXPECT_EQ(rows[2], "Attached to Form: HD Customer");
  EXPECT_TRUE(rows[3].starts_with("Execute On: ")) << rows[3];
  // A filter with Else actions has its row; the list export links no form.
  const std::vector<std::string> step =
      AttributeRows(Page(ObjectPageName(ObjectType::Filters, "HD:Guide Step 2")));
  EXPECT_TRUE(Has(step, "Attached to Form: HD Incident"));
  EXPECT_NE(
      std::find_if(step.begin(), step.end(),
                   [](const std::string& row) { return row.starts_with("Else Actions: 1) "); }),
      step.end());
  const std::string list = Page("~filters.html");
  EXPECT_NE(list.find("<th>Name</th>\r\n<th>State</th>\r\n<th>Order</th>"), std::string::npos);
  EXPECT_NE(list.find("<td colspan=\"100\">Filters on demo</td>"), std::string::npos);
  // Gone is counted as well, so the total is 3.
  EXPECT_EQ(ui.progresses.front().texts.front(), "Writing filter 1 of 3");
  EXPECT_TRUE(testing::ValidXhtmlFolder(Folder()));
}

TEST_F(FilterPagesTest, EscalationsOfTheFormWithTheirSchedules) {
  ExportFolder folder(Folder());
  // Index 1 picks HD Incident. The form rows below are links although no form page has been
  // written here, so the links are not checked in this test.
  ASSERT_EQ(WriteFormEscalationsHTML(folder, "escs", Control(), {"HD Task", "HD Incident"}, 1,
                                     HtmlSettings()),
            1);
  const std::vector<std::string> overdue =
      AttributeRows(Page(ObjectPageName(ObjectType::Escalations, "HD:Escalate Overdue")));
  EXPECT_TRUE(Has(overdue, "Execution: Interval")) << overdue[1];
  EXPECT_TRUE(Has(overdue,
                  "Attached to Form: <a class=\"attributes\" "
                  "href=\"form_HD%20Incident.html\">HD Incident</a>"));
  const std::vector<std::string> review =
      AttributeRows(Page(ObjectPageName(ObjectType::Escalations, "HD:O'Brien's Review")));
  EXPECT_TRUE(Has(review, "Execution: Time"));
  // The review is listed for HD Incident but its page names HD Task, so a page shows the object's
  // own forms and not just the one asked for.
  EXPECT_TRUE(Has(review,
                  "Attached to Form: <a class=\"attributes\" "
                  "href=\"form_HD%20Task.html\">HD Task</a>"));
  const std::string list = Page("escs.html");
  EXPECT_NE(list.find("href=\"~Home.html\">HOME</a>"), std::string::npos);
  EXPECT_NE(list.find("<td class=\"listtables\">Interval</td>"), std::string::npos);
  EXPECT_NE(list.find("<td class=\"listtables\">Time</td>"), std::string::npos);
  EXPECT_EQ(WriteFormEscalationsHTML(folder, "none", Control(), {"HD Console"}, 0, HtmlSettings()),
            0);
  EXPECT_FALSE(folder.HasPage("none.html"));
  EXPECT_TRUE(testing::ValidXhtmlFolder(Folder()));
}

TEST(EscalationScheduleTextsTest, ByKind) {
  // 90061 is 86400 + 3600 + 60 + 1: one day, one hour, one minute and one second, which the text
  // drops.
  EXPECT_EQ(EscalationScheduleTexts(1, 90061, 0, 0, 0, 0).execution, "Interval");
  EXPECT_EQ(EscalationScheduleTexts(1, 90061, 0, 0, 0, 0).schedule,
            "1 Day(s), 1 Hour(s) and 1 Minute(s)");
  EXPECT_EQ(EscalationScheduleTexts(2, 0, 0, 0, 1, 0).execution, "Time");
  EXPECT_FALSE(EscalationScheduleTexts(2, 0, 0, 0, 1, 0).schedule.empty());
  // An unknown kind gives two empty texts even though interval and time values are filled in.
  EXPECT_EQ(EscalationScheduleTexts(3, 60, 1, 1, 1, 0).execution, "");
  EXPECT_EQ(EscalationScheduleTexts(3, 60, 1, 1, 1, 0).schedule, "");
}

}  // namespace
}  // namespace veltrane
