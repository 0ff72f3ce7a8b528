#pragma once
// The images and entries of a generated server, made up from a seed: the same for the same
// seed and counts on every machine. Each draws from a sequence of its own, so what the
// generator makes of the other kinds does not change them.

#include <cstdint>
#include <string>
#include <vector>

#include "arvocab/ar_types.h"
#include "arserver/sqlite_database.h"

namespace arserver {

/// Adds count images "Generated Image 00001" ... in turn of the types png, jpg, gif and bmp,
/// each a small picture of its own. False and a status when the database fails. The caller
/// owns the transaction.
bool GenerateImages(Database& db, std::uint64_t seed, int count, arapi::ARStatusList* status);

/// Adds entries to the regular forms: each form gets 0 to 2 x perForm entries, the first form
/// bigFormEntries instead when that is above 0. Every field that holds values gets a value of
/// its data type, optional fields now and then none, selection fields now and then a number
/// without a label. False and a status when the database fails. The caller owns the
/// transaction.
bool GenerateEntries(Database& db, std::uint64_t seed, const std::vector<std::string>& forms,
                     int perForm, int bigFormEntries, arapi::ARStatusList* status);

}  // namespace arserver
