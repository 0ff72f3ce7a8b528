#include "serverwindow/result_list_sort.h"

#include "serverwindow/object_types.h"

namespace veltrane {

std::array<ListSortState, 15>& ResultListSortState() {
  static std::array<ListSortState, 15> states{};
  return states;
}

bool NextSortDirection(ListSortState& state, int column) {
  state.ascending = column == state.lastColumn ? !state.ascending : true;
  state.lastColumn = column;
  return state.ascending;
}

int ResultListSortKind(int objectType, int column) {
  constexpr int kInteger = 1, kText = 2;
  switch (objectType) {
    case ObjectType::Forms:
      return column == 1 || column == 5 || column == 6 ? kInteger : kText;
    case ObjectType::ActiveLinks:
    case ObjectType::Filters:
    case ObjectType::Escalations:
    case ObjectType::Fields:
      return column == 1 ? kInteger : kText;
    case ObjectType::Messages:
      return column == 3 ? kInteger : kText;
    default:
      return kText;
  }
}

}  // namespace veltrane
