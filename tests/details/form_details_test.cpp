/*
 * Loads whole forms from the demo server and checks the pages built for them: views, indexes,
 * sort, permissions, the workflow attached to the form, and the data particular to join, view and
 * vendor forms. The tree items, which depend on the form type, are tested without a server. Load
 * reports trouble through getStatus and failures before a test looks at the pages. Tests that
 * expect a failed load therefore call LoadFormDetails directly.
 */
#include "details/form_details.h"

#include <gtest/gtest.h>

#include "support/demo_server_suite.h"

namespace veltrane {
namespace {

using testing::AdministratorControl;
using Rows = std::vector<std::vector<std::string>>;
using Texts = std::vector<std::string>;

class FormDetailsTest : public testing::DemoServerSuite {
 protected:
  // Uses EXPECT because a fatal ASSERT cannot stand in a function that returns a value. After a
  // failed check the details are still returned, so the caller's own comparisons run and fail too.
  static FormDetails Load(const std::string& name) {
    FormDetails details = LoadFormDetails(AdministratorControl("demo"), name);
    EXPECT_TRUE(details.getStatus.empty()) << name;
    EXPECT_TRUE(details.failures.empty()) << details.failures.StatusText();
    return details;
  }

  // at() throws on a row that is too short, so a missing cell fails the test instead of reading
  // past the row.
  static Texts Column(const PageList& page, std::size_t column) {
    Texts texts;
    for (const auto& row : page.table.rows) texts.push_back(row.at(column));
    return texts;
  }
};

TEST(FormTreeItems, TheInformationPageOfTheTypeOnly) {
  const Texts tail = {"Permissions",   "Change History", "Help Text",   "Fields",
                      "Active Links",  "Filters",        "Escalations", "Active Link Guides",
                      "Filter Guides", "Cross Reference"};
  // Takes head by value, so appending the shared tail changes a copy. The tail follows the type's
  // own items for each form type tested.
  auto with = [&tail](Texts head) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
  };
  EXPECT_EQ(FormTreeItems("Regular"), with({"Views", "Indexes", "Results List Fields", "Sort"}));
  // The information page sits between Indexes and Results List Fields. A regular form has none,
  // and a display-only form also loses Results List Fields and Sort.
  EXPECT_EQ(FormTreeItems("Join"),
            with({"Views", "Indexes", "Join Information", "Results List Fields", "Sort"}));
  EXPECT_EQ(FormTreeItems("View"),
            with({"Views", "Indexes", "View Information", "Results List Fields", "Sort"}));
  EXPECT_EQ(FormTreeItems("Vendor"),
            with({"Views", "Indexes", "Vendor Information", "Results List Fields", "Sort"}));
  EXPECT_EQ(FormTreeItems("Display-Only"), with({"Views", "Indexes"}));
}

TEST_F(FormDetailsTest, RegularFormPages) {
  const FormDetails form = Load("HD Incident");
  EXPECT_EQ(form.typeText, "Regular");
  EXPECT_EQ(form.views.table.columns, (Texts{"View Name", "ID", "Type", "Local"}));
  EXPECT_EQ(Column(form.views, 0), (Texts{"Default Admin View", "Web View"}));
  // Row 1 is "Web View", as the name column just checked shows.
  EXPECT_EQ(form.views.table.rows[1][2], "Web (Fields Relative Position)");
  EXPECT_EQ(form.indexes.table.columns, (Texts{"Index Id", "Unique Index", "Index Definition"}));
  // Fields of one index share a cell, joined by "; ", so a two-field index is still one row.
  EXPECT_EQ(form.indexes.table.rows, (Rows{{"1", "No", "Status; Priority"}}));
  EXPECT_EQ(form.resultsListFields.table.columns, (Texts{"Field Name", "Separator", "Width"}));
  EXPECT_EQ(Column(form.resultsListFields, 0), (Texts{"Short Description", "Status", "Priority"}));
  EXPECT_EQ(form.resultsListFields.table.rows[0][2], "40");
  EXPECT_EQ(form.sort.table.rows, (Rows{{"Priority", "536870913", "Selection", "Descending"}}));
  EXPECT_EQ(form.permissions.columns, (Texts{"Name", "ID", "Type", "Permission"}));
  // Column reads a PageList, while permissions is a bare table, so a temporary page is wrapped
  // around it.
  EXPECT_EQ(Column({{}, form.permissions, false}, 3), (Texts{"Visible", "Visible", "Hidden"}));
  EXPECT_EQ(form.help,
            "Incidents reported to the help desk. Each one has a status, a priority and a "
            "history.");
  EXPECT_EQ(form.history.owner, "Demo");
}

TEST_F(FormDetailsTest, WorkflowPagesOfAForm) {
  const FormDetails form = Load("HD Incident");
  EXPECT_EQ(form.fields.table.columns, (Texts{"Field", "ID", "Type"}));
  // The count in the caption is built from the rows themselves, so new fields in the demo data do
  // not break this check.
  EXPECT_EQ(form.fields.caption,
            std::to_string(form.fields.table.rows.size()) + " - Fields on this form");
  EXPECT_EQ(form.fields.table.rows[0], (Texts{"Request ID", "1", "Character"}));
  EXPECT_EQ(form.activeLinks.table.columns, (Texts{"Active Link", "Enabled", "Order"}));
  EXPECT_EQ(form.activeLinks.caption, std::to_string(form.activeLinks.table.rows.size()) +
                                          " - Active Links directly related to this form");
  const Texts names = Column(form.activeLinks, 0);
  const auto oldCheck = std::find(names.begin(), names.end(), "HD:Incident Old Check");
  // The position found is used as a row index next, so the test has to stop here if the name is
  // absent.
  ASSERT_NE(oldCheck, names.end());
  EXPECT_EQ(form.activeLinks.table.rows[oldCheck - names.begin()][1], "No");
  EXPECT_EQ(form.filters.table.columns, (Texts{"Filter", "Enabled", "Order"}));
  EXPECT_EQ(form.filters.caption, std::to_string(form.filters.table.rows.size()) +
                                      " - Filters directly related to this form");
  // Unlike the captions above, this count is fixed, so adding or removing a filter on HD Incident
  // in the demo data means changing it.
  EXPECT_EQ(form.filters.table.rows.size(), 22u);
  const Texts filters = Column(form.filters, 0);
  // Looks a row up by name, so the checks do not depend on where it is listed. The names must be
  // column 0 of the same page, because a position in one is used as an index into the other. An
  // unknown name gives an empty row, which fails a comparison with a full one.
  const auto row = [&](const Texts& names, const PageList& page, const std::string& name) {
    const auto found = std::find(names.begin(), names.end(), name);
    return found == names.end() ? Texts{} : page.table.rows[found - names.begin()];
  };
  EXPECT_EQ(row(filters, form.filters, "HD:Incident Reject Closed"),
            (Texts{"HD:Incident Reject Closed", "Yes", "50"}));
  EXPECT_EQ(row(filters, form.filters, "HD:Incident Old Rule")[1], "No");
  // Escalations have no order; one on two forms is listed on each.
  EXPECT_EQ(form.escalations.table.columns, (Texts{"Escalation", "Enabled"}));
  EXPECT_EQ(form.escalations.caption, "5 - Escalations directly related to this form");
  const Texts escalations = Column(form.escalations, 0);
  EXPECT_EQ(row(escalations, form.escalations, "HD:O'Brien's Review"),
            (Texts{"HD:O'Brien's Review", "Yes"}));
  EXPECT_EQ(Column(Load("HD Task").escalations, 0),
            (Texts{"HD:Close Resolved Tasks", "HD:O'Brien's Review"}));
  // A disabled escalation is still listed, marked "No".
  EXPECT_EQ(Load("HD Customer").escalations.table.rows, (Rows{{"HD:Customer Inactive", "No"}}));
  EXPECT_EQ(Column(form.activeLinkGuides, 0), (Texts{"HD Triage Guide", "HD Work Guide"}));
  EXPECT_EQ(form.activeLinkGuides.caption, "2 - Active Link Guides directly related to this form");
  // A guide the form owns is listed even when it holds no workflow.
  EXPECT_EQ(Column(form.filterGuides, 0),
            (Texts{"HD Empty Filter Guide", "HD:Escalation Filter Guide"}));
  EXPECT_EQ(form.filterGuides.table.columns, (Texts{"Filter Guide"}));
}

TEST_F(FormDetailsTest, JoinViewVendorAndDisplayOnlyForms) {
  const FormDetails join = Load("HD Incident Customer");
  EXPECT_EQ(join.typeText, "Join");
  // Join data has a member of its own in the details, while view and vendor data are read from the
  // form's schema below.
  EXPECT_EQ(join.join.primaryForm, "HD Incident");
  EXPECT_EQ(join.join.secondaryForm, "HD Customer");
  EXPECT_EQ(join.join.joinType, 1u);  // outer
  EXPECT_EQ(join.join.criteria, "'HD Incident'.'Customer ID' = 'HD Customer'.'Request ID'");

  const FormDetails view = Load("HD Incident Archive");
  EXPECT_EQ(view.typeText, "View");
  EXPECT_EQ(view.schema.view.tableName, "hd_incident_archive");
  EXPECT_EQ(view.schema.view.keyField, "REQUEST_ID");

  const FormDetails vendor = Load("HD Asset Vendor");
  EXPECT_EQ(vendor.typeText, "Vendor");
  EXPECT_EQ(vendor.schema.vendor.vendorName, "AssetVendor");
  EXPECT_EQ(vendor.schema.vendor.tableName, "assets");

  const FormDetails console = Load("HD Console");
  EXPECT_EQ(console.typeText, "Display-Only");
  EXPECT_TRUE(console.sort.table.rows.empty());
  // An empty sort page keeps its four headings. This separates a form without sort fields from a
  // form that could not be loaded, whose pages have no columns.
  EXPECT_EQ(console.sort.table.columns.size(), 4u);
}

TEST_F(FormDetailsTest, AMissingFormOrServerGivesTheGetCallsMessagesOnly) {
  const FormDetails missing = LoadFormDetails(AdministratorControl("demo"), "HD No Such Form");
  // front() on an empty list is undefined, so the messages must be known to exist before the first
  // is read.
  ASSERT_FALSE(missing.getStatus.empty());
  EXPECT_EQ(missing.getStatus.statusList.front().messageNum, 303);
  // Missing columns, not just missing rows, show that the page was not built after the failed get
  // call.
  EXPECT_TRUE(missing.fields.table.columns.empty());
  EXPECT_FALSE(LoadFormDetails(AdministratorControl("nowhere"), "HD Incident").getStatus.empty());
  EXPECT_EQ(LoadingFormTitle("HD Task"), "Loading Form... HD Task");
  EXPECT_EQ(FormViewText("HD Task", "demo"), "Form - [HD Task] on [demo]");
}

}  // namespace
}  // namespace veltrane
