#pragma once
// The longest texts of one list column, so that sizing the column to its content measures a
// bounded number of texts instead of every row of a long list.

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <vector>

namespace veltrane {

class LongestTexts {
 public:
  /// Keeps up to bound texts.
  explicit LongestTexts(std::size_t bound) : m_bound(bound) {}

  /// Keeps text when it is longer (in bytes) than the shortest one kept, or while fewer than
  /// the bound are kept. Offered for every cell of a long list, it turns most texts away at
  /// once. The text is not copied: it is the caller's to keep unchanged until the next Clear.
  void Offer(std::string_view text) {
    if (m_texts.size() < m_bound) {
      m_texts.push_back(text);
      std::push_heap(m_texts.begin(), m_texts.end(), Longer);
    } else if (m_bound > 0 && text.size() > m_texts.front().size()) {
      std::pop_heap(m_texts.begin(), m_texts.end(), Longer);
      m_texts.back() = text;
      std::push_heap(m_texts.begin(), m_texts.end(), Longer);
    }
  }
  /// The texts kept, in no particular order.
  const std::vector<std::string_view>& Texts() const { return m_texts; }
  void Clear() { m_texts.clear(); }

 private:
  static bool Longer(std::string_view a, std::string_view b) { return a.size() > b.size(); }

  std::size_t m_bound;
  std::vector<std::string_view> m_texts;  // a heap whose front is the shortest
};

}  // namespace veltrane
