/*
 * Numbers the distinct permission lists of a search and finds those numbers again by row.
 * PermissionTexts compares a list with the last one, then looks in its map, and makes a text only
 * for a list not met before.
 */
#include "loaders/permission_texts.h"

namespace veltrane {

PermissionTexts::PermissionTexts(const LoaderTarget& target, std::string_view whenOne,
                                 std::string_view otherwise)
    : m_groups(target), m_whenOne(whenOne), m_otherwise(otherwise) {}

std::uint32_t PermissionTexts::Number(const arapi::ARPermissionList& permissions) {
  if (m_anyLast && permissions == m_last) return m_lastNumber;
  m_last = permissions;
  m_anyLast = true;
  m_lastNumber = NumberOf(permissions);
  return m_lastNumber;
}

std::uint32_t PermissionTexts::NumberOf(const arapi::ARPermissionList& permissions) {
  std::vector<std::int64_t> key;
  key.reserve(permissions.permissionList.size());
  for (const arapi::ARPermissionStruct& entry : permissions.permissionList) {
    // The group id takes the upper half and the permission the lower: group 3 with permission 2
    // gives 3 * 2^32 + 2.
    key.push_back(static_cast<std::int64_t>(entry.groupId) << 32 | entry.permissions);
  }
  // The number is the size of m_texts before the new text is added, hence that text's index.
  const auto [found, added] =
      m_numbers.try_emplace(std::move(key), static_cast<std::uint32_t>(m_texts.size()));
  if (added) {
    m_texts.push_back(GroupPermissionsText(permissions, m_groups.Groups(), m_whenOne, m_otherwise));
  }
  return found->second;
}

// m_next only moves forward: with rows 2 and 5 kept, Find(3) passes 2, gives none and leaves 5 for
// later.
std::optional<std::uint32_t> BlockPermissions::Find(int row) {
  while (m_next < m_numbers.size() && m_numbers[m_next].first < row) ++m_next;
  if (m_next < m_numbers.size() && m_numbers[m_next].first == row) return m_numbers[m_next].second;
  return std::nullopt;
}

}  // namespace veltrane
