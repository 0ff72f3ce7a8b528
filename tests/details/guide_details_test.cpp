/*
 * Loads active link guides and filter guides from the demo server and checks their common data,
 * their contents in guide order and the objects that call them. The guide kind selects the
 * captions, the headings and the callers looked for. A guide that does not exist gives no value,
 * while a server that cannot answer gives details with failures recorded and the callers page
 * marked unreadable.
 */
#include "details/guide_details.h"

#include <gtest/gtest.h>

#include "support/demo_server_suite.h"

namespace veltrane {
namespace {

using testing::AdministratorControl;
using Rows = std::vector<std::vector<std::string>>;

class GuideDetailsTest : public testing::DemoServerSuite {
 protected:
  // EXPECT lets the function run on after a failure, so the optional is tested again before it is
  // used. A missing guide then comes back as empty details, and the caller's comparisons fail
  // without reading an empty optional.
  static GuideDetails Load(GuideKind kind, const std::string& name) {
    auto details = LoadGuideDetails(AdministratorControl("demo"), kind, name);
    EXPECT_TRUE(details.has_value()) << name;
    if (details) {
      EXPECT_TRUE(details->failures.empty()) << details->failures.StatusText();
    }
    return details ? std::move(*details) : GuideDetails{};
  }
};

TEST_F(GuideDetailsTest, ActiveLinkGuideInGuideOrderWithItsCallers) {
  const GuideDetails guide = Load(GuideKind::ActiveLinkGuide, "HD Triage Guide");
  EXPECT_EQ(guide.common.label, "Triage");
  EXPECT_EQ(guide.common.description, "The steps of triaging a new incident.");
  EXPECT_EQ(guide.forms.rows, (Rows{{"HD Incident"}}));
  EXPECT_EQ(guide.contents.caption, "Active Links in this guide");
  EXPECT_EQ(guide.contents.table.columns,
            (std::vector<std::string>{"Label", "Active Links in Guide"}));
  // Each row fills one of the two columns: a label stands alone, and the active links after it
  // follow in rows of their own. Sorting these rows would lose which step belongs to which label.
  EXPECT_EQ(guide.contents.table.rows, (Rows{{"Start", ""},
                                             {"", "HD:Guide Step"},
                                             {"", "HD:Incident Set Defaults"},
                                             {"Assign", ""},
                                             {"", "HD:Incident Priority Set"},
                                             {"", "HD:Incident Old Check"}}));
  EXPECT_EQ(guide.callers.caption, "Active Links that call this guide");
  EXPECT_EQ(guide.callers.table.columns,
            (std::vector<std::string>{"Active Link", "Enabled", "Order"}));
  // The row checks below index row 0, so the test stops here unless there is exactly one caller.
  ASSERT_EQ(guide.callers.table.rows.size(), 1u);
  EXPECT_EQ(guide.callers.table.rows[0][0], "HD:Incident Triage Guide");
  EXPECT_EQ(guide.callers.table.rows[0][1], "Yes");
  EXPECT_EQ(guide.common.permissions.columns,
            (std::vector<std::string>{"Name", "ID", "Type", "Permission"}));
  ASSERT_EQ(guide.common.permissions.rows.size(), 2u);
  EXPECT_EQ(guide.common.permissions.rows[0][3], "Visible");
  EXPECT_EQ(guide.common.permissions.rows[1][3], "Hidden");
  EXPECT_NE(guide.common.history.diary.find("The old check joined the guide, disabled."),
            std::string::npos);
}

TEST_F(GuideDetailsTest, FilterGuideWithoutFilters) {
  const GuideDetails guide = Load(GuideKind::FilterGuide, "HD Empty Filter Guide");
  EXPECT_EQ(guide.contents.caption, "Filters in this guide");
  EXPECT_EQ(guide.contents.table.columns, (std::vector<std::string>{"Label", "Filters in Guide"}));
  EXPECT_TRUE(guide.contents.table.rows.empty());
  EXPECT_EQ(guide.callers.caption, "Filters that call this guide");
  EXPECT_TRUE(guide.callers.table.rows.empty());
  // No callers is a valid answer here. The failing server in the next test also leaves a page
  // without usable callers, and this flag tells the two apart.
  EXPECT_FALSE(guide.callers.unreadable);
  EXPECT_EQ(guide.common.help, "Kept for the escalation rules still to come.");
}

TEST_F(GuideDetailsTest, MissingGuideAndFailingServer) {
  EXPECT_FALSE(
      LoadGuideDetails(AdministratorControl("demo"), GuideKind::ActiveLinkGuide, "HD No Such Guide")
          .has_value());
  const auto failed = LoadGuideDetails(AdministratorControl("nowhere"), GuideKind::ActiveLinkGuide,
                                       "HD Triage Guide");
  // A value is required even though the server failed, because the failures are carried inside it.
  ASSERT_TRUE(failed.has_value());
  EXPECT_FALSE(failed->failures.empty());
  EXPECT_TRUE(failed->callers.unreadable);
}

TEST(GuideContentsPage, LabelsInTheFirstColumnObjectsInTheSecond) {
  arapi::ARReferenceList references;
  // "B" comes before "A" on purpose: the page must keep the order of the references, not sort them
  // by name.
  references.referenceList = {{arapi::AR_REFERENCE_ACTLINK, "B", "", ""},
                              {arapi::AR_REFERENCE_GUIDE_LABEL, "", "Here", ""},
                              {arapi::AR_REFERENCE_ACTLINK, "A", "", ""}};
  EXPECT_EQ(GuideContentsPage(GuideKind::ActiveLinkGuide, references).table.rows,
            (Rows{{"", "B"}, {"Here", ""}, {"", "A"}}));
  // The quote in the guide name is doubled, so it does not end the SQL string early.
  EXPECT_NE(GuideCallersStatement(GuideKind::FilterGuide, "It's").find("b.guideName = 'It''s'"),
            std::string::npos);
}

}  // namespace
}  // namespace veltrane
