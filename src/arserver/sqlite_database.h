#pragma once
// Owning wrappers of SQLite connections and prepared statements, and a transaction guard.
// Values put into SQL by the server are always bound, never pasted into the text.

#include <sqlite3.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace arserver {

/// One prepared statement; finalized when destroyed.
class Statement {
 public:
  Statement() = default;
  Statement(sqlite3* db, std::string_view sql);
  /// Prepares the first statement of sql; *tail gets the text after it.
  Statement(sqlite3* db, std::string_view sql, std::string_view* tail);
  ~Statement();
  Statement(Statement&& other) noexcept;
  Statement& operator=(Statement&& other) noexcept;
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  /// False when the text could not be prepared (Error() says why).
  bool Ok() const { return m_stmt != nullptr; }
  const std::string& Error() const { return m_error; }
  /// SQLite's result code of the prepare (SQLITE_AUTH: an authorizer refused the statement).
  int PrepareCode() const { return m_prepareCode; }
  /// SQLite's result code of the last failure (of the prepare or of a step); SQLITE_OK when
  /// none failed.
  int ErrorCode() const { return m_errorCode; }
  sqlite3_stmt* Handle() const { return m_stmt; }
  /// Whether the statement leaves the database as it was.
  bool ReadOnly() const { return m_stmt != nullptr && sqlite3_stmt_readonly(m_stmt) != 0; }

  /// Binds by 1-based position; returns *this so binds chain.
  Statement& Bind(int index, std::int64_t value);
  Statement& Bind(int index, std::string_view value);
  Statement& Bind(int index, const char* value) { return Bind(index, std::string_view(value)); }
  Statement& Bind(int index, const std::string& value) {
    return Bind(index, std::string_view(value));
  }
  Statement& BindReal(int index, double value);
  Statement& BindBlob(int index, const std::vector<std::uint8_t>& value);
  Statement& BindNull(int index);
  Statement& BindOptional(int index, const std::optional<std::int64_t>& value);
  /// Binds a text, or NULL when it is empty (the AR tables hold no empty texts).
  Statement& BindTextOrNull(int index, const std::string& value);

  /// One step: true while a row is there; false at the end or on an error (Error() is then set).
  bool Step();
  /// Runs to the end; false on an error.
  bool Run();
  /// Ready for the next binds and steps.
  void Reset();

  int ColumnCount() const;
  bool IsNull(int column) const;
  std::int64_t Int(int column) const;
  double Real(int column) const;
  std::string Text(int column) const;
  std::vector<std::uint8_t> Blob(int column) const;
  /// The blob without a copy, valid until the statement steps, resets or ends.
  std::span<const std::uint8_t> BlobView(int column) const;

 private:
  sqlite3_stmt* m_stmt = nullptr;
  sqlite3* m_db = nullptr;
  std::string m_error;
  int m_prepareCode = SQLITE_OK;
  int m_errorCode = SQLITE_OK;
};

class StatementCache;

/// A kept statement lent to one user at a time (Database::Cached); it goes back to its
/// connection's cache, reset with its bindings cleared, when the loan ends.
class LentStatement {
 public:
  LentStatement(std::shared_ptr<StatementCache> cache, const std::string* sql,
                std::unique_ptr<Statement> statement);
  ~LentStatement();
  LentStatement(LentStatement&& other) noexcept = default;
  LentStatement& operator=(LentStatement&&) = delete;
  LentStatement(const LentStatement&) = delete;
  LentStatement& operator=(const LentStatement&) = delete;

  Statement& operator*() const { return *m_statement; }
  Statement* operator->() const { return m_statement.get(); }

 private:
  std::shared_ptr<StatementCache> m_cache;
  const std::string* m_sql;  // the cache's own copy of the text, its key
  std::unique_ptr<Statement> m_statement;
};

