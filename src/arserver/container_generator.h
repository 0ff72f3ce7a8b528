#pragma once
// The containers of a generated server, made up from a seed: guides of both kinds holding its
// workflow, applications owning its forms, packing lists and web services. They draw from a
// sequence of their own, so what the generator makes of the other kinds does not change them.

#include <cstdint>
#include <string>
#include <vector>

#include "arserver/sqlite_database.h"
#include "arvocab/ar_types.h"

namespace arserver {

/// The type of generated container number (from 1): of every twenty, eight active link
/// guides, four filter guides, five packing lists, two web services and an application, mixed
/// so that the first ten hold every type.
std::uint32_t GeneratedContainerType(int number);
/// The name of generated container number, which tells its type ("Generated Filter Guide
/// 00003").
std::string GeneratedContainerName(int number);
/// The name of a generated active link guide, or of a filter guide, for a pick from 1 to the
/// number of containers (at least 3 for a filter guide).
std::string GeneratedGuideName(int pick);
std::string GeneratedFilterGuideName(int pick);

/// Adds count containers on the forms. Guides hold the active links, or the filters, that the
/// server holds on the form that owns them (any of the server's when that form has none);
/// packing lists hold forms, active links, the menus GeneratedMenuName(1 to menus) and guides
/// made before them. The caller owns the transaction. False and a status when the database
/// fails.
bool GenerateContainers(Database& db, std::uint64_t seed, const std::vector<std::string>& forms,
                        int menus, int count, arapi::ARStatusList* status);

}  // namespace arserver
