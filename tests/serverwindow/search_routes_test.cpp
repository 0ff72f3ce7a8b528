/*
 * Checks the path of a search from its criterion to a filled result list. A type and a criterion
 * name are looked up in the route table, the route runs its loader against the demo data, and the
 * rows land in the document's list for that type. The document also supplies the View By clause,
 * and a list's last search can be run again from it when a column that was skipped is switched on.
 */
#include "serverwindow/search_routes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "common/list/list_model.h"
#include "serverwindow/column_preferences.h"
#include "serverwindow/criteria_menus.h"
#include "serverwindow/object_types.h"
#include "serverwindow/result_columns.h"
#include "serverwindow/server_window_data.h"
#include "serverwindow/view_by.h"
#include "support/loader_fixture.h"

namespace veltrane {
namespace {

// Each criterion of each type's menu finds its route, and so its loader; no route is left that
// no menu reaches.
TEST(SearchRoutesTest, EveryCriterionOfTheMenusHasARoute) {
  // Holds addresses, so the later check works on the table entries themselves: a lookup that
  // returned a copy would leave its entry unreached.
  std::set<const SearchRoute*> reached;
  for (ObjectType type : kCriteriaTypes) {
    SearchCriteria record;
    ASSERT_NE(FindSearchRoute(type, "All"), nullptr) << TypeNumber(type);
    reached.insert(FindSearchRoute(type, "All"));
    for (int command : CommandsOf(CriteriaMenu(type))) {
      // Applying the menu command writes the criterion into the record, and that text is what the
      // route lookup is given. One record serves all commands of a type, each overwriting the
      // criterion of the one before.
      ASSERT_TRUE(ApplyCriterionCommand(command, type, record));
      const SearchRoute* route = FindSearchRoute(type, record.criterion);
      ASSERT_NE(route, nullptr) << TypeNumber(type) << " " << record.criterion;
      EXPECT_FALSE(route->loaderName.empty());
      reached.insert(route);
    }
  }
  for (const SearchRoute& route : SearchRoutes()) {
    EXPECT_TRUE(reached.contains(&route)) << TypeNumber(route.objectType) << " " << route.criterion;
  }
  EXPECT_EQ(FindSearchRoute(ObjectType::SqlResults, ""), nullptr);
  // Field ID has a route for fields but none for forms, so the type takes part in the match as
  // well as the name.
  EXPECT_EQ(FindSearchRoute(ObjectType::Forms, "Field ID"), nullptr);
  EXPECT_EQ(FindSearchRoute(ObjectType::ActiveLinks, "Modified Since")->step,
            SearchStep::ModifiedSince);
  EXPECT_EQ(FindSearchRoute(ObjectType::Filters, "Execute On")->step, SearchStep::FilterExecuteOn);
}

// Gives each test a fresh document connected as administrator to the demo server. Searches within
// one test share that document, so its lists and its View By clause carry over from one run to the
// next.
class SearchRouteRunTest : public testing::DemoLoaderTest {
 protected:
  void SetUp() override {
    DemoLoaderTest::SetUp();
    doc.connection.control = testing::AdministratorControl("demo");
  }

  SearchOutcome Run(ObjectType type, SearchInput input) {
    // The route is dereferenced unchecked, so the criterion must be one that exists for the type.
    // Route and request take it from the same input and so cannot disagree.
    return RunSearchRoute(*FindSearchRoute(type, input.criterion), doc, input);
  }

  // The document's active link list, which the searches fill.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    const ListModel& links = doc.resultLists[ObjectType::ActiveLinks];
    for (int row = 0; row < links.RowCount(); ++row) names.emplace_back(links.CellText(row, 0));
    return names;
  }
  bool Listed(const std::string& name) const {
    const auto names = Names();
    return std::find(names.begin(), names.end(), name) != names.end();
  }

