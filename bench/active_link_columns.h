#pragma once
// The columns of the active link list that need a further statement or call per row (Run If,
// actions, permissions, ...): switched off, a search costs little more than its main statement.

#include <array>

#include "loaders/loader_skeleton.h"

namespace bench {

/// The column ids of the active link list that cost more than the main statement.
inline constexpr std::array<int, 8> kCostlyActiveLinkColumns = {3, 6, 7, 8, 9, 10, 11, 12};

/// Every column, or only those that need no further statement or call.
inline veltrane::ShownColumns ActiveLinkColumns(bool costly) {
  veltrane::ShownColumns columns;
  if (costly) return columns;
  for (int column : kCostlyActiveLinkColumns) columns.Hide(column);
  return columns;
}

}  // namespace bench
