#include "serverwindow/result_list_sort.h"

#include <gtest/gtest.h>

namespace veltrane {
namespace {

TEST(ResultListSort, FirstClickOnColumnZeroSortsDescending) {
  for (SortState& state : ResultListSortState()) {
    EXPECT_EQ(state.column, 0);
    EXPECT_TRUE(state.ascending);
  }
  SortState state = ResultListSortState()[ObjectType::Forms];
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

}  // namespace
}  // namespace veltrane
