/*
 * Checks how filters are stored: one row in filter, one mapping row for each form, and each action
 * in the table of its kind. The tests start from a database that holds 'Ticket Check' on Ticket
 * and 'Both Forms Check' on Ticket and Person. They look at the rows with SQL, then read
 * definitions back, replace one and try some that must be refused.
 */
#include "arserver/filter_store.h"

#include <gtest/gtest.h>

#include "arvocab/ar_errors.h"
#include "support/sample_workflow.h"

namespace {

using namespace arapi;
using namespace arserver;
using namespace veltrane::testing;

using FilterStoreTest = WorkflowServerTest;

// Counts a filter's rows in one action table, found by the filter's name. COUNT gives a row even
// when nothing matches, so at(0) holds "0" for a filter without such actions.
std::string CountOf(Database& db, const std::string& table, const std::string& filter) {
  return Cells(db, "SELECT COUNT(*) FROM " + table +
                       " a, filter f WHERE a.filterId = f.filterId "
                       "AND f.name = '" +
                       filter + "'")
      .at(0);
}

TEST_F(FilterStoreTest, TheFilterRowHoldsItsColumnsAndEachFormAMappingRow) {
  // The query text itself is not compared here. The last column only tells that queryShort is
  // filled.
  EXPECT_EQ(
      Cells(Db(),
            "SELECT fOrder, opSet, enable, helpText, timestamp, lastChanged, queryShort != '' "
            "FROM filter WHERE name = 'Ticket Check'"),
      (std::vector<std::string>{"100", "6", "1", "Checks tickets", "1700000200", "Support", "1"}));
  // objIndex is the form's position in the filter's list, so Ticket has 0 and Person 1, and the
  // order of the forms can be restored from it.
  EXPECT_EQ(Cells(Db(),
                  "SELECT b.name || ':' || a.objIndex FROM filter_mapping a, arschema b, filter c "
                  "WHERE a.schemaId = b.schemaId AND c.filterId = a.filterId AND "
                  "c.name = 'Both Forms Check' ORDER BY a.objIndex"),
            (std::vector<std::string>{"Ticket:0", "Person:1"}));
}

TEST_F(FilterStoreTest, EveryActionTypeHasARowInTheTableOfItsKind) {
  const char* tables[] = {"filter_notify", "filter_message",    "filter_log",
                          "filter_set",    "filter_process",    "filter_push",
                          "filter_sql",    "filter_gotoaction", "filter_call",
                          "filter_exit",   "filter_goto",       "filter_serviceaction"};
  for (const char* table : tables) {
    // The comparison needs a std::string, since == on two const char pointers would compare
    // addresses. The sample has two message actions and one of each other kind.
    EXPECT_EQ(CountOf(Db(), table, "Ticket Check"),
              table == std::string("filter_message") ? "2" : "1")
        << table;
  }
  // The action index keeps the place of an action across the separate tables. The two messages
  // stand at 1 and 1000, with their type, number and text.
  EXPECT_EQ(Cells(Db(),
                  "SELECT a.actionIndex || ' ' || a.msgType || ' ' || a.msgNum || ' ' || a.msgText "
                  "FROM filter_message a, filter f WHERE a.filterId = f.filterId AND "
                  "f.name = 'Ticket Check' ORDER BY a.actionIndex"),
            (std::vector<std::string>{"1 2 20001 Refused", "1000 0 20002 Passed"}));
  EXPECT_EQ(Cells(Db(),
                  "SELECT a.command, c.guideName FROM filter_process a, filter_call c, filter f "
                  "WHERE a.filterId = f.filterId AND c.filterId = f.filterId AND "
                  "f.name = 'Ticket Check'"),
            (std::vector<std::string>{"Distributed-Transfer -t Person", "Ticket Guide"}));
  // UNION ALL keeps both rows even if the two assignments have the same text. A plain UNION would
  // merge them into one and the count of 2 would fail.
  const auto assign =
      Cells(Db(),
            "SELECT a.assignShort FROM filter_set a, filter f WHERE a.filterId = "
            "f.filterId AND f.name = 'Ticket Check' AND a.assignShort LIKE "
            "'%Person%' UNION ALL SELECT a.assignShort FROM filter_push a, filter f "
            "WHERE a.filterId = f.filterId AND f.name = 'Ticket Check' AND "
            "a.assignShort LIKE '%Person%'");
  EXPECT_EQ(assign.size(), 2u);
}

TEST_F(FilterStoreTest, ALongNotificationTextIsKeptAsTheLongTextOnly) {
  // The text has 320 characters, so the short column is null and the long one holds it whole, not
  // just the part that did not fit.
  EXPECT_EQ(Cells(Db(),
                  "SELECT a.userName, a.mechanism, a.notifyText IS NULL, length(a.notifyTextLong) "
                  "FROM filter_notify a, filter f WHERE a.filterId = f.filterId AND "
                  "f.name = 'Ticket Check'"),
            (std::vector<std::string>{"$Submitter$", "2", "1", "320"}));
  // The border lies between 255 and 256 characters: the first still goes to the short column, the
  // second to the long one.
  EXPECT_EQ(FilterActionTables::NotifyTexts(std::string(255, 'a')).first.size(), 255u);
  EXPECT_EQ(FilterActionTables::NotifyTexts(std::string(256, 'a')).second.size(), 256u);
}

TEST_F(FilterStoreTest, ReadingGivesTheStoredDefinitionBackInTheOrderAskedFor) {
  // The middle name does not exist. Its entry stays empty in its place, so results can be matched
  // to the names by position.
  const auto found = ReadFilters(Db(), {"Both Forms Check", "Nothing", "Ticket Check"});
  ASSERT_EQ(found.size(), 3u);
  EXPECT_FALSE(found[1]);
  ASSERT_TRUE(found[2]);
  EXPECT_EQ(*found[2], SampleFilter("Ticket Check", "Ticket"));
  ASSERT_TRUE(found[0]);
  EXPECT_EQ(found[0]->schemaList.nameList, (std::vector<std::string>{"Ticket", "Person"}));
  const std::string person = "Person";
  // A null form and a time of 0 set no restriction, so both filters are listed.
  EXPECT_EQ(ListFilterNames(Db(), nullptr, 0),
            (std::vector<std::string>{"Both Forms Check", "Ticket Check"}));
  EXPECT_EQ(ListFilterNames(Db(), &person, 0), (std::vector<std::string>{"Both Forms Check"}));
  // 1700000201 is one second after the timestamp stored for 'Ticket Check', so the time asks for
  // later changes and nothing qualifies.
  EXPECT_TRUE(ListFilterNames(Db(), nullptr, 1700000201).empty());
}

TEST_F(FilterStoreTest, ReplacingAFilterKeepsItsIdAndReplacesItsRows) {
  const auto id = Cells(Db(), "SELECT filterId FROM filter WHERE name = 'Ticket Check'");
  auto changed = SampleFilter("Ticket Check", "Person");
  // Just the first action, the notification, remains, and the else list goes too. Both messages
  // must therefore disappear while one notification row stays.
  changed.actionList.actionList.resize(1);
  changed.elseList.actionList.clear();
  ARStatusList status;
  FilterWriter writer(Db());
  ASSERT_TRUE(writer.Put(changed, &status));
  // The same id means that the row was replaced in place, so other rows that refer to this filter
  // stay valid.
  EXPECT_EQ(Cells(Db(), "SELECT filterId FROM filter WHERE name = 'Ticket Check'"), id);
  EXPECT_EQ(CountOf(Db(), "filter_message", "Ticket Check"), "0");
  EXPECT_EQ(CountOf(Db(), "filter_notify", "Ticket Check"), "1");
  EXPECT_EQ(
      Cells(Db(),
            "SELECT b.name FROM filter_mapping a, arschema b, filter c WHERE "
            "a.schemaId = b.schemaId AND a.filterId = c.filterId AND c.name = 'Ticket Check'"),
      (std::vector<std::string>{"Person"}));
  // The whole definition is compared, to catch rows of the old filter that the counts above do not
  // look at.
  EXPECT_EQ(ReadFilters(Db(), {"Ticket Check"}).front(), changed);
}

TEST_F(FilterStoreTest, ABadFilterIsRefusedWithItsReason) {
  struct Case {
    const char* what;
    ARFilterDefinition filter;
    ARError error;
  };
  // SampleFilter always gets a form here, so the case without one has to clear the list
  // afterwards.
  auto noForm = SampleFilter("No Form", "Ticket");
  noForm.schemaList.nameList.clear();
  const Case cases[] = {
      {"missing form", SampleFilter("Lost", "Nowhere"), ARError::DefinitionInconsistent},
      {"no form", noForm, ARError::DefinitionInconsistent},
      {"empty name", SampleFilter("", "Ticket"), ARError::BadArgument},
      {"long name", SampleFilter(std::string(255, 'n'), "Ticket"), ARError::BadArgument},
  };
  // One writer serves all the cases, so a refused filter must not hinder the next. The last Put
  // below succeeds after four refusals.
  FilterWriter writer(Db());
  for (const auto& c : cases) {
    ARStatusList status;
    EXPECT_FALSE(writer.Put(c.filter, &status)) << c.what;
    EXPECT_TRUE(HasARError(status, c.error)) << c.what;
    // A refusal must leave no filter under that name, not even one without its mapping or actions.
    EXPECT_FALSE(ReadFilters(Db(), {c.filter.name}).front()) << c.what;
  }
  ARStatusList status;
  // 254 characters is the longest name accepted, one less than the refused name above.
  EXPECT_TRUE(writer.Put(SampleFilter(std::string(254, 'n'), "Ticket"), &status));
}

}  // namespace
