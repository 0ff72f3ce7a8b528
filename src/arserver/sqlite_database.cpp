#include "arserver/sqlite_database.h"

#include <functional>
#include <mutex>
#include <unordered_map>
#include <utility>

namespace arserver {
namespace {

// A failure always has a text, so that a caller testing Error() never takes it for success: a
// function may fail a statement with an empty message, and SQLite then has none of its own.
std::string ErrorText(sqlite3* db, int code) {
  const char* message = sqlite3_errmsg(db);
  if (message != nullptr && *message != '\0') return message;
  return std::string(sqlite3_errstr(code)) + " (no message given)";
}

}  // namespace

// The kept statements of one connection that are not lent out, by their text. A text's key
// lives as long as the cache is open, so a loan names its text by the key's address. The
// statements are prepared, reset and finalized outside the cache's lock: SQLite takes the
// connection's own.
class StatementCache {
 public:
  explicit StatementCache(sqlite3* db) : m_db(db) {}

  static LentStatement Lend(const std::shared_ptr<StatementCache>& cache, std::string_view sql) {
    const std::string* key = nullptr;
    std::unique_ptr<Statement> statement;
    {
      const std::lock_guard lock(cache->m_mutex);
      auto found = cache->m_idle.find(sql);
      if (found == cache->m_idle.end()) found = cache->m_idle.try_emplace(std::string(sql)).first;
      key = &found->first;
      if (!found->second.empty()) {
        statement = std::move(found->second.back());
        found->second.pop_back();
      }
    }
    if (!statement) statement = std::make_unique<Statement>(cache->m_db, sql);
    return LentStatement(cache, key, std::move(statement));
  }

  // A statement that could not be prepared is not kept, so that the next user tries again.
  void GiveBack(const std::string* sql, std::unique_ptr<Statement> statement) {
    if (!statement->Ok()) return;
    statement->Reset();
    const std::lock_guard lock(m_mutex);
    if (m_closed) return;  // finalized on the way out, after the lock
    auto found = m_idle.find(*sql);
    if (found != m_idle.end()) found->second.push_back(std::move(statement));
  }

  // Finalizes the statements kept; those still lent are finalized when they come back.
  void Close() {
    std::unordered_map<std::string, Idle, NameHash, std::equal_to<>> idle;
    {
      const std::lock_guard lock(m_mutex);
      m_closed = true;
      idle.swap(m_idle);
    }
  }

 private:
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const {
      return std::hash<std::string_view>()(text);
    }
  };
  using Idle = std::vector<std::unique_ptr<Statement>>;

  sqlite3* const m_db;
  std::mutex m_mutex;
  bool m_closed = false;
  std::unordered_map<std::string, Idle, NameHash, std::equal_to<>> m_idle;
};

LentStatement::LentStatement(std::shared_ptr<StatementCache> cache, const std::string* sql,
                             std::unique_ptr<Statement> statement)
    : m_cache(std::move(cache)), m_sql(sql), m_statement(std::move(statement)) {}

LentStatement::~LentStatement() {
  if (m_cache && m_statement) m_cache->GiveBack(m_sql, std::move(m_statement));
}

Statement::Statement(sqlite3* db, std::string_view sql) : Statement(db, sql, nullptr) {}

Statement::Statement(sqlite3* db, std::string_view sql, std::string_view* tail) : m_db(db) {
  if (db == nullptr) {
    m_error = "no database";
    m_prepareCode = SQLITE_MISUSE;
    m_errorCode = SQLITE_MISUSE;
    return;
  }
  const char* rest = nullptr;
  m_prepareCode = sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &m_stmt, &rest);
  if (m_prepareCode != SQLITE_OK) {
    m_errorCode = m_prepareCode;
    m_error = ErrorText(db, m_prepareCode);
    sqlite3_finalize(m_stmt);
    m_stmt = nullptr;
  } else if (m_stmt == nullptr) {
    m_error = "the statement is empty";
  }
  if (tail != nullptr) {
    *tail = rest == nullptr ? std::string_view()
                            : sql.substr(static_cast<std::size_t>(rest - sql.data()));
  }
}

Statement::~Statement() { sqlite3_finalize(m_stmt); }

Statement::Statement(Statement&& other) noexcept
    : m_stmt(std::exchange(other.m_stmt, nullptr)),
      m_db(other.m_db),
      m_error(std::move(other.m_error)),
      m_prepareCode(other.m_prepareCode),
      m_errorCode(other.m_errorCode) {}

