#pragma once
// How a header click sorts a result list: the direction each list remembers, shared by every
// server window for the whole run, and the kind of comparison per list and column.

#include <array>

#include "common/list_sorting.h"

namespace veltrane {

/// One entry per sortable result list (object types 0 to 14), shared by all server windows.
std::array<SortState, 15>& ResultListSortState();

/// The comparison of a column (SortKind): integers for the number columns, else text.
int ResultListSortKind(int objectType, int column);

}  // namespace veltrane
