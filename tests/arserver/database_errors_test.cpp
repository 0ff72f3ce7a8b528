/*
 * Checks that failures of the database itself are reported as what they are, a lock, a read-only
 * file or damage, and not as bad text, a failed login or a missing form. The tests bring about
 * such a state through a second connection or by editing the file's bytes, then attempt an
 * ordinary change or login. Both damage tests end on a sound server, where the plain error must
 * still come out.
 */
#include "arserver/database_errors.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "arapi/ar_operations.h"
#include "arapi/server_session.h"
#include "arserver/definition_text.h"
#include "arserver/user_directory.h"
#include "arvocab/ar_errors.h"
#include "support/test_server.h"

namespace {

using namespace arapi;
using namespace arserver;
using namespace veltrane::testing;

constexpr const char* kForm =
    "begin form\n  name : HD\n  begin field\n    id : 1\n    name : ID\n  end\nend\n";
constexpr const char* kActiveLink = "begin active link\n  name : A\n  form : HD\nend\n";

std::string Appended(const ARStatusList& status) {
  return status.empty() ? std::string() : status.statusList.front().appendedText.value_or("");
}

// Replaces, inside the pages of an index, the bytes of one key by others of the same length:
// the index stays well formed but no longer finds that key, as after a bad write.
void DamageIndexKey(const std::string& file, const std::string& index, const std::string& key,
                    const std::string& damaged) {
  // Read while the database is open; the inner scope then closes that connection before the bytes
  // are edited.
  int page = 0;
  int pageSize = 0;
  {
    Database db;
    ASSERT_TRUE(db.Open(file, SQLITE_OPEN_READWRITE));
    // The root page holds the keys themselves only while the index fits in one page, so this works
    // for small tables.
    auto root = db.Prepare("SELECT rootpage FROM sqlite_schema WHERE name = ?1");
    ASSERT_TRUE(root.Bind(1, index).Step());
    page = static_cast<int>(root.Int(0));
    auto size = db.Prepare("PRAGMA page_size");
    ASSERT_TRUE(size.Step());
    pageSize = static_cast<int>(size.Int(0));
  }
  // The last connection to close has put every change into the file itself.
  ASSERT_FALSE(std::filesystem::exists(file + "-wal"));
  std::string bytes = ReadFileBytes(file);
  // SQLite numbers pages from 1: page 5 with a size of 4096 starts at byte 16384.
  const std::size_t start = static_cast<std::size_t>(page - 1) * pageSize;
  const std::size_t at = bytes.find(key, start);
  // The table's own row holds the same text elsewhere in the file; the range check makes sure the
  // copy found is the index's.
  ASSERT_TRUE(at != std::string::npos && at < start + pageSize) << "the key is not on its page";
  bytes.replace(at, key.size(), damaged);
  WriteFileBytes(file, bytes);
}

class DatabaseErrorsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_store = m_servers.CreateServer("hd");
    ASSERT_TRUE(m_store);
  }
  TestServerDirectory m_servers;
  std::unique_ptr<ServerStore> m_store;
};

TEST_F(DatabaseErrorsTest, ALockHeldByAnotherProgramIsALockForEveryChange) {
  Database holder;
  ASSERT_TRUE(holder.Open(m_servers.ServerFile("hd"), SQLITE_OPEN_READWRITE));
  // Takes the write lock at once, without changing anything, and keeps it until holder is closed
  // at the end of the test.
  ASSERT_TRUE(holder.Execute("BEGIN IMMEDIATE"));
  ARStatusList status;
  EXPECT_FALSE(ImportDefinitionText(m_store->Db(), kForm, &status));
  EXPECT_TRUE(HasARError(status, ARError::ServerLocked)) << Appended(status);
  // Emptied so that the next check cannot be met by the error of the call before.
  FreeARStatusList(&status);
  EXPECT_FALSE(PutUser(m_store->Db(), "Someone", "pw", {}, &status));
  EXPECT_TRUE(HasARError(status, ARError::ServerLocked)) << Appended(status);
  FreeARStatusList(&status);
  EXPECT_FALSE(SetUserPassword(m_store->Db(), kTestUser, "pw", &status));
  EXPECT_TRUE(HasARError(status, ARError::ServerLocked)) << Appended(status);
}

