/*
 * Checks the click order of column sorting and the text comparison behind it: a second click on a
 * column turns the direction, a click on another column starts ascending, and column 0 of a fresh
 * state behaves as if already sorted ascending.
 */
#include "details/page_sorting.h"

#include <gtest/gtest.h>

namespace veltrane {
namespace {

TEST(PageSorting, FirstClickOnColumnZeroSortsDescendingOtherColumnsAscending) {
  PageSortState fresh;
  EXPECT_FALSE(NextSortDirection(fresh, 0));
  EXPECT_TRUE(NextSortDirection(fresh, 0));

  PageSortState state;
  EXPECT_TRUE(NextSortDirection(state, 1));   // "ID" first: ascending
  EXPECT_FALSE(NextSortDirection(state, 1));  // again: descending
  EXPECT_TRUE(NextSortDirection(state, 2));
  EXPECT_TRUE(NextSortDirection(state, 0));
}

TEST(PageSorting, TextWithoutCaseAndStable) {
  std::vector<std::vector<std::string>> rows = {
      {"beta", "2"}, {"Alpha", "1"}, {"alpha", "3"}, {"Gamma", "10"}};
  // Alpha and alpha compare equal, so they keep the order they were given in.
  SortTextRows(rows, 0, true);
  EXPECT_EQ(rows, (std::vector<std::vector<std::string>>{
                      {"Alpha", "1"}, {"alpha", "3"}, {"beta", "2"}, {"Gamma", "10"}}));
  SortTextRows(rows, 1, false);  // as text: "3" > "2" > "10" > "1"
  EXPECT_EQ(rows[0][1], "3");
  EXPECT_EQ(rows[3][1], "1");
}

}  // namespace
}  // namespace veltrane
