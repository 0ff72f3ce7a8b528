#pragma once
// The bare SQLite work under the generator's data tables: the same CREATE TABLE statements,
// read back from a generated server, run again through SQLite's C API in one transaction on a
// fresh file with the server's connection settings, after the server's own tables and indexes.

#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <vector>

#include "arserver/server_store.h"
#include "arserver/sqlite_database.h"
#include "goal_table.h"

namespace bench {

/// Whether a schema name is a form's data table ("T" and the form's id).
inline bool IsDataTableName(const std::string& name) {
  return name.size() > 1 && name[0] == 'T' &&
         name.find_first_not_of("0123456789", 1) == std::string::npos;
}

/// Removes a database file with its write-ahead log and shared index.
inline void RemoveDatabaseFiles(const std::filesystem::path& file) {
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + suffix);
}

/// Seconds bare SQLite takes to make the data tables of the server file `from` again in the
/// fresh file `scratch`, which it then removes; -1 when that failed.
inline double BareDataTablesSeconds(const std::filesystem::path& from,
                                    const std::filesystem::path& scratch) {
  std::vector<std::string> own;
  std::vector<std::string> tables;
  {
    arserver::Database source;
    if (!source.Open(from.string(), SQLITE_OPEN_READONLY)) return -1;
    // SQLite makes its own tables (sqlite_sequence) and the key indexes itself.
    auto select = source.Prepare(
        "SELECT name, sql FROM sqlite_schema WHERE sql IS NOT NULL AND name NOT LIKE 'sqlite!_%' "
        "ESCAPE '!' ORDER BY rowid");
    while (select.Step())
      (IsDataTableName(select.Text(0)) ? tables : own).push_back(select.Text(1));
  }
  RemoveDatabaseFiles(scratch);
  double seconds = -1;
  {
    arserver::Database db;
    if (!db.Open(scratch.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) return -1;
    arserver::ApplyServerSettings(db);
    bool ok = arserver::ApplyNewServerFileSettings(db) && db.Execute("PRAGMA journal_mode = WAL") &&
              db.Execute("BEGIN");
    for (const auto& sql : own) ok = ok && db.Execute(sql);
    ok = ok && db.Execute("COMMIT");
    const Stopwatch watch;
    ok = ok && sqlite3_exec(db.Handle(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    for (const auto& sql : tables) {
      ok = ok && sqlite3_exec(db.Handle(), sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    if (ok) seconds = watch.WallMs() / 1000;
    sqlite3_exec(db.Handle(), "ROLLBACK", nullptr, nullptr, nullptr);
  }
  RemoveDatabaseFiles(scratch);
  return seconds;
}

}  // namespace bench
