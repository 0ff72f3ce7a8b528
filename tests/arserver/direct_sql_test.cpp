#include "arserver/direct_sql.h"

#include <gtest/gtest.h>

#include <string>

#include "arapi/ar_operations.h"
#include "arvocab/ar_errors.h"
#include "support/sample_definitions.h"
#include "support/test_server.h"

namespace {

using namespace arapi;
using namespace arserver;
using namespace veltrane::testing;
using namespace std::chrono_literals;

class DirectSqlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_store = m_servers.CreateServer("hd");
    ASSERT_TRUE(m_store);
  }
  // The first message of running sql under limits, or an empty status when it ran.
  ARStatusList Run(const std::string& sql, const DirectSqlLimits& limits) {
    ARValueListList rows;
    ARStatusList status;
    const bool ran = RunDirectSql(m_store->Db(), sql, 0, &rows, nullptr, &status, limits);
    EXPECT_EQ(ran, status.empty());
    if (!ran) {
      EXPECT_EQ(rows.numItems(), 0u);
    }
    return status;
  }
  TestServerDirectory m_servers;
  std::unique_ptr<ServerStore> m_store;
};

std::string Appended(const ARStatusList& status) {
  return status.empty() ? std::string() : status.statusList.front().appendedText.value_or("");
}

TEST_F(DirectSqlTest, StatementsPastTheLimitsStopWithAClearError) {
  const DirectSqlLimits limits{1000ms, 1 << 20};
  struct Case {
    const char* sql;
    const char* reason;
  };
  const Case cases[] = {
      {"WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c) SELECT count(*) FROM c",
       "ran longer than the server's limit of 1 seconds"},
      {"SELECT randomblob(900000000)",
       "a value is larger than the server's limit of 1048576 bytes"},
      {"SELECT length(zeroblob(2000000))", "a value is larger than"},
      {"WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c LIMIT 100000) "
       "SELECT printf('%.100c', 'x') FROM c",
       "the result is larger than the server's limit of 1048576 bytes"},
  };
  for (const Case& c : cases) {
    const ARStatusList status = Run(c.sql, limits);
    EXPECT_TRUE(HasARError(status, ARError::SqlFailed)) << c.sql;
    EXPECT_NE(Appended(status).find(c.reason), std::string::npos)
        << c.sql << ": " << Appended(status);
  }
  // The limits hold for that statement only: the connection is as it was.
  EXPECT_TRUE(Run("SELECT length(zeroblob(2000000))", {}).empty());
  EXPECT_TRUE(Run("SELECT count(*) FROM arschema", limits).empty());
}

// A statement whose step fails without a message is a failure all the same, not "0 row(s)".
TEST_F(DirectSqlTest, AStepThatFailsWithoutAMessageIsAFailure) {
  const auto failQuietly = [](sqlite3_context* context, int, sqlite3_value**) {
    sqlite3_result_error(context, "", 0);
  };
  ASSERT_EQ(sqlite3_create_function(m_store->Db().Handle(), "fail_quietly", 0, SQLITE_UTF8, nullptr,
                                    failQuietly, nullptr, nullptr),
            SQLITE_OK);
  const ARStatusList status = Run("SELECT 1 UNION ALL SELECT fail_quietly()", {});
  ASSERT_TRUE(HasARError(status, ARError::SqlFailed));
  EXPECT_EQ(Appended(status), "SQL logic error (no message given)");
}

TEST_F(DirectSqlTest, ReadsOfSettingsAndLoadingCodeAreRefusedReads) {
  for (const char* sql :
       {"SELECT * FROM pragma_table_info('arschema')", "SELECT name FROM pragma_table_list",
        "SELECT load_extension('/tmp/x')", "PRAGMA table_info(arschema)"}) {
    const ARStatusList status = Run(sql, {});
    EXPECT_TRUE(HasARError(status, ARError::SqlReadOnly)) << sql << ": " << Appended(status);
  }
}

