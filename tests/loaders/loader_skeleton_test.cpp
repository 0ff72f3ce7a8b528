#include "loaders/loader_skeleton.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "common/operation_flags.h"
#include "common/texts/time_texts.h"
#include "support/loader_fixture.h"

namespace veltrane {
namespace {

using testing::DemoLoaderTest;

TEST(ViewByConditionTest, AliasReplacement) {
  EXPECT_EQ(QualifyViewByClause("((schemaId = 12) OR (schemaId = 15))", "c"),
            "((c.schemaId = 12) OR (c.schemaId = 15))");
  EXPECT_EQ(QualifyViewByClause("AND ((schemaId = 7))", "b"), "AND ((b.schemaId = 7))");
  // Already qualified or part of a longer name: left alone.
  EXPECT_EQ(QualifyViewByClause("c.schemaId = 1 AND schemaIds = 2", "a"),
            "c.schemaId = 1 AND schemaIds = 2");
  EXPECT_EQ(QualifyViewByClause("", "c"), "");
}

TEST(ViewByConditionTest, QualifiesTheClauseAndFillsTheLastPlaceholder) {
  const std::string condition = ViewByCondition("((schemaId = 12) OR (schemaId = 15))", "c");
  EXPECT_EQ(condition, "AND ((c.schemaId = 12) OR (c.schemaId = 15))");
  EXPECT_EQ(WithViewByCondition("SELECT x FROM t WHERE a LIKE '%s' %s ORDER BY x", condition),
            "SELECT x FROM t WHERE a LIKE '%s' AND ((c.schemaId = 12) OR (c.schemaId = 15)) "
            "ORDER BY x");
  EXPECT_EQ(ViewByCondition("", "c"), "");
  EXPECT_EQ(WithViewByCondition("SELECT x FROM t %s ORDER BY x", ""),
            "SELECT x FROM t  ORDER BY x");
}

// A row's numbers and times, read from cells of every type as their texts give them.
// The text search looks for the search text's letters, never for bytes inside a letter: a
// cell's bytes that are no UTF-8 stay bytes, and so does a search text's.
TEST(TextSearchTestTest, MatchesWholeLettersIgnoringCase) {
  struct Case {
    std::string text;
    std::string cell;
    bool found;
  };
  const Case cases[] = {
      {"strasse", "Die Straße", true},
      {"ß", "STRASSE", true},  // upper-cased, "ß" is "SS"
      {"größe", "GRÖSSE 3", true},
      {"οδος", "Η ΟΔΟΣ", true},
      {"", "x", true},
      {"", "", false},  // an empty cell is never found
      {"x", "", false},
      {"\xa9", "caf\xc3\xa9", false},  // the last byte of "é"
      {"\xa9", "caf\xa9", true},
      {"caf\xc3", "CAF\xc3\xa9", false},
      {"e\xff", "E\xff", true},
      {"é", "\xffÉ", true},  // a byte that is no UTF-8 before the letters
      {"\xc3\xa9", "\xe2\xc3\xa9", true},
  };
  for (const Case& c : cases) {
    arapi::ARSqlRows rows(1);
    rows.AddContent(arapi::AR_DATA_TYPE_CHAR, c.cell);
    EXPECT_EQ(TextSearchTest(c.text, 0)(SqlRow(rows, 0)), c.found) << c.text << " in " << c.cell;
  }
}

TEST(SqlRowTest, NumbersAndTimesOfEveryCellType) {
  arapi::ARSqlRows rows(6);
  for (const arapi::ARValueStruct& value :
       {arapi::ARValueStruct::Integer(-5), arapi::ARValueStruct::Unsigned(4000000000u),
        arapi::ARValueStruct::Char("1700000000"), arapi::ARValueStruct::Char("-12x"),
        arapi::ARValueStruct::Char("x12"), arapi::ARValueStruct::Null()}) {
    rows.Add(value);
  }
  const SqlRow row(rows, 0);
  const std::vector<std::int64_t> expected{-5, 4000000000, 1700000000, -12, 0, 0, 0};
  for (int column = 0; column < static_cast<int>(expected.size()); ++column) {
    EXPECT_EQ(row.Int64(column), expected[static_cast<std::size_t>(column)]) << column;
    EXPECT_EQ(row.Int64(column), std::int64_t{0} + std::atoll(row.Text(column).c_str())) << column;
  }
  TimestampFormatter times;
  const SqlRow timed(rows, 0, &times);
  EXPECT_EQ(timed.TimestampText(2), FormatTimestamp(false, 1700000000));
  EXPECT_EQ(timed.TimestampText(1), FormatTimestamp(false, 4000000000u));
  EXPECT_EQ(row.TimestampText(2), FormatTimestamp(false, 1700000000));
}

class LoaderSkeletonTest : public DemoLoaderTest {
 protected:
  // The names of the demo's active links, one row per mapped form.
  LoaderDescription NamesSearch(const std::string& condition = {}) {
    LoaderDescription search;
    search.kindName = "Active Links";
    search.statement =
        "SELECT a.name, b.objIndex FROM actlink a, actlink_mapping b WHERE a.actlinkId = "
        "b.actlinkId" +
        condition + " %s ORDER BY a.name";
    search.viewByAlias = "b";
    search.complete = [this](const SqlRow& row, ListRow& into) {
      ++completed;
      into = ListRow{{row.Text(0), row.Text(1)}, row.Int(1)};
    };
    return search;
  }
  int completed = 0;
};

TEST_F(LoaderSkeletonTest, FillsTheListSortedByName) {
  const LoadOutcome outcome = RunLoader(Target(), NamesSearch());
  EXPECT_EQ(outcome.end, LoadEnd::Listed);
  const auto expected = Query("SELECT name FROM actlink ORDER BY name");
  ASSERT_EQ(list.RowCount(), static_cast<int>(expected.size()));
  EXPECT_EQ(list.CellText(0, 0), expected.front().front());
  ASSERT_EQ(ui.progresses.size(), 1u);
  const auto& progress = ui.progresses.front();
  EXPECT_EQ(progress.title, "Progress");
  EXPECT_EQ(progress.texts, std::vector<std::string>{"Processing Active Links....."});
  EXPECT_TRUE(progress.destroyed);
  EXPECT_FALSE(ui.busy);
}

TEST_F(LoaderSkeletonTest, DuplicateRulesCompareTheLastOrAnyCollectedName) {
  // Two active links on two and three forms, in mapping order: repeats are not adjacent.
  const std::string sql =
      "SELECT a.name FROM actlink a, actlink_mapping b WHERE a.actlinkId = b.actlinkId AND "
      "(a.name = 'HD:Incident Both Forms' OR a.name = 'HD:Shared Stamp Note') ORDER BY "
      "b.objIndex, a.name";
  const struct {
    DuplicateRule rule;
    int completions;
  } cases[] = {{DuplicateRule::None, 5},
               {DuplicateRule::LastCollected, 4},
               {DuplicateRule::AnyCollected, 2}};
  for (const auto& c : cases) {
    completed = 0;
    LoaderDescription search = NamesSearch();
    search.statement = sql;
    search.viewByAlias.clear();
    search.duplicateRule = c.rule;
    RunLoader(Target(), search);
    EXPECT_EQ(completed, c.completions) << static_cast<int>(c.rule);
    EXPECT_EQ(list.RowCount(), c.completions);
  }
}

TEST_F(LoaderSkeletonTest, RowTestSkipsRowsWithoutCompletingThem) {
  LoaderDescription search = NamesSearch();
  search.rowTest = [](const SqlRow& row) {
    return row.Text(0).find("Console") != std::string::npos;
  };
  RunLoader(Target(), search);
  EXPECT_EQ(Names(), (std::vector<std::string>{"HD:Console Clear", "HD:Console Search"}));
  EXPECT_EQ(completed, 2);
}

TEST_F(LoaderSkeletonTest, NoRowsEmptiesTheListAndShowsNoProgress) {
  FillEarlierRow();
  const LoadOutcome outcome = RunLoader(Target(), NamesSearch(" AND a.name = 'No Such Link'"));
  EXPECT_EQ(outcome.end, LoadEnd::NoRows);
  EXPECT_EQ(list.RowCount(), 0);
  EXPECT_TRUE(ui.progresses.empty());
}

TEST_F(LoaderSkeletonTest, CancelLeavesTheListAndStopKeepsWhatWasRead) {
  const struct {
    bool stop;
    LoadEnd end;
    std::vector<std::string> names;
  } cases[] = {
      {false, LoadEnd::Cancelled, {"Earlier Row"}},
      {true,
       LoadEnd::Stopped,
       {"HD:Console Clear", "HD:Console Search", "HD:Customer Check Email"}},
  };
  for (const auto& c : cases) {
    FillEarlierRow();
    SetStopFlag(1);
    SetCancelFlag(1);
    ui.progressScript = c.stop ? testing::ProgressScript{2, -1} : testing::ProgressScript{-1, 2};
    EXPECT_EQ(RunLoader(Target(), NamesSearch()).end, c.end);
    EXPECT_EQ(Names(), c.names);
    EXPECT_EQ(GetStopFlag(), c.stop ? 1 : 0);
    EXPECT_EQ(GetCancelFlag(), c.stop ? 0 : 1);
    EXPECT_TRUE(ui.progresses.back().destroyed);
  }
}

// A search of many rows lets the statement's rows go block by block while the list takes their
// texts: every row read, whether its block came before or after the rows let go, lists as the
// statement gave it, repeats across blocks are still told by the name of the row before, and a
// stop lists the rows read so far.
TEST_F(LoaderSkeletonTest, ALongSearchListsEveryRowAsTheStatementGaveIt) {
  constexpr int kRows = 30000;  // the cells and texts of many chunks
  const std::string filler(150, 'x');
  LoaderDescription search;
  search.kindName = "Numbers";
  // Each name twice, the pairs across the blocks' edges.
  search.statement = "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                     std::to_string(kRows - 1) +
                     ") SELECT printf('row %05d', (i + 1) / 2), i, substr('" + filler +
                     "', 1, i % 150) FROM n ORDER BY i";
  search.complete = [](const SqlRow& row, ListRow& into) {
    into = ListRow{{row.Text(0), row.Text(1), row.Text(2)}, row.Int(1)};
  };
  const auto expectRows = [&](int lastRead) {
    // The first row of each name: row 0 and every odd row.
    const int listed = 1 + (lastRead + 1) / 2;
    ASSERT_EQ(list.RowCount(), listed);
    for (int at = 0; at < listed; ++at) {
      const int i = at == 0 ? 0 : 2 * at - 1;
      char name[16];
      std::snprintf(name, sizeof name, "row %05d", (i + 1) / 2);
      ASSERT_EQ(list.CellText(at, 0), name) << at;
      ASSERT_EQ(list.CellText(at, 1), std::to_string(i)) << at;
      ASSERT_EQ(list.CellText(at, 2), filler.substr(0, static_cast<std::size_t>(i % 150))) << at;
      ASSERT_EQ(list.ItemData(at), i) << at;
    }
  };
  EXPECT_EQ(RunLoader(Target(), search).end, LoadEnd::Listed);
  expectRows(kRows - 1);
  ui.progressScript = testing::ProgressScript{20000, -1};
  EXPECT_EQ(RunLoader(Target(), search).end, LoadEnd::Stopped);
  expectRows(20000);
  SetStopFlag(0);
}

TEST_F(LoaderSkeletonTest, FlagsStayWhenTheKindKeepsThem) {
  SetStopFlag(1);
  LoaderDescription search = NamesSearch();
  search.clearFlags = false;
  RunLoader(Target(), search);
  EXPECT_EQ(GetStopFlag(), 1);
  SetStopFlag(0);
}

TEST_F(LoaderSkeletonTest, ViewByConditionRestrictsTheStatement) {
  const std::string console = FormId("HD Console");
  RunLoader(Target("((schemaId = " + console + "))"), NamesSearch());
  EXPECT_EQ(Names(), (std::vector<std::string>{"HD:Console Clear", "HD:Console Search"}));
}

// Once the person has been told why, the rows of the search before must not read as its answer.
TEST_F(LoaderSkeletonTest, AFailedStatementIsReportedAndEmptiesTheList) {
  for (const bool showErrors : {true, false}) {
    FillEarlierRow();
    ui.ClearRecords();
    LoaderDescription search = NamesSearch(" AND no_such_column = 1");
    search.showErrors = showErrors;
    EXPECT_EQ(RunLoader(Target(), search).end, LoadEnd::Failed);
    EXPECT_TRUE(Names().empty());
    EXPECT_EQ(ui.statusLists.size(), showErrors ? 1u : 0u);
    ASSERT_EQ(ui.messages.size(), showErrors ? 0u : 1u);
    if (!showErrors) {
      // The message says what failed, in the server's words.
      EXPECT_EQ(ui.messages[0].text.rfind("The search of Active Links failed: ", 0), 0u);
      EXPECT_NE(ui.messages[0].text.find("(no such column: no_such_column)"), std::string::npos)
          << ui.messages[0].text;
    }
    EXPECT_TRUE(ui.progresses.empty());
    EXPECT_FALSE(ui.busy);
  }
}

TEST_F(LoaderSkeletonTest, ARefusedTextRunsNothing) {
  FillEarlierRow();
  LoaderDescription search = NamesSearch();
  search.refusal = "Not that.";
  EXPECT_EQ(RunLoader(Target(), search).end, LoadEnd::Refused);
  EXPECT_EQ(Names(), std::vector<std::string>{"Earlier Row"});
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Not that.");
  EXPECT_TRUE(ui.messages[0].isError);
  EXPECT_EQ(counts.statements, 0);
}

}  // namespace
}  // namespace veltrane
