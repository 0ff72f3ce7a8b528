/*
 * Runs the message searches on the demo server and checks the rows, their order and the action
 * index kept as item data. A load runs one statement for active links and one for filters and
 * lists the first group before the second. A workflow object appears once even when the statement
 * returns it for several forms. Input that is not a usable number is refused before the list
 * changes, whereas a valid search without a match empties it. The last test covers the mapping
 * between type codes and names.
 */
#include "loaders/message_loaders.h"

#include <gtest/gtest.h>

#include "loaders/message_statements.h"
#include "support/loader_fixture.h"

namespace veltrane {
namespace {

using testing::DemoLoaderTest;
namespace Column = MessageListColumn;

class MessageLoadersTest : public DemoLoaderTest {
 protected:
  MessageLoadersTest() { objectType = ObjectType::Messages; }

  // Column 1 (the workflow object's name) of every row, in list order.
  std::vector<std::string> WorkflowNames() const {
    std::vector<std::string> names;
    for (int row = 0; row < list.RowCount(); ++row) {
      names.emplace_back(list.CellText(row, Column::WorkflowName));
    }
    return names;
  }

  // ADD_FAILURE marks the test as failed but does not leave it. The caller goes on with row 0, so
  // further mismatches after a "no row" failure may only follow from it.
  int RowOf(const std::string& workflowName) const {
    for (int row = 0; row < list.RowCount(); ++row) {
      if (list.CellText(row, Column::WorkflowName) == workflowName) return row;
    }
    ADD_FAILURE() << "no row " << workflowName;
    return 0;
  }
};

TEST_F(MessageLoadersTest, AllListsEachWorkflowObjectWithMessagesOnceWithItsAction) {
  EXPECT_EQ(LoadMessages(Target(), "All", "").end, LoadEnd::Listed);
  // The expected number of rows is counted from the action tables, so it follows the demo data.
  // DISTINCT is needed because an object with several messages has several rows there but one in
  // the list.
  const auto activeLinks = Query(
      "SELECT DISTINCT b.name FROM actlink_message a, actlink b WHERE a.actlinkId = b.actlinkId");
  const auto filters =
      Query("SELECT DISTINCT b.name FROM filter_message a, filter b WHERE a.filterId = b.filterId");
  // Without a filter message in the data, the sum below would hold even if the filter statement
  // were never run.
  ASSERT_FALSE(filters.empty());
  ASSERT_EQ(list.RowCount(), static_cast<int>(activeLinks.size() + filters.size()));
  const int require = RowOf("HD:Incident Require Priority");
  EXPECT_EQ(list.RowCells(require),
            (std::vector<std::string>{"Active Link", "HD:Incident Require Priority", "HD Incident",
                                      "10001", "Error", "Please choose a priority.", "No"}));
  // The item data is the index of the action within its workflow object: If actions count from 0
  // and Else actions from 1000, so the 1001 below is the second Else action.
  EXPECT_EQ(list.ItemData(require), 0);
  // The message of an Else action carries its index from 1000 on.
  EXPECT_EQ(list.ItemData(RowOf("HD:Incident Closed Read Only")), 1001);
  // An active link on three forms is listed once, with the first of its rows.
  const int shared = RowOf("HD:Shared Stamp Note");
  EXPECT_EQ(list.ItemData(shared), 1);
  // The loader's own statement, with no View By condition, tells which form comes first. The loop
  // stops at the first match because later rows of the same active link name its other forms.
  const auto rows = Query(WithViewByCondition(AllMessagesStatements().activeLinks, ""));
  for (const auto& row : rows) {
    if (row[MessageColumn::WorkflowName] == "HD:Shared Stamp Note") {
      EXPECT_EQ(list.CellText(shared, Column::Form), row[MessageColumn::ActiveLinkFormName]);
      break;
    }
  }
  // A filter's message of an Else action; filters have no prompt bar.
  const int filter = RowOf("HD:Incident Notify Assignee");
  EXPECT_EQ(list.RowCells(filter),
            (std::vector<std::string>{"Filter", "HD:Incident Notify Assignee", "HD Incident",
                                      "10110", "Note", "The incident keeps its assignee.", ""}));
  EXPECT_EQ(list.ItemData(filter), 1000);
  ASSERT_EQ(ui.progresses.size(), 2u);  // one per statement
  EXPECT_EQ(ui.progresses.front().texts.front(), "Processing Messages.....");
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(MessageLoadersTest, MessageTypesPickTheirCode) {
  const struct {
    const char* type;
    std::vector<std::string> workflows;
  } cases[] = {
      {"Prompt", {"HD:Incident Hover Field"}},
      {"Accessible", {"HD:Incident Hover Data"}},
      {"Tooltip", {"HD:Incident Hover Label"}},
      {"Error",
       {"HD:Incident Require Priority", "HD:Customer Check Email", "HD:Incident Error Handler",
        "HD:Incident Reject Closed"}},  // active links first, then filters
      {"Warning",
       {"HD:Customer Check Email", "HD:Incident Old Focus Field", "HD:Incident Resolved Too Long",
        "HD:Incident Warn Due"}},
      {"prompt", {}},  // an unknown name finds nothing
  };
  // The order matters in this comparison. HD:Incident Require Priority comes before HD:Customer
  // Check Email under Error because it is an active link, and names are sorted only within each of
  // the two groups.
  for (const auto& c : cases) {
    LoadMessages(Target(), "Message Type", c.type);
    EXPECT_EQ(WorkflowNames(), c.workflows) << c.type;
  }
  EXPECT_NE(
      MessagesOfTypeStatements(MessageTypeFromName("Prompt")).activeLinks.find("a.msgType = 5 AND"),
      std::string::npos);
  // An unknown name becomes code 100, which is no message type. The statement stays valid and
  // simply finds nothing, so such a search is not refused.
  EXPECT_NE(
      MessagesOfTypeStatements(MessageTypeFromName("Bogus")).filters.find("a.msgType = 100 AND"),
      std::string::npos);
}

TEST_F(MessageLoadersTest, TheNumberMustBeAWholeNumber) {
  // Blanks around the number are ignored, so this searches for 10011.
  LoadMessagesByNumber(Target(), " 10011 ");
  EXPECT_EQ(WorkflowNames(),
            (std::vector<std::string>{"HD:Incident Priority Set", "HD:Shared Stamp Note"}));
  // The whole text must be a number, not just its start. The fourth one would widen the condition
  // to every message if it became part of the statement.
  for (const char* text : {"abc", "100x", "1.5", "10011 OR 1 = 1", ""}) {
    // The records are cleared for each text, so that the single message expected below belongs to
    // this call.
    ui.ClearRecords();
    FillEarlierRow();
    EXPECT_EQ(LoadMessagesByNumber(Target(), text).end, LoadEnd::Refused) << text;
    EXPECT_EQ(list.RowCount(), 1);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, kMessageNumberNotWholeNumber);
  }
}

TEST_F(MessageLoadersTest, TheTextSearchIgnoresCase) {
  LoadMessagesByText(Target(), "STAMPED");
  EXPECT_EQ(WorkflowNames(), std::vector<std::string>{"HD:Shared Stamp Note"});
  LoadMessagesByText(Target(), "the ");
  EXPECT_GE(list.RowCount(), 3);
  for (int row = 0; row < list.RowCount(); ++row) {
    // The search also matches a capital T, so only the part after the first letter is compared.
    EXPECT_NE(list.CellText(row, Column::Text).find("he "), std::string::npos);
  }
}

TEST_F(MessageLoadersTest, ViewByRestrictsBothStatements) {
  const std::string clause = "((schemaId = " + FormId("HD Task") + "))";
  LoadMessages(Target(clause), "All", "");
  // The active link is on three forms, but the restriction leaves only its HD Task row, and that
  // is the form the list shows.
  EXPECT_EQ(WorkflowNames(), std::vector<std::string>{"HD:Shared Stamp Note"});
  EXPECT_EQ(list.CellText(0, Column::Form), "HD Task");
  const MessageStatements all = AllMessagesStatements();
  for (const std::string& statement : {all.activeLinks, all.filters}) {
    // ViewByCondition puts the table alias before schemaId, so ((schemaId = 5)) becomes
    // ((c.schemaId = 5)). The condition has to stand before ORDER BY in both statements.
    EXPECT_NE(WithViewByCondition(statement, ViewByCondition(clause, "c"))
                  .find("AND ((c.schemaId = " + FormId("HD Task") + ")) ORDER BY b.name"),
              std::string::npos);
  }
}

TEST_F(MessageLoadersTest, NothingFoundEmptiesTheList) {
  FillEarlierRow();
  // The number is valid, so the search runs and clears the earlier row. No progress is shown when
  // there are no rows to process.
  EXPECT_EQ(LoadMessagesByNumber(Target(), "4242").end, LoadEnd::NoRows);
  EXPECT_EQ(list.RowCount(), 0);
  EXPECT_TRUE(ui.progresses.empty());
}

TEST(MessageTypesTest, NamesAndCodesBothWays) {
  const std::pair<int, const char*> types[] = {{0, "Note"},   {1, "Warning"},    {2, "Error"},
                                               {5, "Prompt"}, {6, "Accessible"}, {7, "Tooltip"}};
  for (const auto& [code, name] : types) {
    EXPECT_EQ(MessageTypeName(code), name);
    EXPECT_EQ(MessageTypeFromName(name), code);
  }
  EXPECT_EQ(MessageTypeName(3), "Unknown");
  EXPECT_EQ(MessageTypeName(100), "Unknown");
  // The names are case-sensitive, and an empty text is treated like any other unknown name.
  EXPECT_EQ(MessageTypeFromName("note"), 100);
  EXPECT_EQ(MessageTypeFromName(""), 100);
}

}  // namespace
}  // namespace veltrane
