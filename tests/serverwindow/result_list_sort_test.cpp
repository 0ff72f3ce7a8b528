/*
 * Pins how a click on a column header sorts a result list and which kind of comparison each column
 * gets. The kinds are checked by type and column number for chosen columns, then by walking the
 * headers of every object type.
 */
#include "serverwindow/result_list_sort.h"

#include <gtest/gtest.h>

#include "serverwindow/result_columns.h"

namespace veltrane {
namespace {

TEST(ResultListSort, FirstClickOnColumnZeroSortsDescending) {
  for (SortState& state : ResultListSortState()) {
    EXPECT_EQ(state.column, 0);
    EXPECT_TRUE(state.ascending);
  }
  SortState state = ResultListSortState()[ObjectType::Forms];
  // Column 0 is already the ascending sort column, so this click counts as a repeat and turns the
  // order round; false means descending.
  EXPECT_FALSE(state.Click(0));
}

TEST(ResultListSort, KindsPerListAndColumn) {
  struct Case {
    int type, column, kind;
  };
  const Case cases[] = {{0, 1, 1},  {0, 5, 1}, {0, 6, 1}, {0, 2, 2},  {1, 1, 1},
                        {2, 1, 1},  {3, 1, 1}, {3, 2, 2}, {10, 1, 1}, {12, 3, 1},
                        {12, 1, 2}, {9, 1, 2}, {14, 0, 2}};
  for (const Case& c : cases)
    EXPECT_EQ(ResultListSortKind(*ObjectTypeAt(c.type), c.column), c.kind) << c.type;
}

// Every Modified column of every result list sorts by its time, the others as before.
TEST(ResultListSort, EveryTimeColumnSortsByItsTime) {
  int timeColumns = 0;
  for (ObjectType type : kObjectTypes) {
    const std::vector<std::string>& headers = ResultListHeaders(type);
    for (int column = 0; column < static_cast<int>(headers.size()); ++column) {
      const bool time = headers[static_cast<std::size_t>(column)] == "Modified";
      timeColumns += time ? 1 : 0;
      EXPECT_EQ(ResultListSortKind(type, column) == kSortDateTime, time)
          << TypeNumber(type) << " " << headers[static_cast<std::size_t>(column)];
    }
  }
  // The total keeps the walk from passing idly: if no heading read Modified and no column sorted
  // by time, every comparison above would still agree.
  EXPECT_EQ(timeColumns, 12);  // forms to images
}

}  // namespace
}  // namespace veltrane