// What tells of the server process rather than its tables is refused, however it is spelt: an
// address of the server's memory, a tokenizer installed at an address given, the statements
// every caller holds prepared, and what the shared connection last wrote for another caller.
// The connection installs no tokenizer through SQL at all.
TEST_F(DirectSqlTest, FunctionsThatTellOfTheServerProcessAreRefused) {
  ASSERT_TRUE(m_store->Db().Execute("INSERT INTO sv_server (key, value) VALUES ('written', 'x')"));
  for (const char* sql : {
           "SELECT hex(fts3_tokenizer('simple'))",
           "SELECT FTS3_Tokenizer('porter')",
           "SELECT fts3_tokenizer('simple', x'0100000000000000')",
           "SELECT sql FROM sqlite_stmt",
           "SELECT count(*) FROM sqlite_stmt WHERE busy",
           "SELECT last_insert_rowid()",
           "SELECT changes()",
           "SELECT 1 WHERE total_changes() > 0",
       }) {
    const ARStatusList status = Run(sql, {});
    EXPECT_TRUE(HasARError(status, ARError::SqlReadOnly)) << sql << ": " << Appended(status);
  }
  int tokenizers = -1;
  sqlite3_db_config(m_store->Db().Handle(), SQLITE_DBCONFIG_ENABLE_FTS3_TOKENIZER, -1, &tokenizers);
  EXPECT_EQ(tokenizers, 0);
  // Functions of the values read stay allowed.
  EXPECT_TRUE(Run("SELECT hex(upper(name)), length(name), lastChanged FROM arschema", {}).empty());
}

// The read-only rules are in force for direct SQL alone: the server's kept statements are not
// prepared again for them, and may write as before.
TEST_F(DirectSqlTest, TheRulesLeaveTheServersOwnStatementsAsTheyAre) {
  const char* insert = "INSERT INTO sv_server (key, value) VALUES (?1, 'x')";
  const auto run = [&](const char* key) {
    const LentStatement statement = m_store->Db().Cached(insert);
    EXPECT_TRUE(statement->Bind(1, key).Run()) << statement->Error();
    return sqlite3_stmt_status(statement->Handle(), SQLITE_STMTSTATUS_REPREPARE, 0);
  };
  EXPECT_EQ(run("first"), 0);
  EXPECT_TRUE(HasARError(Run("DELETE FROM sv_server", {}), ARError::SqlReadOnly));
  EXPECT_TRUE(Run("SELECT count(*) FROM sv_server", {}).empty());
  EXPECT_EQ(run("second"), 0);
  EXPECT_EQ(Cells(m_store->Db(), "SELECT count(*) FROM sv_server WHERE value = 'x'"),
            (std::vector<std::string>{"2"}));
}

TEST_F(DirectSqlTest, TheLimitsAreSettingsOfTheServer) {
  EXPECT_EQ(m_store->SqlLimits(), DirectSqlLimits{});
  ASSERT_TRUE(m_store->SetSqlLimits({2s, 4096}));
  EXPECT_EQ(m_store->SqlLimits(), (DirectSqlLimits{2s, 4096}));
  m_store.reset();
  ARControlStruct control = AdministratorControl("hd");
  ARValueListList rows;
  ARStatusList status;
  EXPECT_EQ(ARGetListSQL(&control, "SELECT randomblob(5000)", 0, &rows, nullptr, &status),
            AR_RETURN_ERROR);
  EXPECT_NE(Appended(status).find("4096 bytes"), std::string::npos) << Appended(status);
  EXPECT_EQ(ARGetListSQL(&control, "SELECT randomblob(100)", 0, &rows, nullptr, &status),
            AR_RETURN_OK);
}

}  // namespace

namespace arserver {
namespace {

using veltrane::testing::SampleServerTest;

class DirectSqlOnSampleTest : public SampleServerTest {
 protected:
  std::vector<std::string> Names(const std::string& sql, arapi::ARStatusList* status) {
    arapi::ARValueListList rows;
    unsigned matches = 0;
    std::vector<std::string> names;
    if (!RunDirectSql(Db(), sql, 0, &rows, &matches, status)) return names;
    for (const auto& row : rows.valueListList) names.push_back(row.valueList.at(0).charVal);
    return names;
  }
};

// A client that chose every form of a large server sends one equality test per form.
TEST_F(DirectSqlOnSampleTest, RunsAViewByConditionOfFiveThousandForms) {
  const std::string ticket =
      veltrane::testing::Cells(Db(), "SELECT schemaId FROM arschema WHERE name = 'Ticket'")[0];
  std::string clause = "((c.schemaId = " + ticket + ")";
  for (int id = 100000; id < 105000 - 1; ++id) {
    clause += " OR (c.schemaId = " + std::to_string(id) + ")";
  }
  clause += ")";
  const std::string sql =
      "SELECT a.name FROM actlink a, actlink_mapping b, arschema c WHERE a.actlinkId = "
      "b.actlinkId AND c.schemaId = b.schemaId AND " +
      clause + " ORDER BY a.name";
  arapi::ARStatusList status;
  EXPECT_EQ(Names(sql, &status), (std::vector<std::string>{"Both Forms", "Ticket Submit"}));
  EXPECT_TRUE(status.empty()) << status.statusList.front().appendedText.value_or("");
}

}  // namespace
}  // namespace arserver
