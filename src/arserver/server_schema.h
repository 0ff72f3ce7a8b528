#pragma once
// The tables of a stand-in server's database: the AR System's own tables (read by direct SQL,
// derived from the definitions) and the stand-in's own (sv_*: the definitions themselves,
// users, groups and settings).

#include <string_view>

#include "arserver/sqlite_database.h"

namespace arserver {

/// What sv_server's "format" setting holds in every stand-in server.
inline constexpr std::string_view kServerFormat = "veltrane-standin-server";
/// The version of the tables; a file of a higher version is refused.
inline constexpr int kServerFormatVersion = 1;

/// Creates every table of a new server in an empty database, and the standard groups.
/// False on failure (db.Error() says why).
bool CreateServerSchema(Database& db);

}  // namespace arserver