  ServerWindowData doc;
};

TEST_F(SearchRouteRunTest, ExecuteOnWithoutSettingsFindsTheActiveLinksWithoutAny) {
  SearchInput input{"Execute On", ""};
  EXPECT_EQ(Run(ObjectType::ActiveLinks, input).end, SearchEnd::Done);
  const auto none = Names();
  // Without this, an empty first answer would let the comparison below pass as soon as the second
  // search found anything.
  ASSERT_FALSE(none.empty());
  input.executeOn = {4, 0, 0};
  Run(ObjectType::ActiveLinks, input);
  EXPECT_NE(Names(), none);
  EXPECT_TRUE(Listed("HD:Shared Stamp Note"));
}

TEST_F(SearchRouteRunTest, TheViewByOfTheDocumentReachesTheExecuteOnSearch) {
  doc.activeViewByClause = "((schemaId = " + FormId("HD Console") + "))";
  Run(ObjectType::ActiveLinks, {"Execute On", "", 0, {16384, 0, 0}});
  EXPECT_EQ(Names(), std::vector<std::string>{"HD:Console Clear"});
}

TEST_F(SearchRouteRunTest, FormsAndFieldsSearchIntoTheirOwnLists) {
  EXPECT_EQ(Run(ObjectType::Forms, {"Form Type", "Join"}).end, SearchEnd::Done);
  // This is a reference, so it also shows the rows of the later search for all forms.
  const ListModel& forms = doc.resultLists[ObjectType::Forms];
  ASSERT_EQ(forms.RowCount(),
            static_cast<int>(Query("SELECT name FROM arschema WHERE schemaType = 2").size()));
  EXPECT_EQ(forms.CellText(0, 0), "HD Incident Customer");
  Run(ObjectType::Fields, {"Field ID", "1"});
  EXPECT_EQ(doc.resultLists[ObjectType::Fields].RowCount(),
            static_cast<int>(Query("SELECT schemaId FROM field WHERE fieldId = 1").size()));
  // The View By of the document restricts the fields, never the forms.
  doc.activeViewByClause = "((schemaId = " + FormId("HD Task") + "))";
  Run(ObjectType::Fields, {"Field ID", "1"});
  EXPECT_EQ(doc.resultLists[ObjectType::Fields].RowCount(), 1);
  // A View By of more forms than SQLite's expression depth of 1,000 still restricts the search.
  std::vector<FormRow> many = {{"HD Task", FormId("HD Task")}};
  // With HD Task this makes 1,501 forms, the added ids running from 900000 to 901499. The one row
  // expected below is the field of HD Task, so the added ids must match nothing.
  for (int id = 900000; id < 901500; ++id) many.push_back({"F", std::to_string(id)});
  doc.activeViewByClause = *ViewByClause(many);
  EXPECT_EQ(Run(ObjectType::Fields, {"Field ID", "1"}).end, SearchEnd::Done);
  EXPECT_EQ(doc.resultLists[ObjectType::Fields].RowCount(), 1);
  // The long clause is still set here, yet every form has to come back.
  Run(ObjectType::Forms, {"All", "Display all forms"});
  EXPECT_EQ(forms.RowCount(), static_cast<int>(Query("SELECT name FROM arschema").size()));
  EXPECT_TRUE(ui.messages.empty());
}

// Filters and escalations go to their loaders, with the View By of the document.
TEST_F(SearchRouteRunTest, FiltersAndEscalationsReachTheirLoaders) {
  const auto names = [this](ObjectType type) {
    std::vector<std::string> found;
    const ListModel& list = doc.resultLists[type];
    for (int row = 0; row < list.RowCount(); ++row) found.emplace_back(list.CellText(row, 0));
    return found;
  };
  EXPECT_EQ(Run(ObjectType::Filters, {"Name", "HD:Guide%"}).end, SearchEnd::Done);
  EXPECT_EQ(names(ObjectType::Filters),
            (std::vector<std::string>{"HD:Guide Step 1", "HD:Guide Step 2"}));
  SearchInput executeOn{"Execute On", ""};
  executeOn.operationMask = 64;
  Run(ObjectType::Filters, executeOn);
  EXPECT_EQ(names(ObjectType::Filters), std::vector<std::string>{"HD:Incident Service"});
  doc.activeViewByClause = "((schemaId = " + FormId("HD Task") + "))";
  executeOn.operationMask = 4;
  Run(ObjectType::Filters, executeOn);
  EXPECT_EQ(names(ObjectType::Filters),
            (std::vector<std::string>{"HD:Stamp Both Forms", "HD:Task Copy Incident"}));
  EXPECT_EQ(Run(ObjectType::Escalations, {"Escalation Type", "Interval Based"}).end,
            SearchEnd::Done);
  EXPECT_EQ(names(ObjectType::Escalations), std::vector<std::string>{"HD:Close Resolved Tasks"});
  // The apostrophe has to reach the database as part of the name; taken as the end of a SQL
  // literal it would break the statement.
  EXPECT_EQ(Run(ObjectType::Escalations, {"Name", "HD:O'Brien%"}).end, SearchEnd::Done);
  EXPECT_EQ(names(ObjectType::Escalations), std::vector<std::string>{"HD:O'Brien's Review"});
  EXPECT_TRUE(ui.messages.empty());
}

// Switches a column of the process-wide column preferences on or off.
void SetColumnVisible(ObjectType type, int column, bool visible) {
  for (CVeltraneColumns& entry : ColumnTable()) {
    if (entry.objectType == TypeNumber(type) && entry.columnId == column) {
      entry.visible = visible ? 1 : 0;
    }
  }
}

// A costly column hidden during a search is left unread; once it is switched on, the search runs
// again as it ran (its chosen operations and its View By) and reads it. A cheap column hidden
// then was read all the same.
TEST_F(SearchRouteRunTest, AColumnLeftUnreadIsReadWhenTheSearchRunsAgain) {
  const std::vector<CVeltraneColumns> kept = ColumnTable();
  // Column visibility is shared by the whole process, so the test begins from the defaults instead
  // of whatever was set before.
  ColumnTable() = DefaultColumnTable();
  constexpr int kPrimaryForm = 3, kModifiedBy = 5;
  const ObjectType filters = ObjectType::Filters;
  const ListModel& list = doc.resultLists[filters];
  // No filter search has run on this document yet, so there is none to repeat.
  EXPECT_EQ(RunSearchAgain(doc, filters).end, SearchEnd::NoSearch);

  SetColumnVisible(filters, kPrimaryForm, false);
  SetColumnVisible(filters, kModifiedBy, false);
  doc.activeViewByClause = "((schemaId = " + FormId("HD Task") + "))";
  SearchInput executeOn{"Execute On", ""};
  executeOn.operationMask = 4;
  Run(filters, executeOn);
  ASSERT_EQ(list.RowCount(), 2);
  EXPECT_EQ(list.CellText(0, kPrimaryForm), "");
  EXPECT_FALSE(list.CellText(0, kModifiedBy).empty());
  // The primary form column was skipped, but being hidden it is not reported as missing.
  EXPECT_TRUE(UnreadShownColumns(doc, filters).empty());

  SetColumnVisible(filters, kPrimaryForm, true);
  SetColumnVisible(filters, kModifiedBy, true);
  // Both columns are shown again, yet the primary form alone is missing, because Modified By was
  // read while hidden.
  EXPECT_EQ(UnreadShownColumns(doc, filters), std::vector<int>{kPrimaryForm});
  // The document's clause is emptied first, so the second run has to take its View By from the
  // remembered search and not from the document.
  doc.activeViewByClause.clear();
  EXPECT_EQ(RunSearchAgain(doc, filters).end, SearchEnd::Done);
  ASSERT_EQ(list.RowCount(), 2);
  EXPECT_EQ(list.CellText(0, 0), "HD:Stamp Both Forms");
  EXPECT_FALSE(list.CellText(0, kPrimaryForm).empty());
  EXPECT_TRUE(UnreadShownColumns(doc, filters).empty());

  // An emptied list has nothing to read again.
  SetColumnVisible(filters, kPrimaryForm, false);
  Run(filters, {"Name", "No Such Filter%"});
  SetColumnVisible(filters, kPrimaryForm, true);
  EXPECT_TRUE(UnreadShownColumns(doc, filters).empty());
  EXPECT_TRUE(ui.messages.empty());
  ColumnTable() = kept;
}

TEST_F(SearchRouteRunTest, AFailedSearchIsNoAnswer) {
  doc.connection.control = testing::UserControl("demo");
  // An ordinary user's search ends as Failed, not as a finished search with no rows, and the
  // reason is shown in a single status list.
  EXPECT_EQ(Run(ObjectType::ActiveLinks, {"All", "x"}).end, SearchEnd::Failed);
  EXPECT_EQ(ui.statusLists.size(), 1u);
}

}  // namespace
}  // namespace veltrane
