#pragma once
// How a header click sorts a result list: the direction each list remembers, shared by every
// server window for the whole run, and the kind of comparison per list and column.

#include <array>

#include "common/list/list_sorting.h"
#include "common/object_type.h"

namespace veltrane {

/// One entry per sortable result list (object types 0 to 14), shared by all server windows.
ByType<SortState, kResultListCount - 1>& ResultListSortState();

/// The comparison of a column (SortKind): times for the Modified columns, integers for the
/// number columns, else text.
int ResultListSortKind(ObjectType objectType, int column);

}  // namespace veltrane