Statement& Statement::operator=(Statement&& other) noexcept {
  if (this != &other) {
    sqlite3_finalize(m_stmt);
    m_stmt = std::exchange(other.m_stmt, nullptr);
    m_db = other.m_db;
    m_error = std::move(other.m_error);
    m_prepareCode = other.m_prepareCode;
    m_errorCode = other.m_errorCode;
  }
  return *this;
}

Statement& Statement::Bind(int index, std::int64_t value) {
  if (m_stmt != nullptr) sqlite3_bind_int64(m_stmt, index, value);
  return *this;
}

Statement& Statement::Bind(int index, std::string_view value) {
  if (m_stmt != nullptr) {
    sqlite3_bind_text(m_stmt, index, value.data(), static_cast<int>(value.size()),
                      SQLITE_TRANSIENT);
  }
  return *this;
}

Statement& Statement::BindReal(int index, double value) {
  if (m_stmt != nullptr) sqlite3_bind_double(m_stmt, index, value);
  return *this;
}

Statement& Statement::BindBlob(int index, const std::vector<std::uint8_t>& value) {
  if (m_stmt != nullptr) {
    sqlite3_bind_blob(m_stmt, index, value.data(), static_cast<int>(value.size()),
                      SQLITE_TRANSIENT);
  }
  return *this;
}

Statement& Statement::BindNull(int index) {
  if (m_stmt != nullptr) sqlite3_bind_null(m_stmt, index);
  return *this;
}

Statement& Statement::BindOptional(int index, const std::optional<std::int64_t>& value) {
  return value ? Bind(index, *value) : BindNull(index);
}

Statement& Statement::BindTextOrNull(int index, const std::string& value) {
  return value.empty() ? BindNull(index) : Bind(index, value);
}

bool Statement::Step() {
  if (m_stmt == nullptr) return false;
  const int rc = sqlite3_step(m_stmt);
  if (rc == SQLITE_ROW) return true;
  if (rc != SQLITE_DONE) {
    m_errorCode = rc;
    m_error = ErrorText(m_db, rc);
  }
  return false;
}

bool Statement::Run() {
  if (m_stmt == nullptr) return false;
  m_error.clear();
  m_errorCode = SQLITE_OK;
  while (Step()) {
  }
  const bool ok = m_error.empty();
  sqlite3_reset(m_stmt);
  return ok;
}

void Statement::Reset() {
  if (m_stmt == nullptr) return;
  sqlite3_reset(m_stmt);
  sqlite3_clear_bindings(m_stmt);
  m_error.clear();
  m_errorCode = SQLITE_OK;
}

int Statement::ColumnCount() const { return m_stmt ? sqlite3_column_count(m_stmt) : 0; }

bool Statement::IsNull(int column) const {
  return sqlite3_column_type(m_stmt, column) == SQLITE_NULL;
}

std::int64_t Statement::Int(int column) const { return sqlite3_column_int64(m_stmt, column); }

double Statement::Real(int column) const { return sqlite3_column_double(m_stmt, column); }

std::string Statement::Text(int column) const {
  const auto* text = sqlite3_column_text(m_stmt, column);
  if (text == nullptr) return {};
  return std::string(reinterpret_cast<const char*>(text),
                     static_cast<std::size_t>(sqlite3_column_bytes(m_stmt, column)));
}

std::span<const std::uint8_t> Statement::BlobView(int column) const {
  const auto* data = static_cast<const std::uint8_t*>(sqlite3_column_blob(m_stmt, column));
  const int size = sqlite3_column_bytes(m_stmt, column);
  if (data == nullptr || size <= 0) return {};
  return {data, static_cast<std::size_t>(size)};
}

std::vector<std::uint8_t> Statement::Blob(int column) const {
  const auto* data = static_cast<const std::uint8_t*>(sqlite3_column_blob(m_stmt, column));
  const int size = sqlite3_column_bytes(m_stmt, column);
  if (data == nullptr || size <= 0) return {};
  return std::vector<std::uint8_t>(data, data + size);
}

Database::~Database() { Close(); }

// A statement still lent out keeps the connection open (sqlite3_close_v2) until it comes back.
void Database::Close() {
  if (m_cache) m_cache->Close();
  m_cache.reset();
  sqlite3_close_v2(m_db);
  m_db = nullptr;
  m_authorizer.reset();
}

