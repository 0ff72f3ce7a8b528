#pragma once
// The rows and columns behind every list of the program: cell texts, one integer of item data
// per row, selection, check marks and columns with captions, widths and a hidden flag. A list
// control shows a model and forwards the person's clicks to it; commands work on the model.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/list/list_cells.h"
#include "common/list/longest_texts.h"

namespace veltrane {

/// How a column's texts are aligned.
enum class ColumnAlign { Left, Right, Centre };

/// The narrowest the list widget lets a person drag a column. A column at or below this width
/// counts as hidden: it is not drawn and not exported.
inline constexpr int kNarrowestShownColumn = 7;

/// One column of a list.
struct ListColumn {
  std::string caption;
  int width = 0;  ///< in pixels; a hidden column shows as width 0 whatever this holds
  bool hidden = false;
  ColumnAlign align = ColumnAlign::Left;
};

/// What changed in a model, so a view can refresh only what it must.
enum class ListChange {
  Rows,       ///< rows were added, removed or reordered; counts and texts may differ
  Cells,      ///< texts of rows firstRow..lastRow changed; the row count did not
  Columns,    ///< columns were added, removed, renamed, resized, hidden or shown
  Selection,  ///< selected or focused rows changed
  Checks,     ///< check marks changed
};

class ListModel;

/// Rows gathered for a list before the list takes them all at once (ListModel::InsertSorted):
/// they are kept as a list keeps its rows, so that a search's rows are copied once, and a list
/// without rows takes them without copying.
class ListRows {
 public:
  void Reserve(std::size_t rows) { m_rows.reserve(rows); }
  /// Adds a row of the cells' texts, column 0 first.
  void Add(const std::vector<std::string>& cells, std::int64_t itemData = 0);
  std::size_t size() const { return m_rows.size(); }
  /// The text of a cell of the rows gathered; empty for a cell that does not exist.
  std::string_view CellText(std::size_t row, std::size_t column) const;

 private:
  friend class ListModel;
  // A list's row: small, so that sorting and removing rows moves little, and a long list's
  // records cost little beside its texts. Its marks ride with its cells.
  struct Row {
    ListCells::Row cells;
    std::int64_t itemData = 0;

    std::string_view Text(std::size_t column) const { return cells.Text(column); }
    bool Selected() const { return cells.Mark(kSelected); }
    void SetSelected(bool on) { cells.SetMark(kSelected, on); }
    bool Checked() const { return cells.Mark(kChecked); }
    void SetChecked(bool on) { cells.SetMark(kChecked, on); }
    bool Focused() const { return cells.Mark(kFocused); }
    void SetFocused(bool on) { cells.SetMark(kFocused, on); }

   private:
    static constexpr unsigned kSelected = 0, kChecked = 1, kFocused = 2;
  };
  ListCells m_cells;
  std::vector<Row> m_rows;
};

/// Told of every change of a model it watches.
class ListModelObserver {
 public:
  virtual ~ListModelObserver() = default;
  /// firstRow and lastRow bound the rows concerned for Cells; -1 for the other kinds.
  virtual void OnListChanged(const ListModel& model, ListChange change, int firstRow,
                             int lastRow) = 0;
  /// The model is being destroyed; the observer must not touch it again.
  virtual void OnListGone(const ListModel&) {}
};

class ListModel {
 public:
  ListModel() = default;
  /// Tells every observer that the model is gone.
  ~ListModel();
  ListModel(const ListModel&) = delete;
  ListModel& operator=(const ListModel&) = delete;

  // ---- Columns -------------------------------------------------------------------------------

  /// Appends a column; returns its index.
  int AddColumn(std::string caption, int width = 100, ColumnAlign align = ColumnAlign::Left);
  /// Removes every column (the rows keep their texts).
  void ClearColumns();
  int ColumnCount() const { return static_cast<int>(m_columns.size()); }
  /// The column at index; index must exist.
  const ListColumn& Column(int index) const { return m_columns[static_cast<std::size_t>(index)]; }
  /// The width the column shows with: 0 when hidden or at most kNarrowestShownColumn wide, else
  /// its width.
  int ShownWidth(int column) const;
  /// Whether the column shows (a width above 0); exports write only these columns.
  bool IsColumnShown(int column) const { return ShownWidth(column) > 0; }
  /// The x of a column's left edge when the list is not scrolled: the shown widths before it.
  int ColumnLeft(int column) const;
  /// The column whose shown span holds x (unscrolled); -1 left of the first or past the last.
  int ColumnAt(int x) const;
  /// Sets a column's width (negative widths count as 0). A hidden column keeps showing as 0.
  void SetColumnWidth(int column, int width);
  void SetColumnHidden(int column, bool hidden);
  void SetColumnCaption(int column, std::string caption);

  // ---- Rows ----------------------------------------------------------------------------------

