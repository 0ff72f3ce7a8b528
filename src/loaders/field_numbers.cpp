#include "loaders/field_numbers.h"

#include <algorithm>

namespace veltrane {

void FieldNumbers::Clear() {
  m_entries.clear();
  m_next = 0;
}

// Both ids are the server's 32-bit numbers; the sign of each is flipped so that keys sort as
// the ids do.
std::uint64_t FieldNumbers::KeyOf(std::int64_t schemaId, std::int64_t fieldId) {
  const auto high = static_cast<std::uint32_t>(static_cast<std::int32_t>(schemaId)) ^ 0x80000000u;
  const auto low = static_cast<std::uint32_t>(static_cast<std::int32_t>(fieldId)) ^ 0x80000000u;
  return static_cast<std::uint64_t>(high) << 32 | low;
}

void FieldNumbers::Add(std::int64_t schemaId, std::int64_t fieldId, std::uint32_t number) {
  m_entries.emplace_back(KeyOf(schemaId, fieldId), number);
}

// The server reads them in the order of the ids already.
void FieldNumbers::Index() {
  const auto byKey = [](const auto& a, const auto& b) { return a.first < b.first; };
  if (!std::is_sorted(m_entries.begin(), m_entries.end(), byKey)) {
    std::stable_sort(m_entries.begin(), m_entries.end(), byKey);
  }
  m_next = 0;
}

std::optional<std::uint32_t> FieldNumbers::Find(std::int64_t schemaId, std::int64_t fieldId) {
  const std::uint64_t key = KeyOf(schemaId, fieldId);
  if (m_next >= m_entries.size() || m_entries[m_next].first != key) {
    const auto found = std::lower_bound(
        m_entries.begin(), m_entries.end(), key,
        [](const auto& entry, std::uint64_t wanted) { return entry.first < wanted; });
    if (found == m_entries.end() || found->first != key) return std::nullopt;
    m_next = static_cast<std::size_t>(found - m_entries.begin());
  }
  return m_entries[m_next++].second;
}

}  // namespace veltrane
