#pragma once
// How the sortable lists of the details pages sort: on a header click, as text without regard
// to case, ascending on a new column and the other way round on the column sorted last.

#include <cstddef>
#include <string>
#include <vector>

namespace veltrane {

/// The last sort of a page class's lists, shared by all its windows: column 0 ascending at first,
/// so the first click on column 0 sorts descending.
struct PageSortState {
  std::size_t column = 0;
  bool ascending = true;
};

/// The direction a click on column gives (true ascending), remembered in state.
bool NextSortDirection(PageSortState& state, std::size_t column);

/// Sorts rows on the column's text without regard to case; equal texts keep their order.
void SortTextRows(std::vector<std::vector<std::string>>& rows, std::size_t column, bool ascending);

}  // namespace veltrane
