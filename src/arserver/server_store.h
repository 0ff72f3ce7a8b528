#pragma once
// One stand-in server: its database file, opened and checked, and its settings.

#include <memory>
#include <optional>
#include <string>

#include "arserver/direct_sql.h"
#include "arserver/sqlite_database.h"
#include "arserver/store_field_catalog.h"
#include "arserver/wal_change_watch.h"
#include "arvocab/ar_types.h"

namespace arserver {

class ServerStore {
 public:
  /// Creates a new server file (WAL mode) with every table; none and a status when the file
  /// exists already or cannot be written.
  static std::unique_ptr<ServerStore> Create(const std::string& path, arapi::ARStatusList* status);
  /// Opens an existing server file; none and a status when it is missing (network error, as a
  /// client gets for an unknown server), unreadable, locked by another program, or not a
  /// server.
  static std::unique_ptr<ServerStore> Open(const std::string& path, arapi::ARStatusList* status);

  Database& Db() { return m_db; }
  /// The server's fields as the expression language reads them, kept with the open server so
  /// that its statements are prepared once.
  const StoreFieldCatalog& FieldCatalog();
  const std::string& Path() const { return m_path; }

  /// Looks whether the file changed since the last look (a commit by another program or by
  /// this connection) and, when it did, forgets what was kept of it (the port, the limits, the
  /// damage check, field names).
  /// Returns true when it changed; false with readError set when the file cannot be read
  /// (SQLITE_BUSY when another program holds a lock). While the file's shared WAL index shows
  /// that nobody committed since the last look, it reads nothing and answers false at once.
  bool Refresh(int* readError);

  /// The TCP port the server listens on; 0 means any port is accepted.
  int Port();
  bool SetPort(int port);

  /// The most entries one entry search returns (the setting "max entries"; 0: no limit).
  unsigned MaxEntries();
  bool SetMaxEntries(unsigned maxEntries);

  /// The limits of a direct SQL statement: the settings "sql time limit" (seconds) and
  /// "sql size limit" (bytes), each DirectSqlLimits' default when not set or not a positive
  /// number.
  DirectSqlLimits SqlLimits();
  bool SetSqlLimits(const DirectSqlLimits& limits);

  /// Why the tables a login reads (users and their groups) fail SQLite's integrity check; none
  /// when they pass. Checked once until the file changes: for a user the look-up did not find,
  /// whom a damaged index may hide.
  std::optional<std::string> LoginTablesDamage();

 private:
  ServerStore(Database db, std::string path) : m_db(std::move(db)), m_path(std::move(path)) {}
  std::optional<std::string> Setting(const std::string& key);
  bool PutSetting(const std::string& key, const std::string& value);
  /// Watches for commits when the file is in WAL mode (as every server file is made).
  void WatchChanges();
  Database m_db;
  std::optional<WalChangeWatch> m_watch;
  std::string m_path;
  std::unique_ptr<StoreFieldCatalog> m_catalog;
  std::optional<int> m_port;
  std::optional<DirectSqlLimits> m_sqlLimits;
  std::optional<std::optional<std::string>> m_damage;
  std::int64_t m_dataVersion = -1;
  std::int64_t m_changes = -1;
};

/// How long a call waits for another program's lock on a server file before it gives up.
inline constexpr int kServerBusyTimeoutMs = 1000;

/// The settings every connection to a server file gets: the lock timeout, no foreign keys, and
/// the page map and cache sizes of a server that stays open for the session.
void ApplyServerSettings(Database& db);

/// The settings of a server file that is being made, before anything is written to it: its page
/// size. (A file keeps the page size it was made with; older servers have pages of 4 KB.)
bool ApplyNewServerFileSettings(Database& db);

}  // namespace arserver
