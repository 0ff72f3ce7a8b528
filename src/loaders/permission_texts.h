#pragma once
// The permission texts of one search's objects: most objects share a few permission lists, so
// each distinct list becomes its text once, against the group list read once for the search,
// and every object keeps only the number of its text. The forms, fields and containers lists
// show them.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "arvocab/ar_types.h"
#include "loaders/group_list_cache.h"
#include "loaders/loader_skeleton.h"
#include "loaders/sorted_numbers.h"

namespace veltrane {

class PermissionTexts {
 public:
  /// The texts as GroupPermissionsText writes them with whenOne and otherwise.
  PermissionTexts(const LoaderTarget& target, std::string_view whenOne, std::string_view otherwise);

  /// The number of the list's text; the text is made the first time its list comes.
  std::uint32_t Number(const arapi::ARPermissionList& permissions);
  /// The text of a number Number gave.
  const std::string& Text(std::uint32_t number) const { return m_texts[number]; }

 private:
  std::uint32_t NumberOf(const arapi::ARPermissionList& permissions);

  GroupListCache m_groups;
  std::string_view m_whenOne;
  std::string_view m_otherwise;
  std::map<std::vector<std::int64_t>, std::uint32_t> m_numbers;  // by the list's entries
  std::vector<std::string> m_texts;
  // The list asked for last and its number: objects that follow each other mostly share theirs.
  arapi::ARPermissionList m_last;
  std::uint32_t m_lastNumber = 0;
  bool m_anyLast = false;
};

/// The permission text numbers of objects by name, found in any order (Find takes a
/// std::string_view).
using NamedPermissions = SortedNumbers<std::string>;

/// The permission text numbers of a block's rows, by the row's place in the result: a get call
/// answers the names of a block in the order asked, and the rows are completed in that order.
class BlockPermissions {
 public:
  void Clear() {
    m_numbers.clear();
    m_next = 0;
  }
  void Reserve(std::size_t rows) { m_numbers.reserve(rows); }
  /// Adds the number of a row after those added before it.
  void Add(int row, std::uint32_t number) { m_numbers.emplace_back(row, number); }
  /// The row's number; none for a row that has none. The rows are asked for in their order.
  std::optional<std::uint32_t> Find(int row);

 private:
  std::vector<std::pair<int, std::uint32_t>> m_numbers;
  std::size_t m_next = 0;  // the first not asked for yet
};

}  // namespace veltrane
