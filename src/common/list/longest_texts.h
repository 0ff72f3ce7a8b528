#pragma once
// The longest texts of one list column, kept as rows come in, so that sizing the column to its
// content reads a bounded number of texts instead of every row of a long list. The texts are
// kept as views of the list's own cells, which outlive them: the list forgets them (and reads
// them again from its rows) before it lets go of the cells they show.

#include <cstddef>
#include <string_view>
#include <vector>

namespace veltrane {

class LongestTexts {
 public:
  /// Keeps up to bound texts.
  explicit LongestTexts(std::size_t bound) : m_bound(bound) {}

  /// Keeps a view of text when it is longer (in bytes) than the shortest one kept, or while
  /// fewer than the bound are kept; the text must stay where it is while it is kept.
  void Offer(std::string_view text);
  /// Whether a text of this length may be among those kept (so that removing it from the list
  /// leaves them out of date).
  bool MayKeep(std::size_t length) const;
  /// The texts kept, in no particular order.
  const std::vector<std::string_view>& Texts() const { return m_texts; }
  void Clear() { m_texts.clear(); }

 private:
  std::size_t m_bound;
  std::vector<std::string_view> m_texts;  // a heap whose front is the shortest
};

}  // namespace veltrane
