#include "loaders/id_positions.h"

namespace veltrane {

// A table over the range costs four bytes an id: it is taken while the range is at most a few
// times the entries.
void IdPositions::Start(std::int64_t low, std::int64_t high, std::size_t count) {
  m_first.clear();
  m_sparse.clear();
  m_low = low;
  const std::int64_t range = high >= low ? high - low + 1 : 0;
  m_dense = range <= static_cast<std::int64_t>(4 * count + 1024);
  if (m_dense) {
    m_first.assign(static_cast<std::size_t>(range), kNone);
  } else {
    m_sparse.reserve(count);
  }
}

void IdPositions::Place(int id, std::size_t position) {
  const auto at = static_cast<std::uint32_t>(position);
  if (m_dense) {
    std::uint32_t& first = m_first[static_cast<std::size_t>(id - m_low)];
    if (first == kNone) first = at;
  } else {
    m_sparse.emplace(id, at);
  }
}

std::optional<std::size_t> IdPositions::First(int id) const {
  if (!m_dense) {
    const auto found = m_sparse.find(id);
    if (found == m_sparse.end()) return std::nullopt;
    return found->second;
  }
  const std::int64_t offset = id - m_low;
  if (offset < 0 || offset >= static_cast<std::int64_t>(m_first.size())) return std::nullopt;
  const std::uint32_t first = m_first[static_cast<std::size_t>(offset)];
  if (first == kNone) return std::nullopt;
  return first;
}

}  // namespace veltrane
