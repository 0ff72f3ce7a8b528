/*
 * Fills a ListModel from a TextTable, first in table order and then sorted on the first column,
 * and compares the second column, whose numbers tell which row went where.
 */
#include "details/text_table.h"

#include <gtest/gtest.h>

#include "common/list/list_model.h"

namespace veltrane {
namespace {

std::vector<std::string> Cells(const ListModel& list, int column) {
  std::vector<std::string> cells;
  for (int row = 0; row < list.RowCount(); ++row) cells.emplace_back(list.CellText(row, column));
  return cells;
}

TEST(TextTable, FilledInOrderOrSortedOnTheFirstColumn) {
  const TextTable table{{"Label", "Name"},
                        {{"b", "1"}, {"", "2"}, {"A", "3"}, {"", "4"}, {"a", "5"}}};
  ListModel list;
  FillListModel(list, table);
  EXPECT_EQ(Cells(list, 1), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
  // The list is already filled; this second fill replaces its columns and rows. Empty labels sort
  // first, then A and a, then b.
  FillListModelSorted(list, table);
  EXPECT_EQ(list.ColumnCount(), 2);
  // Case is ignored and rows of equal text keep the table's order.
  EXPECT_EQ(Cells(list, 1), (std::vector<std::string>{"2", "4", "3", "5", "1"}));
}

}  // namespace
}  // namespace veltrane
