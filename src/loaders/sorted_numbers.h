#pragma once
// Numbers kept under keys for the rows of a search to find: added in any order, sorted once,
// then found mostly in the order they were added, so the entry after the one found before is
// tried first.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace veltrane {

template <typename Key>
class SortedNumbers {
 public:
  void Clear() {
    m_entries.clear();
    m_next = 0;
  }
  void Reserve(std::size_t entries) { m_entries.reserve(entries); }
  /// Keeps the number under the key, in any order.
  void Add(Key key, std::uint32_t number) { m_entries.emplace_back(std::move(key), number); }
  /// Makes the numbers added so far findable; call it after the last Add. Of a key added more
  /// than once, the first number is found.
  void Index() {
    const auto byKey = [](const Entry& a, const Entry& b) { return a.first < b.first; };
    // The server mostly gives them in key order already.
    if (!std::is_sorted(m_entries.begin(), m_entries.end(), byKey)) {
      std::stable_sort(m_entries.begin(), m_entries.end(), byKey);
    }
    m_next = 0;
  }
  /// The number under the key; none when there is none. Wanted compares with Key.
  template <typename Wanted>
  std::optional<std::uint32_t> Find(const Wanted& key) {
    if (m_next >= m_entries.size() || m_entries[m_next].first != key) {
      const auto found = std::lower_bound(
          m_entries.begin(), m_entries.end(), key,
          [](const Entry& entry, const Wanted& wanted) { return entry.first < wanted; });
      if (found == m_entries.end() || found->first != key) return std::nullopt;
      m_next = static_cast<std::size_t>(found - m_entries.begin());
    }
    return m_entries[m_next++].second;
  }

 private:
  using Entry = std::pair<Key, std::uint32_t>;
  std::vector<Entry> m_entries;  // by key once indexed
  std::size_t m_next = 0;        // where the key after the last one found stands
};

}  // namespace veltrane