/// One open connection to a server's database file.
class Database {
 public:
  Database() = default;
  ~Database();
  Database(Database&& other) noexcept;
  Database& operator=(Database&& other) noexcept;
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  /// Opens a file (flags are sqlite3_open_v2's). False and Error() on failure; the connection
  /// is then closed.
  bool Open(const std::string& path, int flags);
  bool IsOpen() const { return m_db != nullptr; }
  sqlite3* Handle() const { return m_db; }
  const std::string& Error() const { return m_error; }
  /// The primary result code of the last failure (SQLITE_BUSY, SQLITE_NOTADB, ...).
  int ErrorCode() const { return m_errorCode; }

  /// Runs statements without results; false and Error() on failure.
  bool Execute(std::string_view sql);
  Statement Prepare(std::string_view sql) const { return Statement(m_db, sql); }
  /// A statement of a fixed text of the program's own, kept by the connection between uses and
  /// lent to one user at a time: a user who asks for a text whose kept statement is out (another
  /// thread, or a read nested in one of the same text) gets one of its own, which is kept too
  /// when it comes back. It comes reset with its bindings cleared. Never for a text made from
  /// outside input (direct SQL, a qualification): every text asked for stays in the cache for
  /// the connection's life.
  LentStatement Cached(std::string_view sql);
  std::int64_t LastInsertId() const;

  /// An authorizer of sqlite3_set_authorizer's form with its context.
  struct Authorizer {
    int (*authorize)(void*, int, const char*, const char*, const char*, const char*) = nullptr;
    void* context = nullptr;
  };

 private:
  friend class AuthorizerInForce;
  // The one authorizer the connection has for its life, which asks the one in force, if any:
  // setting an authorizer makes SQLite prepare every statement of the connection again.
  static int Authorize(void* slot, int action, const char* first, const char* second,
                       const char* database, const char* trigger);
  void Remember();
  void Close();
  std::shared_ptr<StatementCache> m_cache;  // made with the connection, closed with it
  std::unique_ptr<Authorizer> m_authorizer;  // the one in force; where the connection's points
  sqlite3* m_db = nullptr;
  std::string m_error;
  int m_errorCode = SQLITE_OK;
};

/// BEGIN IMMEDIATE on construction (not begun on a file open for reading only); ROLLBACK on
/// destruction unless Commit() succeeded.
class Transaction {
 public:
  explicit Transaction(Database& db);
  ~Transaction();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  bool Began() const { return m_began; }
  bool Commit();

 private:
  Database& m_db;
  bool m_began = false;
  bool m_done = false;
};

/// Holds the connection's own mutex while it lives, so that no other thread uses the connection
/// in between: a statement's cells may then be read through the values sqlite3_column_value
/// gives, one call a cell instead of two or three that each take the mutex again.
class ConnectionHeld {
 public:
  explicit ConnectionHeld(Database& db);
  ~ConnectionHeld();
  ConnectionHeld(const ConnectionHeld&) = delete;
  ConnectionHeld& operator=(const ConnectionHeld&) = delete;

 private:
  sqlite3_mutex* m_mutex;
};

/// Holds the connection (ConnectionHeld) while it lives, and puts an authorizer in force for
/// the statements prepared meanwhile, also when SQLite prepares one again as it steps (after a
/// change of the schema): a statement that must obey rules keeps them from its prepare to its
/// last row, and no other thread prepares under them.
class AuthorizerInForce {
 public:
  AuthorizerInForce(Database& db, Database::Authorizer authorizer);
  ~AuthorizerInForce();
  AuthorizerInForce(const AuthorizerInForce&) = delete;
  AuthorizerInForce& operator=(const AuthorizerInForce&) = delete;

 private:
  ConnectionHeld m_held;
  Database::Authorizer* m_slot;
  Database::Authorizer m_before;
};

/// A name quoted as an SQL identifier ("T12", "C536870913").
std::string QuoteIdentifier(std::string_view name);

}  // namespace arserver
