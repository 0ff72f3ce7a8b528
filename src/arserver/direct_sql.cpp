#include "arserver/direct_sql.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <string_view>
#include <type_traits>

#include "arserver/database_errors.h"
#include "arserver/equality_chains.h"
#include "arvocab/ar_errors.h"
#include "arvocab/ar_excerpt.h"

namespace arserver {
namespace {

// What the authorizer saw while a statement was prepared: a refusal of its own tells a
// statement that may not run from one that is wrong (SQLite reports a refusal met while it
// builds a table-valued PRAGMA as a plain error).
struct Authorization {
  bool refused = false;
};

int Refuse(Authorization& authorization) {
  authorization.refused = true;
  return SQLITE_DENY;
}

// Functions that read or change the server process rather than its tables: loading code, the
// full-text tokenizers (whose one-argument form answers with an address of the server's memory
// and whose two-argument form installs one), and what the connection the sessions share last
// wrote for another caller.
constexpr const char* kProcessFunctions[] = {
    "load_extension", "fts3_tokenizer", "last_insert_rowid", "changes", "total_changes",
};

bool IsProcessFunction(const char* name) {
  return std::any_of(std::begin(kProcessFunctions), std::end(kProcessFunctions),
                     [&](const char* refused) { return sqlite3_stricmp(name, refused) == 0; });
}

int AuthorizeDirectSql(void* context, int action, const char* table, const char* column,
                       const char*, const char*) {
  auto& authorization = *static_cast<Authorization*>(context);
  switch (action) {
    case SQLITE_SELECT:
    case SQLITE_RECURSIVE:
      return SQLITE_OK;
    case SQLITE_FUNCTION:
      // For functions the second text is the function's name.
      if (column != nullptr && IsProcessFunction(column)) return Refuse(authorization);
      return SQLITE_OK;
    case SQLITE_READ:
      if (table != nullptr && column != nullptr && std::string_view(table) == "sv_user" &&
          std::string_view(column) == "passwordHash") {
        return SQLITE_IGNORE;
      }
      // The statements the connection holds prepared, every caller's, with their memory.
      if (table != nullptr && std::string_view(table) == "sqlite_stmt") {
        return Refuse(authorization);
      }
      return SQLITE_OK;
    default:
      return Refuse(authorization);
  }
}

// The limits of one statement, in force while it lives: a progress handler that interrupts it
// after its time, and SQLite's largest value.
class LimitsInForce {
 public:
  LimitsInForce(Database& db, const DirectSqlLimits& limits)
      : m_db(db.Handle()), m_deadline(std::chrono::steady_clock::now() + limits.time) {
    const auto bytes = std::min<std::int64_t>(limits.bytes, std::numeric_limits<int>::max());
    m_length = sqlite3_limit(m_db, SQLITE_LIMIT_LENGTH,
                             static_cast<int>(std::max<std::int64_t>(bytes, 1)));
    sqlite3_progress_handler(m_db, kProgressSteps, &LimitsInForce::Progress, this);
  }
  ~LimitsInForce() {
    sqlite3_progress_handler(m_db, 0, nullptr, nullptr);
    sqlite3_limit(m_db, SQLITE_LIMIT_LENGTH, m_length);
  }
  LimitsInForce(const LimitsInForce&) = delete;
  LimitsInForce& operator=(const LimitsInForce&) = delete;

  bool TimedOut() const { return m_timedOut; }

 private:
  static constexpr int kProgressSteps = 10'000;
  static int Progress(void* context) {
    auto* self = static_cast<LimitsInForce*>(context);
    if (std::chrono::steady_clock::now() < self->m_deadline) return 0;
    self->m_timedOut = true;
    return 1;
  }

