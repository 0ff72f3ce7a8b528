/*
 * Chooses how a clicked column of a result list is compared and keeps the lists' sort states in
 * one table for the whole process. The header text decides first; the object type and column
 * number count only when the header is not a time column.
 */
#include "serverwindow/result_list_sort.h"

#include "serverwindow/object_types.h"
#include "serverwindow/result_columns.h"

namespace veltrane {

ByType<SortState, kResultListCount - 1>& ResultListSortState() {
  static ByType<SortState, kResultListCount - 1> states;
  return states;
}

int ResultListSortKind(ObjectType objectType, int column) {
  constexpr int kInteger = kSortInteger, kText = kSortText;
  const std::vector<std::string>& headers = ResultListHeaders(objectType);
  // The range test runs before the index, so a column of -1 or one past the headers skips the time
  // check and takes its answer from the switch.
  if (column >= 0 && static_cast<std::size_t>(column) < headers.size() &&
      IsTimeColumn(headers[static_cast<std::size_t>(column)])) {
    return kSortDateTime;
  }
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
