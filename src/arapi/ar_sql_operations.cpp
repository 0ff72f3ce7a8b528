// ARInitialization, ARSetServerPort, ARGetListSQL and ARGetListGroup.

#include <limits>

#include "arapi/ar_errors.h"
#include "arapi/ar_operations.h"
#include "arapi/server_session.h"

namespace arapi {
namespace {

// Direct SQL reads: the definitions are the one source of the AR tables, so a typed UPDATE
// must not make them disagree, and the password hashes are not for reading.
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

ARValueStruct CellValue(sqlite3_stmt* stmt, int column) {
  switch (sqlite3_column_type(stmt, column)) {
    case SQLITE_INTEGER: {
      const std::int64_t value = sqlite3_column_int64(stmt, column);
      if (value >= std::numeric_limits<std::int32_t>::min() &&
          value <= std::numeric_limits<std::int32_t>::max()) {
        return ARValueStruct::Integer(static_cast<std::int32_t>(value));
      }
      if (value > 0 && value <= std::numeric_limits<std::uint32_t>::max()) {
        return ARValueStruct::Unsigned(static_cast<std::uint32_t>(value));
      }
      return ARValueStruct::Char(std::to_string(value));
    }
    case SQLITE_FLOAT:
      return ARValueStruct::Real(sqlite3_column_double(stmt, column));
    case SQLITE_TEXT: {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
      return ARValueStruct::Char(
          std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt, column))));
    }
    case SQLITE_BLOB: {
      ARValueStruct value;
      value.dataType = AR_DATA_TYPE_BYTES;
      const auto* data = static_cast<const std::uint8_t*>(sqlite3_column_blob(stmt, column));
      value.bytes.assign(data, data + sqlite3_column_bytes(stmt, column));
      return value;
    }
    default:
      return ARValueStruct::Null();
  }
}

bool IsBlank(const char* text) {
  for (; *text != '\0'; ++text) {
    if (*text != ' ' && *text != '\t' && *text != '\r' && *text != '\n' && *text != ';')
      return false;
  }
  return true;
}

}  // namespace

int ARInitialization(ARControlStruct*, ARStatusList* status) {
  FreeARStatusList(status);
  return AR_RETURN_OK;
}

int ARSetServerPort(ARControlStruct* control, const char*, int port, int, ARStatusList* status) {
  FreeARStatusList(status);
  if (control == nullptr || port < 0 || port > 65535) {
    AddARError(status, ARError::BadArgument, "a port is a number from 0 to 65535");
    return AR_RETURN_ERROR;
  }
  SetControlPort(*control, port);
  return AR_RETURN_OK;
}

int ARGetListSQL(ARControlStruct* control, const std::string& sqlCommand, unsigned maxRetrieve,
                 ARValueListList* valueListList, unsigned* numMatches, ARStatusList* status) {
  FreeARStatusList(status);
  FreeARValueListList(valueListList);
  if (numMatches != nullptr) *numMatches = 0;
  auto session = OpenAdministratorSession(control, status, ARError::SqlNotAllowed);
  if (!session) return AR_RETURN_ERROR;
  sqlite3* db = session->Db().Handle();
  sqlite3_set_authorizer(db, AuthorizeDirectSql, nullptr);
  sqlite3_stmt* stmt = nullptr;
  const char* tail = nullptr;
  const int prepared = sqlite3_prepare_v2(db, sqlCommand.c_str(), -1, &stmt, &tail);
  sqlite3_set_authorizer(db, nullptr, nullptr);
  if (prepared != SQLITE_OK || stmt == nullptr) {
    const bool denied = prepared == SQLITE_AUTH;
    AddARError(
        status, denied ? ARError::SqlReadOnly : ARError::SqlFailed,
        stmt == nullptr && prepared == SQLITE_OK ? "the statement is empty" : sqlite3_errmsg(db));
    sqlite3_finalize(stmt);
    return AR_RETURN_ERROR;
  }
  if (!sqlite3_stmt_readonly(stmt) || (tail != nullptr && !IsBlank(tail))) {
    AddARError(status, sqlite3_stmt_readonly(stmt) ? ARError::SqlFailed : ARError::SqlReadOnly,
               sqlite3_stmt_readonly(stmt) ? "one statement at a time" : sqlCommand);
    sqlite3_finalize(stmt);
    return AR_RETURN_ERROR;
  }
  ARValueListList rows;
  unsigned matches = 0;
  const int columns = sqlite3_column_count(stmt);
  int rc = SQLITE_ROW;
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    ++matches;
    if (maxRetrieve != 0 && rows.valueListList.size() >= maxRetrieve) continue;
    ARValueList row;
    row.valueList.reserve(static_cast<std::size_t>(columns));
    for (int c = 0; c < columns; ++c) row.valueList.push_back(CellValue(stmt, c));
    rows.valueListList.push_back(std::move(row));
  }
  if (rc != SQLITE_DONE) {
    AddARError(status, ARError::SqlFailed, sqlite3_errmsg(db));
    sqlite3_finalize(stmt);
    return AR_RETURN_ERROR;
  }
  sqlite3_finalize(stmt);
  if (valueListList != nullptr) *valueListList = std::move(rows);
  if (numMatches != nullptr) *numMatches = matches;
  return AR_RETURN_OK;
}

int ARGetListGroup(ARControlStruct* control, const char*, const char*, ARGroupInfoList* groupList,
                   ARStatusList* status) {
  FreeARStatusList(status);
  FreeARGroupInfoList(groupList);
  auto session = OpenServerSession(control, status);
  if (!session) return AR_RETURN_ERROR;
  if (groupList != nullptr) groupList->groupList = arserver::ListGroups(session->Db());
  return AR_RETURN_OK;
}

}  // namespace arapi
