#pragma once
// The whole content of a server's database as text, for telling that a failed operation
// changed nothing.

#include <string>

#include "arserver/sqlite_database.h"

namespace veltrane::testing {

/// Every row of every table (and the schema itself), in a fixed order, each cell with its type.
std::string DatabaseContent(arserver::Database& db);

}  // namespace veltrane::testing
