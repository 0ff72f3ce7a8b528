/*
 * Carries out list operations on top of ListModel: selecting, counting, removing and moving rows,
 * and fitting column widths to their texts. Row operations collect the row indexes first and
 * delete only at the end, since deleting shifts later rows. Width fitting goes from a sample of a
 * column's texts through the caller's TextMeasurer to a pixel width.
 */
#include "common/list/list_helpers.h"

#include <algorithm>
#include <string>
#include <vector>

#include "common/list/list_model.h"
#include "common/list/shown_cell_text.h"

namespace veltrane {

int SelectAllRows(ListModel& list) {
  list.SetAllSelected(true);
  return list.RowCount();
}

int CountRows(const ListModel& list, bool ticked) {
  return ticked ? list.CheckedCount() : list.SelectedCount();
}

int RemoveSelectedRows(ListModel& list) {
  const std::vector<int> selected = list.SelectedRows();
  // Deleting shifts each later row up by one, so the last removed row's place is its index
  // less the rows removed before it.
  int last =
      selected.empty() ? list.RowCount() : selected.back() - static_cast<int>(selected.size() - 1);
  ListModel::Batch batch(list);
  list.DeleteRows(selected);
  // With rows 2, 4 and 5 of 8 removed, last is 5 - 2 = 3, the place of the former row 6. If the
  // removed rows reached the end, or nothing was selected, the last row is taken; an empty list
  // gives -1.
  if (last >= list.RowCount()) last = list.RowCount() - 1;
  list.SetAllSelected(false);
  list.SetSelected(last, true);
  list.SetFocusedRow(last);
  return last;
}

void MoveRows(ListModel& from, ListModel& to, bool all, MovePlace place) {
  std::vector<int> rows;
  if (all) {
    rows.resize(static_cast<std::size_t>(from.RowCount()));
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i] = static_cast<int>(i);
  } else {
    rows = from.SelectedRows();
  }
  ListModel::Batch fromBatch(from);
  ListModel::Batch toBatch(to);
  for (int row : rows) {
    // Only the first two columns move along. Their texts are copied into strings of their own
    // because the source rows are deleted below.
    std::vector<std::string> cells{std::string(from.CellText(row, 0)),
                                   std::string(from.CellText(row, 1))};
    if (place == MovePlace::Sorted) {
      to.InsertSorted(std::move(cells));
    } else {
      to.AppendRow(std::move(cells));
    }
  }
  if (all) {
    from.DeleteAllRows();
  } else {
    from.DeleteRows(rows);
  }
}

std::vector<std::string_view> MeasuredTexts(const ListModel& list, int column) {
  std::vector<std::string_view> texts;
  if (column < 0 || column >= list.ColumnCount()) return texts;
  const int rows = list.RowCount();
  // A list this short is measured whole, since the sample would hold as many texts. A longer one
  // gives its first rows plus the column's longest texts; a text found in both does no harm, as
  // only the greatest width counts.
  const int first = rows <= kFirstMeasuredRows + static_cast<int>(ListModel::kLongestColumnTexts)
                        ? rows
                        : kFirstMeasuredRows;
  for (int row = 0; row < first; ++row) texts.push_back(list.CellText(row, column));
  if (first < rows) {
    const std::vector<std::string_view>& longest = list.LongestCellTexts(column);
    texts.insert(texts.end(), longest.begin(), longest.end());
  }
  return texts;
}

namespace {

int WidthOf(const ListModel& list, int column, const TextMeasurer& measure) {
  const int header = measure.HeaderWidth(column, list.Column(column).caption);
  int cells = 0;
  for (const std::string_view text : MeasuredTexts(list, column)) {
    const int width = HasLineBreak(text) ? measure.CellWidth(column, OneLineCellText(text))
                                         : measure.CellWidth(column, text);
    cells = std::max(cells, width);
  }
  // The cap applies to the cells alone, so a caption is never cut: with a cap of 400, cells of 900
  // and a header of 60 give 400, but a header of 500 gives 500.
  return std::max(header, std::min(cells, measure.WidestFit()));
}

}  // namespace

std::vector<int> FitWidths(const ListModel& list, const TextMeasurer& measure) {
  std::vector<int> widths;
  for (int c = 0; c < list.ColumnCount(); ++c) widths.push_back(WidthOf(list, c, measure));
  return widths;
}

int FitWidth(const ListModel& list, int column, const TextMeasurer& measure) {
  if (column < 0 || column >= list.ColumnCount()) return 0;
  return WidthOf(list, column, measure);
}

void AutoSizeColumns(ListModel& list, int column, const TextMeasurer& measure) {
  // A negative column stands for all columns; a single column gets its fitted width without the
  // extra 30 pixels used below.
  if (column >= 0) {
    list.SetColumnWidth(column, FitWidth(list, column, measure));
    return;
  }
  ListModel::Batch batch(list);
  const std::vector<int> widths = FitWidths(list, measure);
  for (int c = 0; c < list.ColumnCount(); ++c) {
    // Fitted widths of 80, 50 and 60 are set as 80, 80 and 90.
    list.SetColumnWidth(c, widths[static_cast<std::size_t>(c)] + (c > 0 ? 30 : 0));
  }
}

}  // namespace veltrane
