/*
 * Matches case-folded prefixes against row texts, going round the list once from a start row that
 * depends on what was typed before.
 */
#include "common/list/type_ahead.h"

#include <algorithm>

#include "common/texts/text_compare.h"

namespace veltrane {
namespace {

bool StartsWith(const std::u32string& text, const std::u32string& prefix) {
  return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin());
}

// The first row from start on, round to the top, that starts with prefix; -1 when none.
int FindFrom(int start, int rows, const std::u32string& prefix, const TypeAhead::RowText& text) {
  for (int i = 0; i < rows; ++i) {
    const int row = (start + i) % rows;
    if (StartsWith(FoldedText(text(row)), prefix)) return row;
  }
  return -1;
}

bool OneLetterRepeated(const std::u32string& prefix) {
  return prefix.size() > 1 && std::all_of(prefix.begin(), prefix.end(),
                                          [&](char32_t letter) { return letter == prefix[0]; });
}

}  // namespace

int TypeAhead::Type(std::string_view letter, int current, int rows, const RowText& text) {
  const std::u32string typed = FoldedText(letter);
  if (rows <= 0 || typed.empty()) return -1;
  m_prefix += typed;
  current = std::clamp(current, -1, rows - 1);
  // Without a current row (-1) this is row 0, as it is after the last row.
  const int after = (current + 1) % rows;
  if (m_prefix == typed) return FindFrom(after, rows, m_prefix, text);
  // A longer prefix may still fit the current row, so the search begins there and not after it.
  const int found = FindFrom(std::max(current, 0), rows, m_prefix, text);
  // If "ss" starts no row, "s" alone is searched for from the next row, while m_prefix stays "ss".
  if (found >= 0 || !OneLetterRepeated(m_prefix)) return found;
  return FindFrom(after, rows, typed, text);
}

}  // namespace veltrane
