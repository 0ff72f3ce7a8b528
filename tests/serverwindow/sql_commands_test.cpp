/*
 * Runs SQL text against the shared demo server and checks what reaches the window's data and the
 * user. RunSqlCommand fills the result list and sqlMatchCount and returns Listed, Empty or Failed,
 * while messages and status lists land in a scripted UI. An empty statement leaves old results
 * alone; a refused one clears them. The window data are new for each test, but the server is built
 * once for the suite, so a test must not change its forms.
 */
#include "serverwindow/sql_commands.h"

#include <gtest/gtest.h>

#include "common/ui_port.h"
#include "serverwindow/server_window_data.h"
#include "support/demo_server_suite.h"
#include "support/scripted_ui.h"

namespace veltrane {
namespace {

class SqlCommandsTest : public testing::DemoServerSuite {
 protected:
  SqlCommandsTest() { m_data.connection.control = testing::AdministratorControl("demo"); }

  ListModel& Results() { return m_data.resultLists[ObjectType::SqlResults]; }

  std::vector<std::string> Captions() {
    std::vector<std::string> captions;
    for (int column = 0; column < Results().ColumnCount(); ++column) {
      captions.push_back(Results().Column(column).caption);
    }
    return captions;
  }

  ServerWindowData m_data;
  testing::ScriptedUi m_ui;
  // Declared after m_ui because it refers to it: members are destroyed in reverse order, so the
  // scripted UI outlives its installation.
  ScopedUi m_installed{m_ui};
};

TEST_F(SqlCommandsTest, RowsUnderTheSelectListsNamesInOrderOfTheirFirstColumn) {
  EXPECT_EQ(RunSqlCommand(m_data, "select name, schemaId from arschema order by schemaId desc"),
            SqlCommandEnd::Listed);
  EXPECT_EQ(Captions(), (std::vector<std::string>{" NAME", "SCHEMAID"}));
  ASSERT_GE(Results().RowCount(), 7);
  EXPECT_EQ(m_data.sqlMatchCount, Results().RowCount());
  // The statement asks for schemaId descending, so ascending names in column 0 show that the list
  // does its own sorting.
  for (int row = 1; row < Results().RowCount(); ++row) {
    EXPECT_LE(Results().CellText(row - 1, 0), Results().CellText(row, 0));
  }
  EXPECT_TRUE(m_ui.statusLists.empty());
  EXPECT_TRUE(m_ui.messages.empty());
}

TEST_F(SqlCommandsTest, NumberedHeadersWhenTheNamesDoNotMatch) {
  // The star is one name for at least three columns, so the names cannot serve as headers and
  // numbers counted from 1 are used.
  ASSERT_EQ(RunSqlCommand(m_data, "SELECT * FROM arschema"), SqlCommandEnd::Listed);
  ASSERT_GE(Results().ColumnCount(), 3);
  EXPECT_EQ(Results().Column(0).caption, "Column 1");
  EXPECT_EQ(Results().Column(2).caption, "Column 3");
  // The next statement replaces columns and rows.
  ASSERT_EQ(RunSqlCommand(m_data, "SELECT COUNT(*) FROM arschema"), SqlCommandEnd::Listed);
  EXPECT_EQ(Captions(), (std::vector<std::string>{"COUNT(*)"}));
  EXPECT_EQ(Results().RowCount(), 1);
}

TEST_F(SqlCommandsTest, NoRowsLeaveTheListWithoutColumns) {
  // An old column, row and count are planted so that the zeros below can come only from the run
  // clearing them.
  Results().AddColumn("old");
  Results().AppendRow({"old"});
  m_data.sqlMatchCount = 9;
  EXPECT_EQ(RunSqlCommand(m_data, "SELECT name FROM arschema WHERE name = 'no such form'"),
            SqlCommandEnd::Listed);
  EXPECT_EQ(Results().RowCount(), 0);
  EXPECT_EQ(Results().ColumnCount(), 0);
  EXPECT_EQ(m_data.sqlMatchCount, 0);
}

TEST_F(SqlCommandsTest, AnEmptyStatementChangesNothing) {
  Results().AddColumn("old");
  Results().AppendRow({"old"});
  EXPECT_EQ(RunSqlCommand(m_data, ""), SqlCommandEnd::Empty);
  ASSERT_EQ(m_ui.messages.size(), 1u);
  EXPECT_EQ(m_ui.messages[0].text, "You must first enter a command to run.");
  EXPECT_TRUE(m_ui.messages[0].isError);
  EXPECT_EQ(Results().RowCount(), 1);
  EXPECT_EQ(Results().ColumnCount(), 1);
}

TEST_F(SqlCommandsTest, RefusedStatementsShowTheServersErrorWithTheStatement) {
  // The first three fail for what they say, a misspelt keyword and two statements that are no
  // SELECT; the last is good SQL that fails because the user is no administrator.
  const struct {
    const char* statement;
    bool administrator;
  } cases[] = {
      {"SELEC name FROM arschema", true},
      {"DELETE FROM arschema", true},
      {"PRAGMA journal_mode = DELETE", true},
      {"SELECT name FROM arschema", false},
  };
  for (const auto& c : cases) {
    m_ui.ClearRecords();
    m_data.connection.control =
        c.administrator ? testing::AdministratorControl("demo") : testing::UserControl("demo");
    // The round before left no columns, so each round plants one stale column and row again.
    Results().AddColumn("old");
    Results().AppendRow({"old"});
    m_data.sqlMatchCount = 3;
    EXPECT_EQ(RunSqlCommand(m_data, c.statement), SqlCommandEnd::Failed) << c.statement;
    ASSERT_EQ(m_ui.statusLists.size(), 1u) << c.statement;
    EXPECT_NE(m_ui.statusLists[0].find(c.statement), std::string::npos);
    EXPECT_EQ(Results().RowCount(), 0);
    EXPECT_EQ(Results().ColumnCount(), 0);
    EXPECT_EQ(m_data.sqlMatchCount, 0);
  }
  // The forms are all still there.
  m_data.connection.control = testing::AdministratorControl("demo");
  // Rows still found here prove that the refused DELETE removed nothing.
  ASSERT_EQ(RunSqlCommand(m_data, "SELECT name FROM arschema"), SqlCommandEnd::Listed);
  EXPECT_GE(Results().RowCount(), 7);
}

TEST_F(SqlCommandsTest, StatementsOfAnyLength) {
  // 41 characters before the name, 100,000 in it and the closing quote make 100,042. No form has
  // that name, so the condition excludes none.
  const std::string statement =
      "SELECT name FROM arschema WHERE name <> '" + std::string(100'000, 'x') + "'";
  ASSERT_GT(statement.size(), 100'000u);
  EXPECT_EQ(RunSqlCommand(m_data, statement), SqlCommandEnd::Listed);
  EXPECT_GE(Results().RowCount(), 7);
  EXPECT_EQ(Captions(), (std::vector<std::string>{"NAME"}));
  EXPECT_TRUE(m_ui.statusLists.empty());
}

TEST_F(SqlCommandsTest, ExecuteUserSqlIsSilentWhenAskedAndGivesTheMatchCount) {
  testing::ScriptedUi& ui = m_ui;
  arapi::ARValueListList rows;
  bool failed = false;
  // A failed run returns 0, the same as a run that finds no rows, so the flag is needed to tell
  // them apart.
  EXPECT_EQ(
      ExecuteUserSql("SELEC 1", &rows, testing::AdministratorControl("demo"), {}, false, &failed),
      0);
  EXPECT_TRUE(failed);
  EXPECT_TRUE(ui.statusLists.empty());
  const int matches = ExecuteUserSql("SELECT name FROM arschema", &rows,
                                     testing::AdministratorControl("demo"), {}, false, &failed);
  // The flag was still true from the call above, so a successful run has to reset it.
  EXPECT_FALSE(failed);
  EXPECT_EQ(matches, static_cast<int>(rows.numItems()));
  EXPECT_GE(matches, 7);
}

}  // namespace
}  // namespace veltrane
