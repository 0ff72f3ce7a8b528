#include "arserver/database_errors.h"

#include "arvocab/ar_errors.h"
#include "arvocab/ar_excerpt.h"

namespace arserver {
namespace {

using arapi::ARError;

void AddFor(arapi::ARStatusList* status, Database& db, int code, std::string_view reason,
            std::string_view what) {
  const std::string prefix = what.empty() ? std::string() : arapi::Excerpt(what) + ": ";
  // SQLite opens a file it may not write for reading only, and says so only at the first write
  // (or not at all when the write never starts); the connection knows, whatever the code.
  sqlite3* handle = db.Handle();
  if (code == SQLITE_READONLY || (handle != nullptr && sqlite3_db_readonly(handle, "main") == 1)) {
    const char* file = handle != nullptr ? sqlite3_db_filename(handle, "main") : nullptr;
    arapi::AddARError(status, ARError::StoreFailed,
                      prefix + "the server file is read-only" +
                          (file != nullptr && *file != '\0' ? std::string(": ") + file : ""));
    return;
  }
  switch (code) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      arapi::AddARError(status, ARError::ServerLocked, prefix + std::string(reason));
      return;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
      AddDamagedError(status, prefix + std::string(reason));
      return;
    case SQLITE_FULL:
      arapi::AddARError(status, ARError::StoreFailed, prefix + "the disk is full");
      return;
    default:
      break;
  }
  const bool noReason = reason.empty() || reason == "not an error";
  arapi::AddARError(
      status, ARError::StoreFailed,
      prefix + (noReason ? std::string("SQLite gave no reason") : std::string(reason)));
}

}  // namespace

void AddDatabaseError(arapi::ARStatusList* status, Database& db, std::string_view what) {
  // The connection forgets a failure at its next call (a prepare): then the failure the
  // Database kept of its last statement without results (a BEGIN, a COMMIT) is the one.
  const int code = db.Handle() != nullptr ? sqlite3_errcode(db.Handle()) : SQLITE_MISUSE;
  if (code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE) {
    AddFor(status, db, db.ErrorCode(), db.Error(), what);
    return;
  }
  AddFor(status, db, code, sqlite3_errmsg(db.Handle()), what);
}

void AddDatabaseError(arapi::ARStatusList* status, Database& db, const Statement& failed,
                      std::string_view what) {
  AddFor(status, db, failed.ErrorCode(), failed.Error(), what);
}

std::optional<std::string> FindDamage(Database& db,
                                      std::initializer_list<std::string_view> tables) {
  for (const std::string_view table : tables) {
    // The names are the server's own tables, never outside text.
    auto check = db.Prepare("PRAGMA integrity_check(" + std::string(table) + ")");
    if (!check.Ok()) return check.Error();
    if (!check.Step()) return check.Error().empty() ? "the check gave no answer" : check.Error();
    const std::string finding = check.Text(0);
    if (finding != "ok") return finding;
  }
  return std::nullopt;
}

void AddDamagedError(arapi::ARStatusList* status, const std::string& finding) {
  arapi::AddARError(status, ARError::ServerUnreadable,
                    std::string(kDamagedDatabase) + (finding.empty() ? "" : ": " + finding));
}

}  // namespace arserver
