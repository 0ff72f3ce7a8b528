#include "arserver/server_store.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "arserver/database_errors.h"
#include "arserver/server_schema.h"
#include "arvocab/ar_errors.h"

namespace arserver {
namespace {

using arapi::ARError;

ARError ErrorOfOpen(int code) {
  switch (code) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return ARError::ServerLocked;
    case SQLITE_NOTADB:
      return ARError::NotAServer;
    default:
      return ARError::ServerUnreadable;
  }
}

}  // namespace

void ApplyServerSettings(Database& db) {
  sqlite3_busy_timeout(db.Handle(), kServerBusyTimeoutMs);
  db.Execute("PRAGMA foreign_keys = OFF");
  // A server stays open for the whole session: reading its pages through a map spares the
  // list searches most of their file reads.
  db.Execute("PRAGMA mmap_size = 1073741824");
  // The page cache's size is also what SQLite sorts in memory at once before it merges sorted
  // runs. One run much larger than 16 MB falls out of the processor's caches: a list of
  // 100,000 active links by name sorts a quarter faster in runs of 16 MB than in one of 34 MB,
  // and a list that fits one run is sorted as before.
  db.Execute("PRAGMA cache_size = -16384");
}

// A server holds thousands of tables, and SQLite reads its whole schema table again for every
// table it adds: pages of 16 KB make that table a quarter as many pages as SQLite's default of
// 4 KB, so that making a large server grows with its size, and they hold more of a long row (a
// definition, a qualification, a help text) on one page for the searches that read them all.
bool ApplyNewServerFileSettings(Database& db) { return db.Execute("PRAGMA page_size = 16384"); }

