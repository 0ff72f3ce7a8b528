#pragma once
// The table of one kind's stored definitions (sv_form, sv_actlink, ...): a name, the id the AR
// tables use for it, and the encoded definition. Storing a name again keeps its id.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "arserver/definition_codec.h"
#include "arserver/sqlite_database.h"

namespace arserver {

class StoredDefinitions {
 public:
  /// table: the table's name; idColumn: the name of its id column (trusted texts of ours).
  StoredDefinitions(Database& db, const std::string& table, const std::string& idColumn);

  /// Stores the definition under name (replacing the one there); its id, or none when the
  /// database failed.
  std::optional<std::int64_t> Put(const std::string& name, const Blob& definition);

 private:
  Database& m_db;
  Statement m_find, m_insert, m_update;
};

/// The encoded definitions of a kind's table for these names, in the order asked for (none
/// where a name is missing), in one query; every one by name when names is empty.
std::vector<std::optional<Blob>> ReadDefinitionBlobs(Database& db, const std::string& table,
                                                     const std::vector<std::string>& names);

}  // namespace arserver
