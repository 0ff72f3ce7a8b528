/*
 * Creates, closes and reopens server files in a temporary folder, then tries Open on paths it must
 * refuse. The good cases check that a stored port survives reopening, also with another page size.
 * The refusals go through one helper that returns the single error Open reports, so each kind of
 * bad file is tied to its own error code. Where a test changes a file behind the store's back, the
 * store is closed first by the end of its scope.
 */
#include "arserver/server_store.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "arvocab/ar_errors.h"
#include "support/temp_folder.h"

namespace {

using arapi::ARError;
using arserver::ServerStore;
using veltrane::testing::TempFolder;
using veltrane::testing::WriteFileBytes;

// Returns the number of the one message a failed Open leaves. An empty list gives BadArgument,
// because front() on it would be undefined; the count check has already failed the test by then.
ARError OpenError(const std::string& path) {
  arapi::ARStatusList status;
  EXPECT_EQ(ServerStore::Open(path, &status), nullptr);
  EXPECT_EQ(status.numItems(), 1u);
  return status.empty() ? ARError::BadArgument
                        : static_cast<ARError>(status.statusList.front().messageNum);
}

TEST(ServerStoreTest, ANewServerOpensAgain) {
  TempFolder folder;
  arapi::ARStatusList status;
  {
    auto store = ServerStore::Create(folder.File("a.db"), &status);
    ASSERT_TRUE(store);
    EXPECT_TRUE(store->SetPort(2020));
  }
  // The mask leaves only the permission bits, which must be read and write for the owner and
  // nothing for group or others.
  EXPECT_EQ(
      std::filesystem::status(folder.File("a.db")).permissions() & std::filesystem::perms::all,
      std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  auto store = ServerStore::Open(folder.File("a.db"), &status);
  ASSERT_TRUE(store);
  EXPECT_TRUE(status.empty());
  EXPECT_EQ(store->Port(), 2020);
  // Create does not open or overwrite a file that exists; the port set earlier would otherwise be
  // lost.
  EXPECT_EQ(ServerStore::Create(folder.File("a.db"), &status), nullptr);
  EXPECT_TRUE(arapi::HasARError(status, ARError::StoreFailed));
}

// New servers have pages of 16 KB; a server made before with SQLite's 4 KB pages opens and
// answers alike.
TEST(ServerStoreTest, AServerWithPagesOfFourKilobytesOpensAndAnswers) {
  TempFolder folder;
  arapi::ARStatusList status;
  {
    auto store = ServerStore::Create(folder.File("new.db"), &status);
    ASSERT_TRUE(store);
    ASSERT_TRUE(store->SetPort(2020));
    auto pageSize = store->Db().Prepare("PRAGMA page_size");
    ASSERT_TRUE(pageSize.Step());
    EXPECT_EQ(pageSize.Int(0), 16384);
  }
  {
    arserver::Database made;
    ASSERT_TRUE(made.Open(folder.File("new.db"), SQLITE_OPEN_READWRITE));
    ASSERT_TRUE(made.Execute("PRAGMA page_size = 4096"));
    ASSERT_TRUE(made.Execute("VACUUM INTO '" + folder.File("old.db") + "'")) << made.Error();
  }
  {
    arserver::Database old;
    ASSERT_TRUE(old.Open(folder.File("old.db"), SQLITE_OPEN_READWRITE));
    // VACUUM INTO does not carry WAL mode over to the copy, so it is set here. It must come after
    // the page size is settled, which cannot change in WAL mode.
    ASSERT_TRUE(old.Execute("PRAGMA journal_mode = WAL"));
    auto pageSize = old.Prepare("PRAGMA page_size");
    ASSERT_TRUE(pageSize.Step());
    ASSERT_EQ(pageSize.Int(0), 4096);
  }
  auto store = ServerStore::Open(folder.File("old.db"), &status);
  ASSERT_TRUE(store);
  EXPECT_TRUE(status.empty());
  EXPECT_EQ(store->Port(), 2020);
  EXPECT_TRUE(store->SetPort(2021));
  EXPECT_EQ(store->Port(), 2021);
}

TEST(ServerStoreTest, AMissingFileIsTheNetworkError) {
  TempFolder folder;
  EXPECT_EQ(OpenError(folder.File("none.db")), ARError::Network);
}

TEST(ServerStoreTest, AFolderInPlaceOfTheFileIsUnreadable) {
  TempFolder folder;
  std::filesystem::create_directory(folder.File("dir.db"));
  EXPECT_EQ(OpenError(folder.File("dir.db")), ARError::ServerUnreadable);
}

TEST(ServerStoreTest, FilesThatAreNoServerAreRefused) {
  TempFolder folder;
  WriteFileBytes(folder.File("text.db"), "just some text, not a database at all........");
  // SQLite takes a file of zero bytes for a valid empty database, so this one and other.db open
  // without an SQLite error and have to be refused for what they lack.
  WriteFileBytes(folder.File("empty.db"), "");
  arserver::Database other;
  ASSERT_TRUE(other.Open(folder.File("other.db"), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE));
  ASSERT_TRUE(other.Execute("CREATE TABLE t (a INTEGER)"));
  EXPECT_EQ(OpenError(folder.File("text.db")), ARError::NotAServer);
  EXPECT_EQ(OpenError(folder.File("empty.db")), ARError::NotAServer);
  EXPECT_EQ(OpenError(folder.File("other.db")), ARError::NotAServer);
}

TEST(ServerStoreTest, AServerOfANewerVersionIsRefused) {
  TempFolder folder;
  arapi::ARStatusList status;
  {
    auto store = ServerStore::Create(folder.File("new.db"), &status);
    ASSERT_TRUE(store);
    ASSERT_TRUE(store->Db().Execute("UPDATE sv_server SET value = '99' WHERE key = 'version'"));
  }
  EXPECT_EQ(OpenError(folder.File("new.db")), ARError::NotAServer);
}

TEST(ServerStoreTest, AFileLockedByAnotherProgramIsReportedAsLocked) {
  TempFolder folder;
  arapi::ARStatusList status;
  ASSERT_TRUE(ServerStore::Create(folder.File("busy.db"), &status));
  arserver::Database holder;
  ASSERT_TRUE(holder.Open(folder.File("busy.db"), SQLITE_OPEN_READWRITE));
  // In WAL mode BEGIN EXCLUSIVE alone still lets others read. The exclusive locking mode, set
  // before the transaction, keeps them out as well, and holder must stay open until OpenError
  // returns.
  ASSERT_TRUE(holder.Execute("PRAGMA locking_mode = EXCLUSIVE"));
  ASSERT_TRUE(holder.Execute("BEGIN EXCLUSIVE"));
  EXPECT_EQ(OpenError(folder.File("busy.db")), ARError::ServerLocked);
}

}  // namespace