std::unique_ptr<ServerStore> ServerStore::Create(const std::string& path,
                                                 arapi::ARStatusList* status) {
  std::error_code ec;
  if (std::filesystem::exists(path, ec)) {
    arapi::AddARError(status, ARError::StoreFailed, "the server file exists already: " + path);
    return nullptr;
  }
  Database db;
  if (!db.Open(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) {
    arapi::AddARError(status, ARError::StoreFailed, path + ": " + db.Error());
    return nullptr;
  }
  // The file holds the users' password hashes: only its owner reads it (SQLite gives the WAL
  // files the same mode).
  std::filesystem::permissions(
      path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write, ec);
  ApplyServerSettings(db);
  if (!ApplyNewServerFileSettings(db) || !db.Execute("PRAGMA journal_mode = WAL") ||
      !CreateServerSchema(db)) {
    arapi::AddARError(status, ARError::StoreFailed, path + ": " + db.Error());
    db = Database();
    std::filesystem::remove(path, ec);
    return nullptr;
  }
  auto store = std::unique_ptr<ServerStore>(new ServerStore(std::move(db), path));
  store->WatchChanges();
  return store;
}

std::unique_ptr<ServerStore> ServerStore::Open(const std::string& path,
                                               arapi::ARStatusList* status) {
  std::error_code ec;
  const auto kind = std::filesystem::status(path, ec).type();
  if (kind == std::filesystem::file_type::not_found) {
    arapi::AddARError(status, ARError::Network, "no server file " + path);
    return nullptr;
  }
  if (kind != std::filesystem::file_type::regular) {
    arapi::AddARError(status, ARError::ServerUnreadable, path + " is not a file");
    return nullptr;
  }
  Database db;
  if (!db.Open(path, SQLITE_OPEN_READWRITE)) {
    arapi::AddARError(status, ErrorOfOpen(db.ErrorCode()), path + ": " + db.Error());
    return nullptr;
  }
  ApplyServerSettings(db);
  // The first read proves the file is a database of ours and not held by another program.
  auto format = db.Prepare("SELECT value FROM sv_server WHERE key = 'format'");
  const bool found = format.Ok() && format.Step();
  if (!format.Ok() || !format.Error().empty()) {
    const int code = format.ErrorCode();
    const std::string reason = path + ": " + format.Error();
    if (code == SQLITE_CORRUPT) {
      AddDamagedError(status, reason);
    } else {
      arapi::AddARError(status, code == SQLITE_ERROR ? ARError::NotAServer : ErrorOfOpen(code),
                        reason);
    }
    return nullptr;
  }
  if (!found || format.Text(0) != kServerFormat) {
    arapi::AddARError(status, ARError::NotAServer, path);
    return nullptr;
  }
  format = Statement();
  auto store = std::unique_ptr<ServerStore>(new ServerStore(std::move(db), path));
  const auto version = store->Setting("version");
  if (!version || std::atoi(version->c_str()) > kServerFormatVersion) {
    arapi::AddARError(status, ARError::NotAServer, path + ": made by a newer version");
    return nullptr;
  }
  store->WatchChanges();
  return store;
}

std::optional<std::string> ServerStore::Setting(const std::string& key) {
  const LentStatement select = m_db.Cached("SELECT value FROM sv_server WHERE key = ?1");
  select->Bind(1, key);
  std::optional<std::string> value;
  if (select->Step()) value = select->Text(0);
  select->Reset();
  return value;
}

// Only a file in WAL mode has the shared index the watch reads; asking for the journal mode
// changes nothing.
void ServerStore::WatchChanges() {
  auto mode = m_db.Prepare("PRAGMA journal_mode");
  if (mode.Step() && mode.Text(0) == "wal") m_watch.emplace(m_db);
}

// "PRAGMA data_version" moves with every commit of another connection (a password changed by
// another program counts at the very next call); the connection's own commits show in its
// change count. Both take a read of the file with its locks, which the watch spares every call
// made while nobody writes.
bool ServerStore::Refresh(int* readError) {
  if (readError != nullptr) *readError = SQLITE_OK;
  if (m_watch && !m_watch->MayHaveChanged()) return false;
  if (m_watch) m_watch->Remember();
  const LentStatement version = m_db.Cached("PRAGMA data_version");
  const bool read = version->Step();
  const std::int64_t dataVersion = read ? version->Int(0) : -1;
  if (readError != nullptr) *readError = read ? SQLITE_OK : sqlite3_errcode(m_db.Handle());
  version->Reset();
  if (!read) {
    if (m_watch) m_watch->Forget();
    return false;
  }
  const std::int64_t changes = sqlite3_total_changes64(m_db.Handle());
  if (dataVersion == m_dataVersion && changes == m_changes) return false;
  m_dataVersion = dataVersion;
  m_changes = changes;
  m_port.reset();
  m_sqlLimits.reset();
  m_damage.reset();
  if (m_catalog) m_catalog->Forget();
  return true;
}

// Every call asks for the port: it is kept until Refresh sees the file change.
int ServerStore::Port() {
  if (!m_port) {
    const auto port = Setting("port");
    m_port = port ? std::atoi(port->c_str()) : 0;
  }
  return *m_port;
}

bool ServerStore::SetPort(int port) {
  m_port.reset();
  return PutSetting("port", std::to_string(port));
}

unsigned ServerStore::MaxEntries() {
  const auto setting = Setting("max entries");
  const long value = setting ? std::atol(setting->c_str()) : 0;
  return value > 0 ? static_cast<unsigned>(value) : 0;
}

bool ServerStore::SetMaxEntries(unsigned maxEntries) {
  return PutSetting("max entries", std::to_string(maxEntries));
}

bool ServerStore::PutSetting(const std::string& key, const std::string& value) {
  auto upsert = m_db.Prepare(
      "INSERT INTO sv_server (key, value) VALUES (?1, ?2) "
      "ON CONFLICT (key) DO UPDATE SET value = excluded.value");
  return upsert.Bind(1, key).Bind(2, value).Run();
}

DirectSqlLimits ServerStore::SqlLimits() {
  if (!m_sqlLimits) {
    DirectSqlLimits limits;
    const auto positive = [this](const char* key) -> std::int64_t {
      const auto text = Setting(key);
      return text ? std::atoll(text->c_str()) : 0;
    };
    if (const auto seconds = positive("sql time limit"); seconds > 0 && seconds < 1'000'000) {
      limits.time = std::chrono::seconds(seconds);
    }
    if (const auto bytes = positive("sql size limit"); bytes > 0) limits.bytes = bytes;
    m_sqlLimits = limits;
  }
  return *m_sqlLimits;
}

bool ServerStore::SetSqlLimits(const DirectSqlLimits& limits) {
  m_sqlLimits.reset();
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(limits.time).count();
  return PutSetting("sql time limit", std::to_string(std::max<std::int64_t>(seconds, 1))) &&
         PutSetting("sql size limit", std::to_string(limits.bytes));
}

std::optional<std::string> ServerStore::LoginTablesDamage() {
  if (!m_damage) m_damage = FindDamage(m_db, {"sv_user", "sv_user_group"});
  return *m_damage;
}

const StoreFieldCatalog& ServerStore::FieldCatalog() {
  if (!m_catalog) m_catalog = std::make_unique<StoreFieldCatalog>(m_db);
  return *m_catalog;
}

}  // namespace arserver
