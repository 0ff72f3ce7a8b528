#include "arserver/sqlite_database.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "arserver/server_store.h"
#include "support/test_server.h"

namespace {

using namespace arserver;
using namespace veltrane::testing;

// The numbers 1 to ?1, one a row: a statement whose rows show whose binding it steps with.
constexpr const char* kCount =
    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?1) SELECT i FROM n";

// The rows of a lent kCount statement bound to up to, as numbers.
std::vector<std::int64_t> CountRows(Statement& statement, std::int64_t upTo) {
  statement.Bind(1, upTo);
  std::vector<std::int64_t> rows;
  while (statement.Step()) rows.push_back(statement.Int(0));
  return rows;
}

class SqliteDatabaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_store = m_servers.CreateServer("cache");
    ASSERT_TRUE(m_store);
  }
  Database& Db() { return m_store->Db(); }

  TestServerDirectory m_servers;
  std::unique_ptr<ServerStore> m_store;
};

// A read nested in another of the same text gets a statement of its own: the outer one keeps
// its binding and its place in its rows.
TEST_F(SqliteDatabaseTest, NestedUsersOfOneTextEachHaveAStatement) {
  const LentStatement outer = Db().Cached(kCount);
  outer->Bind(1, 3);
  std::vector<std::int64_t> seen;
  while (outer->Step()) {
    seen.push_back(outer->Int(0));
    const LentStatement inner = Db().Cached(kCount);
    EXPECT_NE(inner->Handle(), outer->Handle());
    EXPECT_EQ(CountRows(*inner, 2), (std::vector<std::int64_t>{1, 2}));
  }
  EXPECT_TRUE(outer->Error().empty()) << outer->Error();
  EXPECT_EQ(seen, (std::vector<std::int64_t>{1, 2, 3}));
}

// A statement handed back is kept, and the next user finds it at its start with no binding.
TEST_F(SqliteDatabaseTest, AStatementComesBackResetWithItsBindingsCleared) {
  sqlite3_stmt* handle = nullptr;
  {
    const LentStatement first = Db().Cached("SELECT ?1");
    first->Bind(1, 42);
    ASSERT_TRUE(first->Step());
    EXPECT_EQ(first->Int(0), 42);
    handle = first->Handle();
  }
  const LentStatement again = Db().Cached(std::string("SELECT ?1"));
  EXPECT_EQ(again->Handle(), handle);
  ASSERT_TRUE(again->Step());
  EXPECT_TRUE(again->IsNull(0));
}

// A text that cannot be prepared says why each time, and is prepared again at the next use.
TEST_F(SqliteDatabaseTest, AFailedPrepareIsNotKept) {
  for (int use = 0; use < 2; ++use) {
    const LentStatement broken = Db().Cached("SELECT FROM nowhere");
    EXPECT_FALSE(broken->Ok());
    EXPECT_FALSE(broken->Error().empty());
    EXPECT_FALSE(broken->Step());
  }
}

// Threads that share the connection, as the calls of a server's sessions do, never bind or
// step one another's statement.
TEST_F(SqliteDatabaseTest, ThreadsOnOneConnectionEachHaveAStatement) {
  constexpr int kThreads = 4;
  constexpr int kUses = 300;
  std::atomic<int> wrong{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      const std::int64_t upTo = 20 + t;
      std::vector<std::int64_t> expected;
      for (std::int64_t i = 1; i <= upTo; ++i) expected.push_back(i);
      for (int use = 0; use < kUses; ++use) {
        const LentStatement statement = Db().Cached(kCount);
        if (CountRows(*statement, upTo) != expected || !statement->Error().empty()) ++wrong;
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(wrong.load(), 0);
}

// A statement still lent when its connection closes stays usable and is finalized when it comes
// back; the statements kept go with the connection.
TEST_F(SqliteDatabaseTest, TheCacheClosesWithItsConnection) {
  Database db;
  ASSERT_TRUE(db.Open(m_servers.ServerFile("cache"), SQLITE_OPEN_READWRITE));
  { const LentStatement kept = db.Cached("SELECT 1"); }
  LentStatement lent = db.Cached(kCount);
  db = Database();
  EXPECT_FALSE(db.IsOpen());
  EXPECT_EQ(CountRows(*lent, 2), (std::vector<std::int64_t>{1, 2}));
}

}  // namespace
