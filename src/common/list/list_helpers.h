#pragma once
// The operations every list shares: selecting, counting, removing, moving rows and sizing
// columns to their contents.

#include <string_view>
#include <vector>

namespace veltrane {

class ListModel;

/// Selects every row; returns the row count.
int SelectAllRows(ListModel& list);

/// The number of rows with a check mark when ticked, else the number of selected rows.
int CountRows(const ListModel& list, bool ticked);

/// Removes every selected row, then selects (and focuses) one row: the one that now stands
/// where the last removed row stood, or the last row when that place is past the end. With
/// nothing selected, nothing is removed and the last row is selected. Returns the selected row,
/// -1 when the list is empty; the caller gives the list's window the keyboard focus.
int RemoveSelectedRows(ListModel& list);

/// Where MoveRows puts the rows it moves.
enum class MovePlace {
  End,     ///< appended at the end, in order
  Sorted,  ///< at their place in ascending order of column 0 (for lists kept sorted)
};

/// Moves rows from one list to another, copying the texts of columns 0 and 1 only: every row
/// when all is set (from is then empty), else the selected rows, in order.
void MoveRows(ListModel& from, ListModel& to, bool all, MovePlace place = MovePlace::End);

/// The widest a column is made to fit its texts, in pixels at the standard resolution: a column
/// of long cells is cut there, so that the columns after it stay in view. A person can still
/// drag it wider.
inline constexpr int kWidestFittedColumn = 500;

/// How the widget showing a list measures the texts of a column, in pixels, with the margins
/// (and check box) it draws around them.
class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  /// The width of a cell's text as the list draws it (on one line, see OneLineCellText).
  virtual int CellWidth(int column, std::string_view text) const = 0;
  virtual int HeaderWidth(int column, std::string_view caption) const = 0;
  /// kWidestFittedColumn in the widget's pixels.
  virtual int WidestFit() const { return kWidestFittedColumn; }
};

/// How many of a long list's rows are measured as they are: the first rows, which the list shows
/// after it was filled. The others count with the column's longest texts.
inline constexpr int kFirstMeasuredRows = 100;

/// The texts of a column that FitWidths measures: every cell of a list of up to
/// kFirstMeasuredRows + ListModel::kLongestColumnTexts rows; of a longer one the cells of the
/// first kFirstMeasuredRows rows and the column's longest texts (ListModel::LongestCellTexts),
/// so that sizing costs the same for every length of list. The views last until the list
/// changes.
std::vector<std::string_view> MeasuredTexts(const ListModel& list, int column);

/// The width that fits each column's caption and its widest text among MeasuredTexts, each text
/// measured on one line as the list draws it; for the texts no more than WidestFit (a caption
/// wider than that still fits).
std::vector<int> FitWidths(const ListModel& list, const TextMeasurer& measure);

/// FitWidths of one column; 0 for a column that does not exist.
int FitWidth(const ListModel& list, int column, const TextMeasurer& measure);

/// column >= 0: sizes that column to fit its content and caption. column < 0: sizes every
/// column so, then makes every column but the first 30 pixels wider. Hidden columns keep
/// showing with width 0.
void AutoSizeColumns(ListModel& list, int column, const TextMeasurer& measure);

}  // namespace veltrane
