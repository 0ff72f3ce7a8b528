#pragma once
// The yardstick of every benchmark: the statement the work stands on, run through SQLite's C
// API on the same server file with the server's own connection settings, every cell read as
// its type (numbers as numbers, texts as texts), nothing kept.

#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "arserver/server_store.h"
#include "arserver/sqlite_database.h"

namespace bench {

class BareServer {
 public:
  explicit BareServer(const std::filesystem::path& file) {
    if (!m_db.Open(file.string(), SQLITE_OPEN_READWRITE)) std::abort();
    arserver::ApplyServerSettings(m_db);
  }

  /// Prepares and runs the statement; returns its rows (-1 when it failed).
  long Run(const std::string& sql) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(m_db.Handle(), sql.c_str(), static_cast<int>(sql.size()), &stmt,
                           nullptr) != SQLITE_OK) {
      return -1;
    }
    const int columns = sqlite3_column_count(stmt);
    long rows = 0;
    std::size_t sum = 0;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
      for (int c = 0; c < columns; ++c) {
        switch (sqlite3_column_type(stmt, c)) {
          case SQLITE_INTEGER:
            sum += static_cast<std::size_t>(sqlite3_column_int64(stmt, c));
            break;
          case SQLITE_FLOAT:
            sum += static_cast<std::size_t>(sqlite3_column_double(stmt, c));
            break;
          case SQLITE_TEXT:
            sum += reinterpret_cast<std::uintptr_t>(sqlite3_column_text(stmt, c)) +
                   static_cast<std::size_t>(sqlite3_column_bytes(stmt, c));
            break;
          case SQLITE_BLOB:
            sum += reinterpret_cast<std::uintptr_t>(sqlite3_column_blob(stmt, c)) +
                   static_cast<std::size_t>(sqlite3_column_bytes(stmt, c));
            break;
          default:
            break;
        }
      }
      ++rows;
    }
    sqlite3_finalize(stmt);
    m_sink = sum;
    return rows;
  }

  sqlite3* Handle() const { return m_db.Handle(); }

 private:
  arserver::Database m_db;
  std::size_t m_sink = 0;
};

}  // namespace bench
