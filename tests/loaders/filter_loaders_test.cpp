/*
 * Runs the filter searches against the demo server and compares the listed names and columns with
 * direct queries or fixed names. A filter attached to several forms, or holding several actions of
 * one type, must still be listed once. Further tests cover how the View By condition, typed texts
 * and hidden columns change the work, and what remains in the list after a failed or refused
 * search. The stop flag is shared between searches, so one test checks which of them clear it.
 */
#include "loaders/filter_loaders.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "common/ar/ar_access.h"
#include "common/operation_flags.h"
#include "loaders/filter_lookups.h"
#include "loaders/filter_statements.h"
#include "support/loader_fixture.h"

namespace veltrane {
namespace {

using testing::DemoLoaderTest;
namespace Column = FilterListColumn;

using NameList = std::vector<std::string>;

class FilterLoadersTest : public DemoLoaderTest {
 protected:
  FilterLoadersTest() { objectType = ObjectType::Filters; }

  // Counting, rather than just finding, lets a test show that a filter is listed exactly once.
  int CountOf(const std::string& name) const {
    const auto names = Names();
    return static_cast<int>(std::count(names.begin(), names.end(), name));
  }
  // The names the statement finds on the demo server, each once, in name order.
  NameList Expected(const std::string& sql) const {
    NameList names;
    for (const auto& row : Query(sql)) names.push_back(row[0]);
    return names;
  }
};

TEST_F(FilterLoadersTest, AllListsEveryFilterOnceWithItsColumns) {
  EXPECT_EQ(LoadFilters(Target(), "All", "").end, LoadEnd::Listed);
  // Compares whole sequences, so a duplicate, a gap or a wrong order each fails.
  EXPECT_EQ(Names(), Expected("SELECT name FROM filter ORDER BY name"));
  const auto row = RowNamed("HD:Incident Reject Closed");
  ASSERT_EQ(row.size(), 11u);
  EXPECT_EQ(row[Column::Order], "50");
  EXPECT_EQ(row[Column::Enabled], "Yes");
  EXPECT_EQ(row[Column::PrimaryForm], "HD Incident");
  EXPECT_EQ(row[Column::ModifiedBy], "Demo");
  // This filter's mask is 10, which is split from the largest operation down: 8 is Delete and 2 is
  // Modify.
  EXPECT_EQ(row[Column::ExecuteOn], "Delete, Modify");
  EXPECT_FALSE(row[Column::RunIf].empty());
  EXPECT_FALSE(row[Column::Modified].empty());
  const auto defaults = RowNamed("HD:Incident Set Defaults");
  // Two actions of the same type are both shown, because the column describes each action and not
  // the set of types.
  EXPECT_EQ(defaults[Column::IfActions], "Set Fields, Set Fields");
  EXPECT_EQ(defaults[Column::HelpText], "Gives a new incident a medium priority and a category.");
  const auto step = RowNamed("HD:Guide Step 2");
  EXPECT_EQ(step[Column::ExecuteOn], "None");
  EXPECT_FALSE(step[Column::ElseActions].empty());
  EXPECT_EQ(RowNamed("HD:Incident Distribute")[Column::IfActions], "DSO Action");
  // The same kind of command written in lower case is not recognised as distributed, so it reads
  // as an ordinary process.
  EXPECT_EQ(RowNamed("HD:Incident Distribute Lower Case")[Column::IfActions], "Run Process");
  EXPECT_EQ(RowNamed("HD:Incident Service")[Column::ExecuteOn], "Service");
  EXPECT_EQ(RowNamed("HD:Incident Old Rule")[Column::Enabled], "No");
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(FilterLoadersTest, AFilterOnTwoFormsShowsItsFirstRow) {
  LoadFiltersByName(Target(), "HD:Stamp%");
  ASSERT_EQ(Names(), NameList{"HD:Stamp Both Forms"});
  // Sends the same statement with an empty View By condition to see the raw rows: two for this
  // filter, one for each of its forms.
  const auto rows = Query(WithViewByCondition(FilterByNameStatement("HD:Stamp%").text, ""));
  ASSERT_EQ(rows.size(), 2u);
  const auto row = RowNamed("HD:Stamp Both Forms");
  // The qualification is formatted with the form name from the same raw row, so the expected text
  // belongs to the first row and not to a mixture of both.
  EXPECT_EQ(row[Column::RunIf], FormatFilterQualification(testing::AdministratorControl("demo"),
                                                          rows[0][FilterColumn::FormName],
                                                          rows[0][FilterColumn::Qualification]));
  EXPECT_EQ(row[Column::PrimaryForm], "HD Incident");
  EXPECT_EQ(row[Column::ExecuteOn], "Submit, Modify");
}

TEST_F(FilterLoadersTest, EnabledAndDisabledSplitTheFilters) {
  LoadFilters(Target(), "Disabled", "");
  EXPECT_EQ(Names(), NameList{"HD:Incident Old Rule"});
  LoadFilters(Target(), "Enabled", "");
  EXPECT_EQ(Names(), Expected("SELECT name FROM filter WHERE enable = 1 ORDER BY name"));
  EXPECT_EQ(CountOf("HD:Incident Old Rule"), 0);
}

// Every action type finds the filters that hold one, each listed once.
TEST_F(FilterLoadersTest, EachActionFindsTheFiltersHoldingIt) {
  // Each action type has its own table, so the expected filters are those with a row in it.
  // DISTINCT is needed because a filter with two actions of one type has two rows there.
  const std::pair<const char*, const char*> cases[] = {
      {"Notify", "filter_notify"},          {"Message", "filter_message"},
      {"Log To File", "filter_log"},        {"Set Fields", "filter_set"},
      {"Run Process", "filter_process"},    {"Push Fields", "filter_push"},
      {"Direct SQL", "filter_sql"},         {"Goto", "filter_gotoaction"},
      {"Call Guide", "filter_call"},        {"Exit Guide", "filter_exit"},
      {"Go To Guide Label", "filter_goto"}, {"Service", "filter_serviceaction"},
  };
  for (const auto& [action, table] : cases) {
    EXPECT_EQ(LoadFilters(Target(), "Action", action).end, LoadEnd::Listed) << action;
    const NameList expected =
        Expected(std::string("SELECT DISTINCT b.name FROM ") + table +
                 " a, filter b WHERE a.filterId = b.filterId ORDER BY b.name");
    // Without any matching filter in the demo data, the comparison below would pass on two empty
    // lists.
    ASSERT_FALSE(expected.empty()) << action;
    EXPECT_EQ(Names(), expected) << action;
  }
  LoadFilters(Target(), "Action", "Set Fields");
  // This filter holds two Set Fields actions, so a missing fold would list it twice.
  EXPECT_EQ(CountOf("HD:Incident Set Defaults"), 1);
}

TEST_F(FilterLoadersTest, DsoActionListsOnlyTheDistributedCommands) {
  // "HD:Incident Distribute Lower Case" must stay out, in line with the text shown in its actions
  // column.
  LoadFilters(Target(), "Action", "DSO Action");
  EXPECT_EQ(Names(), NameList{"HD:Incident Distribute"});
}

TEST_F(FilterLoadersTest, ExecuteOnSharesAtLeastOneOperation) {
  // Submit and Modify: Modify and Delete (10) is listed, Get Entry alone (1) is not.
  EXPECT_EQ(LoadFiltersByExecuteOn(Target(), 6, "").end, LoadEnd::Listed);
  // The masks are compared bit by bit: 10 & 6 is 2, so the filter is listed, while 1 & 6 and 64 &
  // 6 are both 0.
  EXPECT_EQ(CountOf("HD:Incident Reject Closed"), 1);
  EXPECT_EQ(CountOf("HD:Incident Get Entry Log"), 0);
  EXPECT_EQ(CountOf("HD:Incident Service"), 0);
  EXPECT_EQ(CountOf("HD:Stamp Both Forms"), 1);
  LoadFiltersByExecuteOn(Target(), 1, "");
  EXPECT_EQ(Names(), (NameList{"HD:Incident Get Entry Log", "HD:Incident Warn Due"}));
  LoadFiltersByExecuteOn(Target(), 64, "");
  EXPECT_EQ(Names(), NameList{"HD:Incident Service"});
  // No operation: exactly the filters whose mask is 0.
  LoadFiltersByExecuteOn(Target(), 0, "");
  EXPECT_EQ(Names(), Expected("SELECT name FROM filter WHERE opSet = 0 ORDER BY name"));
  EXPECT_EQ(CountOf("HD:Guide Step 1"), 1);
  // This search takes its condition as a ready piece of SQL, with the leading AND and the alias c,
  // whereas the target's View By clause is written without either.
  const std::string task = "AND ((c.schemaId = " + FormId("HD Task") + "))";
  LoadFiltersByExecuteOn(Target(), 4, task);
  EXPECT_EQ(Names(), (NameList{"HD:Stamp Both Forms", "HD:Task Copy Incident"}));
}

TEST_F(FilterLoadersTest, ViewByRestrictsEveryStatementOnItsAlias) {
  // Written without an alias; each search must tie it to the right table in its own statement. The
  // three searches below build different statements but must all end with the same two filters.
  const std::string clause = "((schemaId = " + FormId("HD Task") + "))";
  LoadFilters(Target(clause), "All", "");
  EXPECT_EQ(Names(), (NameList{"HD:Stamp Both Forms", "HD:Task Copy Incident"}));
  LoadFilters(Target(clause), "Action", "Set Fields");
  EXPECT_EQ(Names(), (NameList{"HD:Stamp Both Forms", "HD:Task Copy Incident"}));
  LoadFiltersByText(Target(clause), "incident", "Help Text");
  EXPECT_EQ(Names(), (NameList{"HD:Stamp Both Forms", "HD:Task Copy Incident"}));
}

TEST_F(FilterLoadersTest, TypedTextsReachTheServerQuoted) {
  EXPECT_EQ(LoadFiltersModifiedBy(Target(), "O'Brien").end, LoadEnd::Listed);
  EXPECT_EQ(Names(), NameList{"HD:Incident Old Rule"});
  EXPECT_EQ(LoadFiltersByName(Target(), "HD:Incident Notify%").end, LoadEnd::Listed);
  EXPECT_EQ(Names(), (NameList{"HD:Incident Notify Assignee", "HD:Incident Notify Default",
                               "HD:Incident Notify Other", "HD:Incident Notify Watchers"}));
  // NoRows and no message show that the statement ran and simply matched nothing; a stray
  // apostrophe would have ended in a failure.
  EXPECT_EQ(LoadFiltersByName(Target(), "O'Brien%").end, LoadEnd::NoRows);
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(FilterLoadersTest, TextSearchesAndModifiedSince) {
  LoadFiltersByText(Target(), "TWO DEFAULTS", "Change History");
  EXPECT_EQ(Names(), NameList{"HD:Incident Set Defaults"});
  LoadFiltersByText(Target(), "archive", "Help Text");
  EXPECT_EQ(Names(), (NameList{"HD:Incident Archive On Delete", "HD:Incident Distribute"}));
  LoadFiltersModifiedSince(Target(), 1700302100);
  EXPECT_EQ(Names(),
            Expected("SELECT name FROM filter WHERE timestamp >= 1700302100 ORDER BY name"));
  // Keeps the comparison above from passing on two empty lists.
  EXPECT_GE(list.RowCount(), 2);
}

TEST_F(FilterLoadersTest, HiddenColumnsCostNothing) {
  // Each of these columns needs work beyond the main statement, so with all of them hidden a
  // single statement must be enough.
  for (int column : {Column::PrimaryForm, Column::ExecuteOn, Column::IfActions, Column::ElseActions,
                     Column::RunIf}) {
    HideColumn(column);
  }
  LoadFilters(Target(), "All", "");
  EXPECT_EQ(counts.statements, 1);
  EXPECT_EQ(counts.objectReads, 0);
  EXPECT_EQ(counts.qualifications, 0);
  const auto row = RowNamed("HD:Incident Reject Closed");
  EXPECT_EQ(row[Column::ExecuteOn], "");
  EXPECT_EQ(row[Column::IfActions], "");
  EXPECT_EQ(row[Column::PrimaryForm], "");
  // Order is still filled, since it comes with the main statement.
  EXPECT_EQ(row[Column::Order], "50");
}

TEST_F(FilterLoadersTest, AFailedStatementSaysSoAndEmptiesTheList) {
  FillEarlierRow();
  LoaderTarget target = Target();
  // A user's connection in place of the administrator's makes the statement fail.
  target.control = testing::UserControl("demo");
  EXPECT_EQ(LoadFilters(target, "All", "").end, LoadEnd::Failed);
  EXPECT_TRUE(Names().empty());
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text.rfind("The search of Filters failed", 0), 0u);
  EXPECT_TRUE(ui.statusLists.empty());
}

TEST_F(FilterLoadersTest, AnUnknownActionIsRefused) {
  FillEarlierRow();
  // The action name is checked before anything is sent, so no statement is counted and the earlier
  // row stays. A failed statement, in contrast, empties the list.
  EXPECT_EQ(LoadFilters(Target(), "Action", "Wait").end, LoadEnd::Refused);
  EXPECT_EQ(Names(), NameList{"Earlier Row"});
  EXPECT_EQ(counts.statements, 0);
}

TEST_F(FilterLoadersTest, TheListSearchesClearTheFlagsAndTheOthersKeepThem) {
  // Raised by hand beforehand, so that each call below shows whether it leaves the flag alone or
  // clears it.
  SetStopFlag(1);
  LoadFiltersByName(Target(), "HD:Guide%");
  EXPECT_EQ(GetStopFlag(), 1);
  LoadFiltersByExecuteOn(Target(), 4, "");
  EXPECT_EQ(GetStopFlag(), 1);
  LoadFilters(Target(), "All", "");
  EXPECT_EQ(GetStopFlag(), 0);
  // Raised again because the search before it has just cleared it; otherwise the last check would
  // prove nothing.
  SetStopFlag(1);
  LoadFiltersByText(Target(), "x", "Help Text");
  EXPECT_EQ(GetStopFlag(), 0);
}

TEST_F(FilterLoadersTest, GetFilterPrimaryFormReadsMappingPositionZero) {
  const auto control = testing::AdministratorControl("demo");
  const std::string id =
      Query("SELECT filterId FROM filter WHERE name = 'HD:Stamp Both Forms'").at(0).at(0);
  // The filter is also attached to HD Task, so this shows which of its two forms counts as
  // primary. An id that matches no filter gives an empty name.
  EXPECT_EQ(GetFilterPrimaryForm(control, {}, id), "HD Incident");
  EXPECT_EQ(GetFilterPrimaryForm(control, {}, "999999"), "");
}

}  // namespace
}  // namespace veltrane