  sqlite3* m_db;
  std::chrono::steady_clock::time_point m_deadline;
  int m_length = 0;
  bool m_timedOut = false;
};

// The bytes a cell takes in the result: its content and a share for the cell itself.
constexpr std::int64_t kCellBytes = 16;

// An INTEGER cell is an integer, above the int range an unsigned, and past that its digits.
std::uint32_t IntegerCellType(std::int64_t value) {
  if (value >= std::numeric_limits<std::int32_t>::min() &&
      value <= std::numeric_limits<std::int32_t>::max()) {
    return arapi::AR_DATA_TYPE_INTEGER;
  }
  if (value > 0 && value <= std::numeric_limits<std::uint32_t>::max()) {
    return arapi::AR_DATA_TYPE_ULONG;
  }
  return arapi::AR_DATA_TYPE_CHAR;
}

bool IsBlank(std::string_view text) {
  for (char c : text) {
    if (c != ' ' && c != '\t' && c != '\r' && c != '\n' && c != ';') return false;
  }
  return true;
}

std::string SizeText(std::int64_t bytes) { return std::to_string(bytes) + " bytes"; }

std::string DurationText(std::chrono::milliseconds time) {
  if (time.count() % 1000 == 0) return std::to_string(time.count() / 1000) + " seconds";
  return std::to_string(time.count()) + " milliseconds";
}

bool IsLocked(int code) { return code == SQLITE_BUSY || code == SQLITE_LOCKED; }

void AddLimitError(arapi::ARStatusList* status, const DirectSqlLimits& limits, bool timedOut,
                   const Statement& statement) {
  if (timedOut) {
    AddARError(status, arapi::ARError::SqlFailed,
               "the statement ran longer than the server's limit of " + DurationText(limits.time));
  } else if (statement.ErrorCode() == SQLITE_TOOBIG) {
    AddARError(status, arapi::ARError::SqlFailed,
               "a value is larger than the server's limit of " + SizeText(limits.bytes));
  } else if (IsLocked(statement.ErrorCode())) {
    AddARError(status, arapi::ARError::ServerLocked, statement.Error());
  } else if (statement.ErrorCode() == SQLITE_CORRUPT) {
    AddDamagedError(status, statement.Error());
  } else {
    AddARError(status, arapi::ARError::SqlFailed, statement.Error());
  }
}

// Reads the statement's row cell by cell into a sink of ARSqlRows' Add calls; returns the bytes
// the row takes in the result. Both forms of result read their cells here, so they agree. Each
// cell is read through the value sqlite3_column_value gives, which the caller protects by
// holding the connection (the read-only rules hold it): a result has hundreds of thousands of
// cells, and each sqlite3_column call takes the connection's mutex of its own.
template <typename Sink>
std::int64_t AddCells(sqlite3_stmt* stmt, int columns, Sink& sink) {
  std::int64_t bytes = 0;
  for (int c = 0; c < columns; ++c) {
    bytes += kCellBytes;
    sqlite3_value* cell = sqlite3_column_value(stmt, c);
    switch (sqlite3_value_type(cell)) {
      case SQLITE_INTEGER: {
        const std::int64_t value = sqlite3_value_int64(cell);
        const std::uint32_t type = IntegerCellType(value);
        if (type != arapi::AR_DATA_TYPE_CHAR) {
          sink.AddNumber(type, value);
          break;
        }
        const std::string text = std::to_string(value);
        sink.AddContent(arapi::AR_DATA_TYPE_CHAR, text);
        bytes += static_cast<std::int64_t>(text.size());
        break;
      }
      case SQLITE_FLOAT:
        sink.AddReal(sqlite3_value_double(cell));
        break;
      case SQLITE_TEXT: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(cell));
        const auto size = static_cast<std::size_t>(sqlite3_value_bytes(cell));
        sink.AddContent(arapi::AR_DATA_TYPE_CHAR, std::string_view(text, size));
        bytes += static_cast<std::int64_t>(size);
        break;
      }
      case SQLITE_BLOB: {
        const auto* data = static_cast<const char*>(sqlite3_value_blob(cell));
        const auto size = static_cast<std::size_t>(sqlite3_value_bytes(cell));
        sink.AddContent(arapi::AR_DATA_TYPE_BYTES, std::string_view(data, size));
        bytes += static_cast<std::int64_t>(size);
        break;
      }
      default:
        sink.AddNull();
        break;
    }
  }
  return bytes;
}

// The value structs of one row, filled through the calls AddCells makes.
struct ValueRow {
  std::vector<arapi::ARValueStruct>& cells;

  void AddNumber(std::uint32_t type, std::int64_t value) {
    cells.push_back(arapi::ARValueStruct::Number(type, value));
  }
  void AddReal(double value) { cells.push_back(arapi::ARValueStruct::Real(value)); }
  void AddContent(std::uint32_t type, std::string_view content) {
    if (type != arapi::AR_DATA_TYPE_BYTES) {
      cells.push_back(arapi::ARValueStruct::Text(type, std::string(content)));
      return;
    }
    arapi::ARValueStruct value;
    value.dataType = type;
    value.bytes.assign(content.begin(), content.end());
    cells.push_back(std::move(value));
  }
  void AddNull() { cells.push_back(arapi::ARValueStruct::Null()); }
};

