#pragma once
// The longest texts of one list column, kept as rows come in, so that sizing the column to its
// content reads a bounded number of texts instead of every row of a long list.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace veltrane {

class LongestTexts {
 public:
  /// Keeps up to bound texts.
  explicit LongestTexts(std::size_t bound) : m_bound(bound) {}

  /// Keeps a copy of text when it is longer (in bytes) than the shortest one kept, or while
  /// fewer than the bound are kept. Offered for every cell of a long list, it turns most texts
  /// away at once.
  void Offer(std::string_view text) {
    if (m_texts.size() < m_bound || text.size() > m_shortest) Keep(text);
  }
  /// Whether a text of this length may be among those kept (so that removing it from the list
  /// leaves them out of date).
  bool MayKeep(std::size_t length) const;
  /// The texts kept, in no particular order.
  const std::vector<std::string>& Texts() const { return m_texts; }
  void Clear() {
    m_texts.clear();
    m_shortest = 0;
  }

 private:
  void Keep(std::string_view text);

  std::size_t m_bound;
  std::vector<std::string> m_texts;  // a heap whose front is the shortest
  std::size_t m_shortest = 0;        // the length of the front, once the bound is reached
};

}  // namespace veltrane
