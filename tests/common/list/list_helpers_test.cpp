#include "common/list/list_helpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/list/list_model.h"

namespace veltrane {
namespace {

ListModel* Fill(ListModel& list, int rows, const std::vector<int>& selected) {
  for (int i = 0; i < rows; ++i) list.AppendRow({'r' + std::to_string(i), "x", "y"});
  for (int row : selected) list.SetSelected(row, true);
  return &list;
}

std::vector<std::string> Column(const ListModel& list, int column) {
  std::vector<std::string> texts;
  for (int row = 0; row < list.RowCount(); ++row) texts.emplace_back(list.CellText(row, column));
  return texts;
}

TEST(ListHelpers, RemoveSelectedRowsSelectsTheRowAtTheLastRemovedPlace) {
  const struct {
    int rows;
    std::vector<int> selected;
    std::vector<std::string> left;
    int selectedAfter;
  } cases[] = {
      {5, {1, 3}, {"r0", "r2", "r4"}, 2},
      {5, {3, 4}, {"r0", "r1", "r2"}, 2},  // selection at the end: the new last row
      {3, {0, 1, 2}, {}, -1},              // everything: empty, nothing selected
      {3, {}, {"r0", "r1", "r2"}, 2},      // nothing selected: the last row
      {0, {}, {}, -1},
  };
  for (const auto& c : cases) {
    ListModel list;
    Fill(list, c.rows, c.selected);
    EXPECT_EQ(RemoveSelectedRows(list), c.selectedAfter);
    EXPECT_EQ(Column(list, 0), c.left);
    EXPECT_EQ(list.SelectedRows(),
              c.selectedAfter < 0 ? std::vector<int>{} : std::vector<int>{c.selectedAfter});
    EXPECT_EQ(list.FocusedRow(), c.selectedAfter);
  }
}

TEST(ListHelpers, SelectAllAndCount) {
  ListModel list;
  Fill(list, 4, {1});
  list.SetChecked(0, true);
  list.SetChecked(3, true);
  EXPECT_EQ(CountRows(list, false), 1);
  EXPECT_EQ(CountRows(list, true), 2);
  EXPECT_EQ(SelectAllRows(list), 4);
  EXPECT_EQ(CountRows(list, false), 4);
}

TEST(ListHelpers, MoveRowsCopiesTheFirstTwoColumnsOnly) {
  ListModel from;
  ListModel to;
  Fill(from, 4, {0, 2});
  to.AppendRow({"r9", "z"});
  MoveRows(from, to, false);
  EXPECT_EQ(Column(from, 0), (std::vector<std::string>{"r1", "r3"}));
  EXPECT_EQ(Column(to, 0), (std::vector<std::string>{"r9", "r0", "r2"}));
  EXPECT_EQ(Column(to, 1), (std::vector<std::string>{"z", "x", "x"}));
  EXPECT_EQ(Column(to, 2), (std::vector<std::string>{"", "", ""}));

  MoveRows(from, to, true);
  EXPECT_EQ(from.RowCount(), 0);
  EXPECT_EQ(Column(to, 0), (std::vector<std::string>{"r9", "r0", "r2", "r1", "r3"}));
}

TEST(ListHelpers, MoveRowsIntoASortedList) {
  ListModel from;
  ListModel to;
  for (const char* name : {"zeta", "Beta"}) from.AppendRow({name, "1", "lost"});
  for (const char* name : {"alpha", "Mu"}) to.AppendRow({name, "2"});
  MoveRows(from, to, true, MovePlace::Sorted);
  EXPECT_EQ(Column(to, 0), (std::vector<std::string>{"alpha", "Beta", "Mu", "zeta"}));
}

// Every letter is 7 pixels wide; margins 10 in cells and 20 in the header.
class FixedMeasurer : public TextMeasurer {
 public:
  int CellWidth(int, std::string_view text) const override {
    return 7 * static_cast<int>(text.size()) + 10;
  }
  int HeaderWidth(int, std::string_view caption) const override {
    return 7 * static_cast<int>(caption.size()) + 20;
  }
};

TEST(ListHelpers, AutoSizeColumnsFitsContentAndCaption) {
  ListModel list;
  list.AddColumn("Name");           // caption 48, cells up to 45
  list.AddColumn("I");              // caption 27, cells 17
  list.AddColumn("Hidden column");  // hidden: keeps showing 0
  list.SetColumnHidden(2, true);
  list.AppendRow({"abcde", "1", "long long long"});
  list.AppendRow({"ab", "2"});
  const FixedMeasurer measure;
  EXPECT_EQ(FitWidth(list, 0, measure), 48);
  AutoSizeColumns(list, 1, measure);
  EXPECT_EQ(list.ShownWidth(1), 27);
  AutoSizeColumns(list, -1, measure);
  EXPECT_EQ(list.ShownWidth(0), 48);       // the first column gets no extra room
  EXPECT_EQ(list.ShownWidth(1), 27 + 30);  // the others 30 pixels more
  EXPECT_EQ(list.ShownWidth(2), 0);
  EXPECT_EQ(list.Column(2).width, 7 * 13 + 20 + 30);  // its caption is the widest
}

// A cell is measured as the list draws it, on one line; a cell of 1,536 characters does not
// push the other columns out of view, while a caption wider than the limit still fits.
TEST(ListHelpers, FittedWidthsMeasureOneLineAndStopAtTheWidest) {
  class RecordingMeasurer : public FixedMeasurer {
   public:
    int CellWidth(int column, std::string_view text) const override {
      texts.emplace_back(text);
      return FixedMeasurer::CellWidth(column, text);
    }
    mutable std::vector<std::string> texts;
  };
  ListModel list;
  list.AddColumn("Query");
  list.AddColumn(std::string(80, 'C'));
  list.AppendRow({"SELECT a\r\nFROM b", "x"});
  list.AppendRow({std::string(1536, 'q'), "y"});
  list.AppendRow({"short"});
  const RecordingMeasurer measure;
  EXPECT_EQ(FitWidth(list, 0, measure), kWidestFittedColumn);
  EXPECT_EQ(FitWidth(list, 1, measure), 7 * 80 + 20);
  EXPECT_NE(std::find(measure.texts.begin(), measure.texts.end(), "SELECT a\u00b6FROM b"),
            measure.texts.end());
  for (const std::string& text : measure.texts) {
    EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos) << text;
  }
  list.DeleteRow(1);
  EXPECT_EQ(FitWidth(list, 0, measure), 7 * 16 + 10);  // "SELECT a", the mark, "FROM b"
}

// A long list is sized by its first rows and its longest texts: a wide cell far down is found,
// and the number of texts measured stays the same however long the list grows.
TEST(ListHelpers, LongListsMeasureTheirFirstRowsAndLongestTexts) {
  class CountingMeasurer : public TextMeasurer {
   public:
    int CellWidth(int, std::string_view text) const override {
      ++cells;
      return 7 * static_cast<int>(text.size());
    }
    int HeaderWidth(int, std::string_view) const override { return 10; }
    mutable int cells = 0;
  };
  for (const int rows : {150, 20000, 100000}) {
    ListModel list;
    list.AddColumn("Name");
    for (int row = 0; row < rows; ++row) list.AppendRow({"row " + std::to_string(row % 1000)});
    list.SetCellText(rows - 3, 0, std::string(60, 'w'));
    const CountingMeasurer measure;
    EXPECT_EQ(FitWidth(list, 0, measure), 7 * 60) << rows;
    const int bound = kFirstMeasuredRows + static_cast<int>(ListModel::kLongestColumnTexts);
    EXPECT_EQ(measure.cells, std::min(rows, bound)) << rows;
    EXPECT_EQ(MeasuredTexts(list, 0).size(), static_cast<std::size_t>(measure.cells));
  }
}

}  // namespace
}  // namespace veltrane