// Adds the statement's row to the result; returns the bytes it takes there.
std::int64_t AddRow(sqlite3_stmt* stmt, int columns, arapi::ARValueListList& result) {
  arapi::ARValueList row;
  row.valueList.reserve(static_cast<std::size_t>(columns));
  ValueRow cells{row.valueList};
  const std::int64_t bytes = AddCells(stmt, columns, cells);
  result.valueListList.push_back(std::move(row));
  return bytes;
}

std::int64_t AddRow(sqlite3_stmt* stmt, int columns, arapi::ARSqlRows& result) {
  return AddCells(stmt, columns, result);
}

// RunDirectSql into either form of result.
// The connection is held from the prepare to the last row, with the read-only rules and the
// limits in force: no other thread's statement meets them, and a statement SQLite prepares
// again as it steps (another program changed the schema) keeps the rules.
template <typename Result>
bool ReadDirectSql(Database& db, const std::string& sql, unsigned maxRetrieve, Result* rows,
                   unsigned* matches, arapi::ARStatusList* status, const DirectSqlLimits& limits) {
  const std::string text = RewriteEqualityChains(sql);
  Authorization authorization;
  const AuthorizerInForce readOnly(db, {AuthorizeDirectSql, &authorization});
  LimitsInForce inForce(db, limits);
  std::string_view tail;
  Statement statement(db.Handle(), text, &tail);
  if (!statement.Ok()) {
    if (authorization.refused || statement.PrepareCode() == SQLITE_AUTH) {
      AddARError(status, arapi::ARError::SqlReadOnly,
                 "refused: " + statement.Error() + " (" + arapi::Excerpt(sql) + ")");
    } else if (inForce.TimedOut() || statement.ErrorCode() == SQLITE_TOOBIG) {
      AddLimitError(status, limits, inForce.TimedOut(), statement);
    } else if (IsLocked(statement.PrepareCode())) {
      // Another program holding the file says so, as the call's own session check would.
      AddARError(status, arapi::ARError::ServerLocked, statement.Error());
    } else {
      AddARError(status, arapi::ARError::SqlFailed, statement.Error());
    }
    return false;
  }
  if (!statement.ReadOnly()) {
    AddARError(status, arapi::ARError::SqlReadOnly, arapi::Excerpt(sql));
    return false;
  }
  if (!IsBlank(tail)) {
    AddARError(status, arapi::ARError::SqlFailed, "one statement at a time");
    return false;
  }
  const int columns = statement.ColumnCount();
  Result result;
  if constexpr (std::is_same_v<Result, arapi::ARSqlRows>) result = arapi::ARSqlRows(columns);
  unsigned count = 0;
  std::int64_t bytes = 0;
  while (statement.Step()) {
    ++count;
    if (maxRetrieve != 0 && result.numItems() >= maxRetrieve) continue;
    bytes += AddRow(statement.Handle(), columns, result);
    if (bytes > limits.bytes) {
      AddARError(status, arapi::ARError::SqlFailed,
                 "the result is larger than the server's limit of " + SizeText(limits.bytes));
      return false;
    }
  }
  if (statement.ErrorCode() != SQLITE_OK) {
    AddLimitError(status, limits, inForce.TimedOut(), statement);
    return false;
  }
  if (rows != nullptr) *rows = std::move(result);
  if (matches != nullptr) *matches = count;
  return true;
}

}  // namespace

bool RunDirectSql(Database& db, const std::string& sql, unsigned maxRetrieve,
                  arapi::ARValueListList* rows, unsigned* matches, arapi::ARStatusList* status,
                  const DirectSqlLimits& limits) {
  return ReadDirectSql(db, sql, maxRetrieve, rows, matches, status, limits);
}

bool RunDirectSql(Database& db, const std::string& sql, unsigned maxRetrieve,
                  arapi::ARSqlRows* rows, unsigned* matches, arapi::ARStatusList* status,
                  const DirectSqlLimits& limits) {
  return ReadDirectSql(db, sql, maxRetrieve, rows, matches, status, limits);
}

}  // namespace arserver
