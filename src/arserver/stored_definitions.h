#pragma once
// The table of one kind's stored definitions (sv_form, sv_actlink, ...): a name, the id the AR
// tables use for it, and the encoded definition. Storing a name again keeps its id.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "arserver/definition_codec.h"
#include "arserver/sqlite_database.h"

namespace arserver {

class StoredDefinitions {
 public:
  /// table: the table's name; idColumn: the name of its id column (trusted texts of ours).
  /// New names get the next id after the largest, firstId for the first of all.
  StoredDefinitions(Database& db, const std::string& table, const std::string& idColumn,
                    std::int64_t firstId = 1);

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

/// Calls take with the encoded definition of each one of a kind's table, by name, one at a time
/// (the bytes are the reader's, valid during the call): a read of every definition holds one
/// record at once.
void ForEachDefinitionBlob(Database& db, const std::string& table,
                           const std::function<void(std::span<const std::uint8_t>)>& take);

/// Decodes what ReadDefinitionBlobs returned; a damaged record counts as missing.
template <typename T, typename Decode>
std::vector<std::optional<T>> DecodeDefinitionBlobs(std::vector<std::optional<Blob>> blobs,
                                                    Decode&& decode) {
  std::vector<std::optional<T>> result(blobs.size());
  for (std::size_t i = 0; i < blobs.size(); ++i) {
    if (blobs[i]) result[i] = decode(*blobs[i]);
  }
  return result;
}

}  // namespace arserver
