#include "arserver/direct_sql.h"

#include <limits>
#include <string_view>

#include "arserver/equality_chains.h"
#include "arvocab/ar_errors.h"

namespace arserver {
namespace {

int AuthorizeDirectSql(void*, int action, const char* table, const char* column, const char*,
                       const char*) {
  switch (action) {
    case SQLITE_SELECT:
    case SQLITE_FUNCTION:
    case SQLITE_RECURSIVE:
      return SQLITE_OK;
    case SQLITE_READ:
      if (table != nullptr && column != nullptr && std::string_view(table) == "sv_user" &&
          std::string_view(column) == "passwordHash") {
        return SQLITE_IGNORE;
      }
      return SQLITE_OK;
    default:
      return SQLITE_DENY;
  }
}

/// Prepares the statement with the read-only authorizer in place, and takes it away again.
Statement PrepareReading(Database& db, const std::string& sql, std::string_view* tail) {
  sqlite3_set_authorizer(db.Handle(), AuthorizeDirectSql, nullptr);
  Statement statement(db.Handle(), sql, tail);
  sqlite3_set_authorizer(db.Handle(), nullptr, nullptr);
  return statement;
}

arapi::ARValueStruct CellValue(sqlite3_stmt* stmt, int column) {
  switch (sqlite3_column_type(stmt, column)) {
    case SQLITE_INTEGER: {
      const std::int64_t value = sqlite3_column_int64(stmt, column);
      if (value >= std::numeric_limits<std::int32_t>::min() &&
          value <= std::numeric_limits<std::int32_t>::max()) {
        return arapi::ARValueStruct::Integer(static_cast<std::int32_t>(value));
      }
      if (value > 0 && value <= std::numeric_limits<std::uint32_t>::max()) {
        return arapi::ARValueStruct::Unsigned(static_cast<std::uint32_t>(value));
      }
      return arapi::ARValueStruct::Char(std::to_string(value));
    }
    case SQLITE_FLOAT:
      return arapi::ARValueStruct::Real(sqlite3_column_double(stmt, column));
    case SQLITE_TEXT: {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
      return arapi::ARValueStruct::Char(
          std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt, column))));
    }
    case SQLITE_BLOB: {
      arapi::ARValueStruct value;
      value.dataType = arapi::AR_DATA_TYPE_BYTES;
      const auto* data = static_cast<const std::uint8_t*>(sqlite3_column_blob(stmt, column));
      value.bytes.assign(data, data + sqlite3_column_bytes(stmt, column));
      return value;
    }
    default:
      return arapi::ARValueStruct::Null();
  }
}

bool IsBlank(std::string_view text) {
  for (char c : text) {
    if (c != ' ' && c != '\t' && c != '\r' && c != '\n' && c != ';') return false;
  }
  return true;
}

}  // namespace

bool RunDirectSql(Database& db, const std::string& sql, unsigned maxRetrieve,
                  arapi::ARValueListList* rows, unsigned* matches, arapi::ARStatusList* status) {
  const std::string text = RewriteEqualityChains(sql);
  std::string_view tail;
  Statement statement = PrepareReading(db, text, &tail);
  if (!statement.Ok()) {
    const bool denied = statement.PrepareCode() == SQLITE_AUTH;
    AddARError(status, denied ? arapi::ARError::SqlReadOnly : arapi::ARError::SqlFailed,
               statement.Error());
    return false;
  }
  if (!statement.ReadOnly()) {
    AddARError(status, arapi::ARError::SqlReadOnly, sql);
    return false;
  }
  if (!IsBlank(tail)) {
    AddARError(status, arapi::ARError::SqlFailed, "one statement at a time");
    return false;
  }
  arapi::ARValueListList result;
  unsigned count = 0;
  const int columns = statement.ColumnCount();
  while (statement.Step()) {
    ++count;
    if (maxRetrieve != 0 && result.valueListList.size() >= maxRetrieve) continue;
    arapi::ARValueList row;
    row.valueList.reserve(static_cast<std::size_t>(columns));
    for (int c = 0; c < columns; ++c) row.valueList.push_back(CellValue(statement.Handle(), c));
    result.valueListList.push_back(std::move(row));
  }
  if (!statement.Error().empty()) {
    AddARError(status, arapi::ARError::SqlFailed, statement.Error());
    return false;
  }
  if (rows != nullptr) *rows = std::move(result);
  if (matches != nullptr) *matches = count;
  return true;
}

}  // namespace arserver
