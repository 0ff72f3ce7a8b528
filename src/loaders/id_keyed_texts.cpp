/*
 * Keeps texts in one list sorted by a 64-bit key made of id and number. The order of calls is Add,
 * then Index, then Find, since Find relies on the sorted list and its table of ids.
 */
#include "loaders/id_keyed_texts.h"

#include <algorithm>

namespace veltrane {

std::uint64_t IdKeyedTexts::KeyOf(int id, std::uint32_t number) {
  // Id -1 gives the upper half 0x7fffffff and id 1 gives 0x80000001, so negative ids sort first.
  return static_cast<std::uint64_t>(static_cast<std::uint32_t>(id) ^ 0x80000000u) << 32 | number;
}

int IdKeyedTexts::IdOf(std::uint64_t key) {
  return static_cast<int>(static_cast<std::uint32_t>(key >> 32) ^ 0x80000000u);
}

void IdKeyedTexts::Add(int id, std::uint32_t number, std::string text) {
  m_entries.push_back({KeyOf(id, number), std::move(text)});
}

// The server mostly answers in key order already.
void IdKeyedTexts::Index() {
  const auto byKey = [](const Entry& a, const Entry& b) { return a.key < b.key; };
  if (!std::is_sorted(m_entries.begin(), m_entries.end(), byKey)) {
    // Stable, so that of two equal keys the one added first stays in front and Find returns it.
    std::stable_sort(m_entries.begin(), m_entries.end(), byKey);
  }
  m_at.Build(m_entries.size(), [&](std::size_t i) { return IdOf(m_entries[i].key); });
}

const std::string* IdKeyedTexts::Find(int id, std::uint32_t number) const {
  const std::optional<std::size_t> first = m_at.First(id);
  if (!first) return nullptr;
  const std::uint64_t key = KeyOf(id, number);
  // Entries of one id stand together, so the scan ends at the first other id.
  for (std::size_t at = *first; at < m_entries.size() && IdOf(m_entries[at].key) == id; ++at) {
    if (m_entries[at].key == key) return &m_entries[at].text;
  }
  return nullptr;
}

}  // namespace veltrane
