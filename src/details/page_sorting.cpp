/*
 * Sorts rows by the text of one column, while NextSortDirection turns a click into the direction
 * and remembers it in the caller's state.
 */
#include "details/page_sorting.h"

#include <algorithm>
#include <cctype>

namespace veltrane {
namespace {

int CompareNoCase(const std::string& a, const std::string& b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    // The cast matters: std::tolower is undefined for negative values other than EOF, which a
    // signed char can give.
    const int x = std::tolower(static_cast<unsigned char>(a[i]));
    const int y = std::tolower(static_cast<unsigned char>(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

const std::string& Cell(const std::vector<std::string>& row, std::size_t column) {
  // Static, because a reference to it leaves the function.
  static const std::string empty;
  return column < row.size() ? row[column] : empty;
}

}  // namespace

bool NextSortDirection(PageSortState& state, std::size_t column) {
  state.ascending = column == state.column ? !state.ascending : true;
  state.column = column;
  return state.ascending;
}

void SortTextRows(std::vector<std::vector<std::string>>& rows, std::size_t column, bool ascending) {
  std::stable_sort(rows.begin(), rows.end(), [&](const auto& a, const auto& b) {
    const int order = CompareNoCase(Cell(a, column), Cell(b, column));
    // Both directions compare strictly, as std::stable_sort requires; a >= here would break that.
    return ascending ? order < 0 : order > 0;
  });
}

}  // namespace veltrane
