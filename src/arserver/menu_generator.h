#pragma once
// The menus of a generated server, made up from a seed: of every kind, at the proportions of a
// large installation. They draw from a sequence of their own, so what the generator makes of
// the other kinds does not change them.

#include <cstdint>
#include <string>
#include <vector>

#include "arserver/sqlite_database.h"
#include "arvocab/ar_types.h"

namespace arserver {

/// The name of generated menu number (from 1), which fields and Change Field actions name.
std::string GeneratedMenuName(int number);

/// Adds count menus: mostly search menus on the forms and lists of items, then SQL, file and
/// data dictionary menus; one search menu in a hundred names a form the server does not hold.
/// The caller owns the transaction. False and a status when the database fails.
bool GenerateMenus(Database& db, std::uint64_t seed, const std::vector<std::string>& forms,
                   int count, arapi::ARStatusList* status);

}  // namespace arserver
