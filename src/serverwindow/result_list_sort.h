#pragma once
// How a header click sorts a result list: the direction each list remembers, shared by every
// server window for the whole run, and the kind of comparison per list and column.

#include <array>

namespace veltrane {

/// The last header click on one result list.
struct ListSortState {
  int lastColumn = 0;
  bool ascending = true;
};

/// One entry per sortable result list (object types 0 to 14), shared by all server windows.
std::array<ListSortState, 15>& ResultListSortState();

/// A click on column: the same column as last time reverses the direction, another column sorts
/// ascending; the column is remembered. Returns whether to sort ascending.
bool NextSortDirection(ListSortState& state, int column);

/// The comparison of a column: 1 integers, 2 text ignoring case.
int ResultListSortKind(int objectType, int column);

}  // namespace veltrane
