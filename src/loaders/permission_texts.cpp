#include "loaders/permission_texts.h"

#include <algorithm>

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
    key.push_back(static_cast<std::int64_t>(entry.groupId) << 32 | entry.permissions);
  }
  const auto [found, added] =
      m_numbers.try_emplace(std::move(key), static_cast<std::uint32_t>(m_texts.size()));
  if (added) {
    m_texts.push_back(GroupPermissionsText(permissions, m_groups.Groups(), m_whenOne, m_otherwise));
  }
  return found->second;
}

void NamedPermissions::Clear() {
  m_entries.clear();
  m_next = 0;
}

void NamedPermissions::Add(std::string name, std::uint32_t number) {
  m_entries.emplace_back(std::move(name), number);
}

// The server gives its lists by name already; a repeated name keeps its first number.
void NamedPermissions::Index() {
  if (!std::is_sorted(m_entries.begin(), m_entries.end())) {
    std::stable_sort(m_entries.begin(), m_entries.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
  }
}

// Rows that come by name find their name next to the one before.
std::optional<std::uint32_t> NamedPermissions::Find(std::string_view name) {
  if (m_next >= m_entries.size() || m_entries[m_next].first != name) {
    const auto found = std::lower_bound(
        m_entries.begin(), m_entries.end(), name,
        [](const auto& entry, std::string_view wanted) { return entry.first < wanted; });
    if (found == m_entries.end() || found->first != name) return std::nullopt;
    m_next = static_cast<std::size_t>(found - m_entries.begin());
  }
  return m_entries[m_next++].second;
}

}  // namespace veltrane
