#pragma once
// What the row completions of the loaders share for their look-ups: the first cell of a
// statement, the ids of a block of rows for an IN list, and texts computed once per search.

#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "arvocab/ar_types.h"
#include "loaders/loader_skeleton.h"

namespace veltrane {

/// The first cell of a look-up statement's first row, run without the "Status List" dialog; no
/// value when it found no row or failed.
std::optional<std::string> FirstCell(const std::string& sql, arapi::ARControlStruct control,
                                     arapi::ARStatusList status);

/// A number cell of a look-up's rows (see GetSQLInt), read as the cell holds it when it holds an
/// integer, as ids and numbers do: the whole-server look-ups read hundreds of thousands.
int IntCell(const arapi::ARSqlRows& rows, int row, int column);

/// The texts of a column of the rows joined by ", " (empty cells left out), for an IN list of
/// the server's own decimal ids.
std::string IdList(const std::vector<SqlRow>& rows, int column);

/// The rows of a look-up statement of two columns as a map from the first cell to the second
/// (the first row of a key wins), run without the "Status List" dialog and counted as a
/// statement of the target; empty when it found nothing or failed.
std::unordered_map<std::string, std::string> CellPairs(const LoaderTarget& target,
                                                       const std::string& sql);

/// The text kept under key, computed the first time it is asked for.
template <typename Key, typename Compute>
const std::string& Remembered(std::unordered_map<Key, std::string>& kept,
                              const std::type_identity_t<Key>& key, Compute compute) {
  auto found = kept.find(key);
  if (found == kept.end()) found = kept.emplace(key, compute()).first;
  return found->second;
}

}  // namespace veltrane