LentStatement Database::Cached(std::string_view sql) {
  if (!m_cache) return LentStatement(nullptr, nullptr, std::make_unique<Statement>(m_db, sql));
  return StatementCache::Lend(m_cache, sql);
}

Database::Database(Database&& other) noexcept
    : m_cache(std::move(other.m_cache)),
      m_authorizer(std::move(other.m_authorizer)),
      m_db(std::exchange(other.m_db, nullptr)),
      m_error(std::move(other.m_error)),
      m_errorCode(other.m_errorCode) {}

Database& Database::operator=(Database&& other) noexcept {
  if (this != &other) {
    Close();
    m_cache = std::move(other.m_cache);
    m_authorizer = std::move(other.m_authorizer);
    m_db = std::exchange(other.m_db, nullptr);
    m_error = std::move(other.m_error);
    m_errorCode = other.m_errorCode;
  }
  return *this;
}

bool Database::Open(const std::string& path, int flags) {
  Close();
  if (sqlite3_open_v2(path.c_str(), &m_db, flags, nullptr) != SQLITE_OK) {
    Remember();
    sqlite3_close_v2(m_db);
    m_db = nullptr;
    return false;
  }
  sqlite3_extended_result_codes(m_db, 0);
  // The server installs no tokenizers of its own; one installed through SQL would run code at
  // any address it was given.
  sqlite3_db_config(m_db, SQLITE_DBCONFIG_ENABLE_FTS3_TOKENIZER, 0, nullptr);
  m_cache = std::make_shared<StatementCache>(m_db);
  m_authorizer = std::make_unique<Authorizer>();
  sqlite3_set_authorizer(m_db, &Database::Authorize, m_authorizer.get());
  return true;
}

int Database::Authorize(void* slot, int action, const char* first, const char* second,
                        const char* database, const char* trigger) {
  const Authorizer& inForce = *static_cast<const Authorizer*>(slot);
  if (inForce.authorize == nullptr) return SQLITE_OK;
  return inForce.authorize(inForce.context, action, first, second, database, trigger);
}

bool Database::Execute(std::string_view sql) {
  const std::string text(sql);
  char* message = nullptr;
  if (sqlite3_exec(m_db, text.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
    m_errorCode = sqlite3_errcode(m_db);
    m_error = message != nullptr ? message : sqlite3_errmsg(m_db);
    sqlite3_free(message);
    return false;
  }
  return true;
}

std::int64_t Database::LastInsertId() const { return sqlite3_last_insert_rowid(m_db); }

void Database::Remember() {
  m_errorCode = m_db != nullptr ? sqlite3_errcode(m_db) : SQLITE_CANTOPEN;
  m_error = m_db != nullptr ? sqlite3_errmsg(m_db) : "out of memory";
}

// A file SQLite could open for reading only would take the BEGIN and fail at the first write,
// so a change to it does not start.
Transaction::Transaction(Database& db) : m_db(db) {
  m_began = m_db.Handle() != nullptr && sqlite3_db_readonly(m_db.Handle(), "main") != 1 &&
            m_db.Execute("BEGIN IMMEDIATE");
}

Transaction::~Transaction() {
  if (m_began && !m_done) m_db.Execute("ROLLBACK");
}

bool Transaction::Commit() {
  if (!m_began || m_done) return false;
  m_done = m_db.Execute("COMMIT");
  return m_done;
}

// In a build of SQLite without mutexes the connection has none, and entering none does nothing.
ConnectionHeld::ConnectionHeld(Database& db)
    : m_mutex(db.Handle() != nullptr ? sqlite3_db_mutex(db.Handle()) : nullptr) {
  sqlite3_mutex_enter(m_mutex);
}

ConnectionHeld::~ConnectionHeld() { sqlite3_mutex_leave(m_mutex); }

// A connection that is not open has no authorizer, and nothing to prepare.
AuthorizerInForce::AuthorizerInForce(Database& db, Database::Authorizer authorizer)
    : m_held(db), m_slot(db.m_authorizer.get()) {
  if (m_slot == nullptr) return;
  m_before = *m_slot;
  *m_slot = authorizer;
}

AuthorizerInForce::~AuthorizerInForce() {
  if (m_slot != nullptr) *m_slot = m_before;
}

std::string QuoteIdentifier(std::string_view name) {
  std::string quoted = "\"";
  for (const char c : name) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  quoted += '"';
  return quoted;
}

}  // namespace arserver
