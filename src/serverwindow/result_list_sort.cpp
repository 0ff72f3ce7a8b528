#include "serverwindow/result_list_sort.h"

#include "serverwindow/object_types.h"

namespace veltrane {

ByType<SortState, kResultListCount - 1>& ResultListSortState() {
  static ByType<SortState, kResultListCount - 1> states;
  return states;
}

int ResultListSortKind(ObjectType objectType, int column) {
  constexpr int kInteger = kSortInteger, kText = kSortText;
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