TEST_F(DatabaseErrorsTest, AReadOnlyServerSaysSo) {
  m_store.reset();
  Database readOnly;
  ASSERT_TRUE(readOnly.Open(m_servers.ServerFile("hd"), SQLITE_OPEN_READONLY));
  ARStatusList status;
  EXPECT_FALSE(ImportDefinitionText(readOnly, kForm, &status));
  ASSERT_TRUE(HasARError(status, ARError::StoreFailed));
  EXPECT_NE(Appended(status).find("read-only"), std::string::npos) << Appended(status);
  // The trouble lies with the file and not with the text, so no line of the text may be blamed.
  EXPECT_EQ(Appended(status).find("line"), std::string::npos) << Appended(status);
  FreeARStatusList(&status);
  EXPECT_FALSE(PutUser(readOnly, "Someone", "pw", {}, &status));
  ASSERT_TRUE(HasARError(status, ARError::StoreFailed));
  EXPECT_NE(Appended(status).find("read-only"), std::string::npos) << Appended(status);
}

TEST_F(DatabaseErrorsTest, ADamagedUserIndexIsDamageNotAFailedLogin) {
  m_store.reset();
  // The store and the sessions are let go before the file is edited, as a connection left open
  // could answer from pages it read earlier.
  ResetServerSessions();
  DamageIndexKey(m_servers.ServerFile("hd"), "sqlite_autoindex_sv_user_1", kTestAdministrator,
                 "Dxmo");
  ARControlStruct control = AdministratorControl("hd");
  ARValueListList rows;
  ARStatusList status;
  EXPECT_EQ(ARGetListSQL(&control, "SELECT 1", 0, &rows, nullptr, &status), AR_RETURN_ERROR);
  EXPECT_TRUE(HasARError(status, ARError::ServerUnreadable)) << Appended(status);
  EXPECT_NE(Appended(status).find(kDamagedDatabase), std::string::npos) << Appended(status);
  // A user who really is unknown on a sound server still fails to log in.
  m_servers.CreateServer("sound");
  ARControlStruct nobody = ControlFor("sound", "Nobody", "x");
  EXPECT_EQ(ARGetListSQL(&nobody, "SELECT 1", 0, &rows, nullptr, &status), AR_RETURN_ERROR);
  EXPECT_TRUE(HasARError(status, ARError::LoginFailed));
}

TEST_F(DatabaseErrorsTest, ADamagedFormIndexIsDamageNotAMissingForm) {
  ARStatusList status;
  ASSERT_TRUE(ImportDefinitionText(m_store->Db(), kForm, &status));
  m_store.reset();
  // The row still says HD while its index says HX, so a lookup through the index finds nothing and
  // SQLite reports no error. The import has to tell that empty answer from a form that was never
  // stored.
  DamageIndexKey(m_servers.ServerFile("hd"), "sqlite_autoindex_sv_form_1", "HD", "HX");
  ARStatusList opened;
  m_store = ServerStore::Open(m_servers.ServerFile("hd"), &opened);
  ASSERT_TRUE(m_store);
  // Naming HD on both sides of the join makes the import look that form up.
  const std::string join =
      "begin form\n  name : J\n  type : 2\n  join primary : HD\n  join secondary : HD\nend\n";
  EXPECT_FALSE(ImportDefinitionText(m_store->Db(), join, &status));
  EXPECT_TRUE(HasARError(status, ARError::ServerUnreadable)) << Appended(status);
  // On a sound server the missing form is named as such.
  FreeARStatusList(&status);
  auto sound = m_servers.CreateServer("sound");
  // No form was imported on this server, so HD is truly absent.
  EXPECT_FALSE(ImportDefinitionText(sound->Db(), kActiveLink, &status));
  EXPECT_TRUE(HasARError(status, ARError::DefinitionInconsistent)) << Appended(status);
}

}  // namespace
