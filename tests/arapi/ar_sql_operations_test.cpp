/*
 * Checks reading by SQL in both result forms, together with port setting, login and the group
 * list. Every test gets its own small server named "hd", filled with the sample definitions, and
 * the row counts expected below come from those samples. ARGetListSQL and ARGetListSQLRows are run
 * side by side, since they must agree on values, limits, match counts and refusals. Refused calls
 * share one parameterised test fed from a table. Two tests open the server file directly, to see
 * how the API reacts when a password changes or another connection holds the lock.
 */
#include <gtest/gtest.h>

#include "arapi/ar_operations.h"
#include "arapi/server_session.h"
#include "arserver/user_directory.h"
#include "arvocab/ar_errors.h"
#include "support/sample_definitions.h"
#include "support/test_server.h"

namespace {

using namespace arapi;
using namespace veltrane::testing;

class SqlOperationsTest : public ::testing::Test {
 protected:
  // A fatal assertion in SetUp makes GoogleTest skip the test body, so no test runs against a
  // server that could not be created.
  void SetUp() override {
    auto store = m_servers.CreateServer("hd");
    ASSERT_TRUE(store);
    StoreSamples(*store);
    // The port tests depend on this number: 2020 and 0 are accepted for this server, while 2021 is
    // refused.
    store->SetPort(2020);
  }
  TestServerDirectory m_servers;
};

TEST_F(SqlOperationsTest, InitializationIsReadyAndLeavesNoMessage) {
  ARControlStruct control = AdministratorControl("hd");
  ARStatusList status;
  EXPECT_LT(ARInitialization(&control, &status), 2);
  EXPECT_TRUE(status.empty());
}

TEST_F(SqlOperationsTest, RowsComeBackAsTypedValues) {
  ARControlStruct control = AdministratorControl("hd");
  ARValueListList rows;
  unsigned matches = 0;
  ARStatusList status;
  // The first six columns are constants and the table only supplies the three rows, so looking at
  // the first row is enough. The return code is not kept because the status list is checked
  // instead.
  ARGetListSQL(&control,
               "SELECT 5, -5, 4294967295, 'text', NULL, 2.5, schemaId FROM arschema ORDER BY name",
               0, &rows, &matches, &status);
  ASSERT_TRUE(status.empty());
  ASSERT_EQ(rows.numItems(), 3u);
  EXPECT_EQ(matches, 3u);
  const auto& row = rows.valueListList[0].valueList;
  EXPECT_EQ(row[0], ARValueStruct::Integer(5));
  EXPECT_EQ(row[1], ARValueStruct::Integer(-5));
  // 4294967295 is above 2147483647, the largest signed 32-bit value, so it comes back as an
  // unsigned value, while 5 and -5 stay integers.
  EXPECT_EQ(row[2], ARValueStruct::Unsigned(4294967295u));
  EXPECT_EQ(row[3], ARValueStruct::Char("text"));
  EXPECT_EQ(row[4].dataType, AR_DATA_TYPE_NULL);
  EXPECT_EQ(row[5], ARValueStruct::Real(2.5));
}

// The compact form holds the same rows, cells and match count, whatever the cells hold.
TEST_F(SqlOperationsTest, CompactRowsAreTheSameRows) {
  ARControlStruct control = AdministratorControl("hd");
  // The fourteen columns cover the cells most likely to differ between the two forms: numbers
  // beyond 32 bits, empty text beside NULL, a blob holding a zero byte, a text of 300 characters,
  // and quotes, a percent sign and accents. Ordering by name keeps the rows of the two calls
  // comparable.
  const std::string statement =
      "SELECT 5, -5, 4294967295, 9999999999, -9999999999, 'text', '', NULL, 2.5, x'00ff10', "
      "printf('%.300c', 'x'), 'O''Brien''s 100% été', schemaId, name FROM arschema ORDER BY name";
  // Zero means no limit and gives all three rows; 2 cuts the result to two, and both forms must
  // still report the same match count.
  for (unsigned maxRetrieve : {0u, 2u}) {
    ARValueListList rows;
    unsigned matches = 0;
    ARStatusList status;
    ASSERT_EQ(ARGetListSQL(&control, statement, maxRetrieve, &rows, &matches, &status),
              AR_RETURN_OK);
    // The object starts with one column and one NULL cell. Ending with fourteen columns and no
    // extra row shows that the call resets both the shape and the content.
    ARSqlRows compact(1);
    compact.AddNull();  // emptied by the call
    unsigned compactMatches = 0;
    ASSERT_EQ(
        ARGetListSQLRows(&control, statement, maxRetrieve, &compact, &compactMatches, &status),
        AR_RETURN_OK);
    EXPECT_TRUE(status.empty());
    EXPECT_EQ(compact.Columns(), 14);
    EXPECT_EQ(compact.numItems(), maxRetrieve == 0 ? 3u : 2u);
    // ValueLists() turns the compact rows into the ordinary list form, so one comparison covers
    // every cell and its type. The streamed limit tells which pass of the loop failed.
    EXPECT_EQ(compact.ValueLists(), rows) << maxRetrieve;
    EXPECT_EQ(compactMatches, matches);
  }
}

TEST_F(SqlOperationsTest, MaxRetrieveLimitsRowsButNotTheMatchCount) {
  ARControlStruct control = AdministratorControl("hd");
  ARValueListList rows;
  unsigned matches = 0;
  ARStatusList status;
  // Two rows are returned, yet the count is 11: matches are counted past the limit, so a caller
  // can tell that more rows exist.
  ARGetListSQL(&control, "SELECT fieldId FROM field", 2, &rows, &matches, &status);
  EXPECT_TRUE(status.empty());
  EXPECT_EQ(rows.numItems(), 2u);
  EXPECT_EQ(matches, 11u);
}

// One refused call and the error it must give. The name also becomes the test's suffix, so it has
// to be unique and may hold only letters, digits and underscores.
struct RefusedCall {
  const char* name;
  ARControlStruct control;
  const char* sql;
  ARError error;
};

// GoogleTest finds this function by argument lookup and prints the short name in its messages
// instead of the raw bytes of the structure.
void PrintTo(const RefusedCall& call, std::ostream* out) { *out << call.name; }

class SqlRefusalTest : public SqlOperationsTest,
                       public ::testing::WithParamInterface<RefusedCall> {};

TEST_P(SqlRefusalTest, GivesAClearStatusAndNoRows) {
  // A copy is taken because GetParam() gives a const reference and ARSetServerPort changes the
  // control.
  ARControlStruct control = GetParam().control;
  // The table row for this case holds an ordinary good control; what makes it fail is the port set
  // here, 2021 against the stored 2020. The case's name is the switch, so renaming it in the table
  // means renaming it here.
  if (std::string(GetParam().name) == "wrong_port")
    ARSetServerPort(&control, "hd", 2021, 0, nullptr);
  ARValueListList rows;
  // One row and a count of 7 are put in beforehand, so the zeros checked below show that the
  // refused call cleared its outputs and did not merely leave them alone.
  rows.valueListList.resize(1);
  unsigned matches = 7;
  ARStatusList status;
  EXPECT_EQ(ARGetListSQL(&control, GetParam().sql, 0, &rows, &matches, &status), AR_RETURN_ERROR);
  ASSERT_EQ(status.numItems(), 1u);
  EXPECT_EQ(status.statusList[0].messageNum, static_cast<int>(GetParam().error));
  EXPECT_EQ(status.statusList[0].messageType, AR_RETURN_ERROR);
  EXPECT_TRUE(status.statusList[0].messageText.has_value());
  EXPECT_EQ(rows.numItems(), 0u);
  EXPECT_EQ(matches, 0u);
  // The compact form refuses alike.
  ARSqlRows compact(1);
  compact.AddNull();
  matches = 7;
  EXPECT_EQ(ARGetListSQLRows(&control, GetParam().sql, 0, &compact, &matches, &status),
            AR_RETURN_ERROR);
  // The status list already held one message from the first call. Still finding one shows that
  // each call replaces the messages and does not append to them.
  ASSERT_EQ(status.numItems(), 1u);
  EXPECT_EQ(status.statusList[0].messageNum, static_cast<int>(GetParam().error));
  EXPECT_EQ(compact.numItems(), 0u);
  EXPECT_EQ(matches, 0u);
}

// An unknown server, a path used as a name and a wrong port all count as network errors.
// Statements that would change or attach a database are told apart from those that fail as SQL,
// which include two statements in one text and an empty text.
INSTANTIATE_TEST_SUITE_P(
    Refusals, SqlRefusalTest,
    ::testing::Values(
        RefusedCall{"unknown_server", AdministratorControl("nowhere"), "SELECT 1",
                    ARError::Network},
        RefusedCall{"path_in_name", AdministratorControl("../hd"), "SELECT 1", ARError::Network},
        RefusedCall{"wrong_port", AdministratorControl("hd"), "SELECT 1", ARError::Network},
        RefusedCall{"wrong_password", ControlFor("hd", kTestAdministrator, "guess"), "SELECT 1",
                    ARError::LoginFailed},
        RefusedCall{"unknown_user", ControlFor("hd", "Nobody", "x"), "SELECT 1",
                    ARError::LoginFailed},
        RefusedCall{"not_administrator", UserControl("hd"), "SELECT schemaId FROM arschema",
                    ARError::SqlNotAllowed},
        RefusedCall{"writes", AdministratorControl("hd"), "DELETE FROM actlink",
                    ARError::SqlReadOnly},
        RefusedCall{"attach", AdministratorControl("hd"), "ATTACH DATABASE '/tmp/x.db' AS x",
                    ARError::SqlReadOnly},
        RefusedCall{"two_statements", AdministratorControl("hd"), "SELECT 1; SELECT 2",
                    ARError::SqlFailed},
        RefusedCall{"bad_sql", AdministratorControl("hd"), "SELECT nothing FROM nowhere",
                    ARError::SqlFailed},
        RefusedCall{"empty", AdministratorControl("hd"), "", ARError::SqlFailed}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SqlOperationsTest, TheServersPortAndPortZeroAreAccepted) {
  for (const int port : {2020, 0}) {
    ARControlStruct control = AdministratorControl("hd");
    ARStatusList status;
    EXPECT_EQ(ARSetServerPort(&control, "hd", port, 0, &status), AR_RETURN_OK);
    ARValueListList rows;
    // Setting the port succeeds by itself, so a real query follows to show that the server accepts
    // it.
    ARGetListSQL(&control, "SELECT schemaId FROM arschema", 0, &rows, nullptr, &status);
    EXPECT_TRUE(status.empty()) << port;
    EXPECT_EQ(rows.numItems(), 3u);
  }
}

TEST_F(SqlOperationsTest, PasswordHashesDoNotReadBack) {
  ARControlStruct control = AdministratorControl("hd");
  ARValueListList rows;
  ARStatusList status;
  ARGetListSQL(&control, "SELECT passwordHash FROM sv_user", 0, &rows, nullptr, &status);
  ASSERT_TRUE(status.empty());
  // Both users still give a row; only the hash is replaced by NULL, and the statement itself
  // succeeds without a message.
  ASSERT_EQ(rows.numItems(), 2u);
  EXPECT_EQ(rows.valueListList[0].valueList[0].dataType, AR_DATA_TYPE_NULL);
}

TEST_F(SqlOperationsTest, AChangedPasswordIsCheckedAgain) {
  ARControlStruct control = UserControl("hd");
  ARGroupInfoList groups;
  ARStatusList status;
  // This first call has to succeed, so that a login with the old password has already been
  // accepted before the password changes.
  ASSERT_EQ(ARGetListGroup(&control, nullptr, nullptr, &groups, &status), AR_RETURN_OK);
  {
    // The password is changed in the server file, not through the API. The inner block lets go of
    // the store before the next call, which must notice the change and refuse the old password in
    // spite of the earlier success.
    auto store = arserver::ServerStore::Open(m_servers.ServerFile("hd"), &status);
    ASSERT_TRUE(store);
    ASSERT_TRUE(arserver::SetUserPassword(store->Db(), kTestUser, "changed", &status));
  }
  EXPECT_EQ(ARGetListGroup(&control, nullptr, nullptr, &groups, &status), AR_RETURN_ERROR);
  EXPECT_TRUE(HasARError(status, ARError::LoginFailed));
  EXPECT_EQ(groups.numItems(), 0u);
  ARControlStruct changed = ControlFor("hd", kTestUser, "changed");
  EXPECT_EQ(ARGetListGroup(&changed, nullptr, nullptr, &groups, &status), AR_RETURN_OK);
}

TEST_F(SqlOperationsTest, GroupsComeWithIdTypeAndName) {
  ARControlStruct control = UserControl("hd");
  ARGroupInfoList groups;
  ARStatusList status;
  ASSERT_EQ(ARGetListGroup(&control, nullptr, nullptr, &groups, &status), AR_RETURN_OK);
  EXPECT_TRUE(status.empty());
  // The checks below read index 1, so at least two groups must be present, and they rely on the
  // order in which the call lists them.
  ASSERT_GE(groups.numItems(), 2u);
  EXPECT_EQ(groups.groupList[1].groupId, 1);
  EXPECT_EQ(groups.groupList[1].groupType, AR_GROUP_TYPE_CHANGE);
  EXPECT_EQ(groups.groupList[1].groupName.nameList.at(0), "Administrator");
}

}  // namespace

namespace {

TEST_F(SqlOperationsTest, AServerLockedByAnotherProgramSaysSoAndGivesNoRows) {
  ARControlStruct control = AdministratorControl("hd");
  ARValueListList rows;
  ARStatusList status;
  ASSERT_EQ(ARGetListSQL(&control, "SELECT 1", 0, &rows, nullptr, &status), AR_RETURN_OK);
  // The successful query above shows that the server can be reached. Its session is dropped here
  // so that it neither stands in the way of the exclusive lock nor answers the next query from a
  // connection already open.
  ResetServerSessions();
  arserver::Database holder;
  ASSERT_TRUE(holder.Open(m_servers.ServerFile("hd"), SQLITE_OPEN_READWRITE));
  ASSERT_TRUE(holder.Execute("PRAGMA locking_mode = EXCLUSIVE"));
  ASSERT_TRUE(holder.Execute("BEGIN EXCLUSIVE"));
  EXPECT_EQ(ARGetListSQL(&control, "SELECT schemaId FROM arschema", 0, &rows, nullptr, &status),
            AR_RETURN_ERROR);
  EXPECT_TRUE(HasARError(status, ARError::ServerLocked));
  EXPECT_EQ(rows.numItems(), 0u);
}

}  // namespace