  int RowCount() const { return static_cast<int>(m_rows.size()); }
  /// Appends a row; returns its index.
  int AppendRow(std::vector<std::string> cells, std::int64_t itemData = 0);
  /// Inserts a row before index (clamped to 0..RowCount()); returns its index.
  int InsertRow(int index, std::vector<std::string> cells, std::int64_t itemData = 0);
  /// Inserts a row in ascending order of the column-0 text, ignoring case, after the rows of
  /// equal text. The row finds its place at the next read, so filling a large list stays
  /// cheap; the list keeps that order as long as it was in it.
  void InsertSorted(std::vector<std::string> cells, std::int64_t itemData = 0);
  /// Inserts the rows as InsertSorted does, one after the other in their order.
  void InsertSorted(ListRows rows);
  /// Makes room for rows in all, so that adding them moves no row.
  void ReserveRows(std::size_t rows) { m_rows.reserve(rows); }
  /// Removes the row at index (nothing when there is no such row).
  void DeleteRow(int index);
  /// Removes the rows at the given indexes (any order; indexes that do not exist are skipped).
  void DeleteRows(const std::vector<int>& rows);
  void DeleteAllRows();

  /// The text of a cell; empty for a cell that does not exist. It stays valid until the rows
  /// next change (a row added, removed or edited, or the rows let go).
  std::string_view CellText(int row, int column) const;
  /// Sets a cell's text; a row that is too short grows. Nothing when the row does not exist.
  void SetCellText(int row, int column, std::string_view text);
  /// The cells of a row, as they were given; none for a row that does not exist.
  std::vector<std::string> RowCells(int row) const;
  /// The longest texts of a column (kLongestColumnTexts of them at most, by bytes), in no
  /// particular order; none for a column that does not exist. Found as a search's rows come
  /// in, or when first asked for after the rows changed, so that sizing a column of a long list
  /// measures few texts. The texts are the list's own: read them before the list changes.
  const std::vector<std::string_view>& LongestCellTexts(int column) const;
  static constexpr std::size_t kLongestColumnTexts = 100;
  /// The row's item data; 0 for a row that does not exist.
  std::int64_t ItemData(int row) const;
  void SetItemData(int row, std::int64_t data);

  // ---- Selection, focus and check marks ------------------------------------------------------

  bool IsSelected(int row) const;
  void SetSelected(int row, bool selected);
  /// Selects every row (or none).
  void SetAllSelected(bool selected);
  /// The selected rows in ascending order.
  std::vector<int> SelectedRows() const;
  int SelectedCount() const;
  /// The row with the keyboard focus (the selection mark); -1 when none.
  int FocusedRow() const { return m_focused; }
  void SetFocusedRow(int row);

  bool IsChecked(int row) const;
  void SetChecked(int row, bool checked);
  int CheckedCount() const;

  // ---- Order ---------------------------------------------------------------------------------

  /// Puts the rows in a new order: order[i] is the index of the row that goes to place i. Item
  /// data, selection and check marks move with their rows. Returns false and changes nothing
  /// when order is not a permutation of the rows.
  bool ReorderRows(const std::vector<int>& order);

  // ---- Change notification -------------------------------------------------------------------

  /// Counts every change; a view can compare it to what it showed last.
  std::uint64_t Version() const { return m_version; }
  void AddObserver(ListModelObserver* observer);
  void RemoveObserver(ListModelObserver* observer);

  /// Holds back notifications while it lives; at its end one notification follows for each
  /// kind of change that happened (changed cells are told as changed rows). Use it around
  /// filling a large list.
  class Batch {
   public:
    explicit Batch(ListModel& model);
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

   private:
    ListModel& m_model;
  };

 private:
  // A row's cells lie in m_cells.
  using Row = ListRows::Row;

  static std::size_t RowBytes(const Row& row);
  // Rows removed and texts replaced leave their room in m_cells behind: when that is most of it,
  // the rows' cells are copied into a fresh store.
  void Forget(std::size_t bytes);
  void Compact();

  // Rows from m_placed on came through InsertSorted and still wait for their place.
  void PlaceSortedRows() const;
  // Sorts the waiting rows among themselves, stably, by their column-0 texts.
  void SortWaitingRows() const;
  const Row* FindRow(int row) const;
  Row* FindRow(int row);
  void Notify(ListChange change, int firstRow = -1, int lastRow = -1);
  void Deliver(ListChange change, int firstRow, int lastRow);
  // Offers the row's cells to its columns' longest texts.
  void OfferLongest(const Row& row) const;
  // Finds the focused row again after rows moved.
  void RefindFocus() const;
  // A removed or replaced text of this length may have been among the longest: they are read
  // again from the rows when next asked for.

  std::vector<ListColumn> m_columns;
  ListCells m_cells;
  std::size_t m_forgottenBytes = 0;  // of m_cells, no longer shown by any row
  mutable std::vector<Row> m_rows;
  mutable std::vector<LongestTexts> m_longest;  // per column
  mutable bool m_longestStale = false;
  mutable std::size_t m_placed = 0;
  mutable int m_focused = -1;
  std::uint64_t m_version = 0;
  std::vector<ListModelObserver*> m_observers;
  int m_batchDepth = 0;
  unsigned m_batchChanges = 0;  // bit per ListChange held back by a Batch
};

}  // namespace veltrane
