#pragma once
// What the server answers when its database file fails it: a lock held by another program, a
// read-only or full file, a damaged file, or any other reason SQLite gives.

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "arserver/sqlite_database.h"
#include "arvocab/ar_types.h"

namespace arserver {

/// The appended text that says a server's database is damaged.
inline constexpr std::string_view kDamagedDatabase = "the server's database is damaged";

/// Adds the status of a failed read or change of the database, about what (an object's name;
/// may be empty), from the connection's last error (or the Database's last failed Execute):
/// ServerLocked when another program holds a lock (after the busy wait), StoreFailed saying that
/// the file is read-only or the disk full, ServerUnreadable when the file is damaged, else
/// StoreFailed with SQLite's reason.
void AddDatabaseError(arapi::ARStatusList* status, Database& db, std::string_view what = {});
/// The same for the failure of one statement.
void AddDatabaseError(arapi::ARStatusList* status, Database& db, const Statement& failed,
                      std::string_view what = {});

/// Why the tables (with their indexes) fail SQLite's integrity check: a damaged page, or an
/// index that no longer matches its table; none when they pass. For when a look-up found no
/// row that only damage would explain; it reads the tables whole.
std::optional<std::string> FindDamage(Database& db, std::initializer_list<std::string_view> tables);

/// Adds ServerUnreadable saying that the database is damaged, with the check's finding.
void AddDamagedError(arapi::ARStatusList* status, const std::string& finding);

}  // namespace arserver
