#pragma once
// Direct SQL: one statement a client sends, run on the server's database as it stands. It may
// only read: the AR tables are derived from the stored definitions, so a typed UPDATE would make
// them disagree, and the password hashes are not for reading. Who may send it is the caller's
// check (members of the Administrator group).

#include <chrono>
#include <cstdint>
#include <string>

#include "arserver/sqlite_database.h"
#include "arvocab/ar_sql_rows.h"
#include "arvocab/ar_types.h"

namespace arserver {

/// How long one statement may run and how large its values and its whole result may grow;
/// settings of the server (ServerStore::DirectSqlLimits). A recursive query that never ends or
/// a value of a gigabyte is stopped with a clear error instead of holding the server.
struct DirectSqlLimits {
  std::chrono::milliseconds time{60'000};
  std::int64_t bytes = 256 * 1024 * 1024;
  bool operator==(const DirectSqlLimits&) const = default;
};

/// Runs one read-only statement and gives its rows as typed values: INTEGER cells as integer
/// or, above 2147483647, unsigned; TEXT as character; REAL as real; BLOB as bytes; NULL as null.
/// maxRetrieve 0 keeps every row; *matches gets the number of rows the statement produced.
/// False with the reason in status (SqlReadOnly for a statement that would write or that reads
/// what direct SQL may not: the settings through PRAGMA, code through load_extension; SqlFailed
/// for one that cannot be prepared or run, that passes a limit, or for more than one
/// statement); rows are then empty.
bool RunDirectSql(Database& db, const std::string& sql, unsigned maxRetrieve,
                  arapi::ARValueListList* rows, unsigned* matches, arapi::ARStatusList* status,
                  const DirectSqlLimits& limits = {});

/// The same into the compact form of the rows, for callers that read many rows once.
bool RunDirectSql(Database& db, const std::string& sql, unsigned maxRetrieve,
                  arapi::ARSqlRows* rows, unsigned* matches, arapi::ARStatusList* status,
                  const DirectSqlLimits& limits = {});

}  // namespace arserver
