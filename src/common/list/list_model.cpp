#include "common/list/list_model.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/list/text_order.h"
#include "common/list/text_sort_key.h"
#include "common/texts/text_compare.h"

namespace veltrane {
namespace {

// Lists that edit their cells are small; a long list is filled once and let go whole.
constexpr std::size_t kCompactAbove = 256 * 1024;

}  // namespace

// ---- Columns -----------------------------------------------------------------------------------

int ListModel::AddColumn(std::string caption, int width, ColumnAlign align) {
  m_columns.push_back({std::move(caption), std::max(width, 0), false, align});
  m_longest.emplace_back(kLongestColumnTexts);
  if (!m_rows.empty()) m_longestStale = true;  // rows may hold cells of the new column
  Notify(ListChange::Columns);
  return ColumnCount() - 1;
}

void ListModel::ClearColumns() {
  m_columns.clear();
  m_longest.clear();
  Notify(ListChange::Columns);
}

int ListModel::ShownWidth(int column) const {
  if (column < 0 || column >= ColumnCount()) return 0;
  const ListColumn& c = Column(column);
  return c.hidden || c.width <= kNarrowestShownColumn ? 0 : c.width;
}

int ListModel::ColumnLeft(int column) const {
  int left = 0;
  for (int c = 0; c < column && c < ColumnCount(); ++c) left += ShownWidth(c);
  return left;
}

int ListModel::ColumnAt(int x) const {
  if (x < 0) return -1;
  int left = 0;
  for (int c = 0; c < ColumnCount(); ++c) {
    const int width = ShownWidth(c);
    if (x < left + width) return c;
    left += width;
  }
  return -1;
}

void ListModel::SetColumnWidth(int column, int width) {
  if (column < 0 || column >= ColumnCount()) return;
  m_columns[static_cast<std::size_t>(column)].width = std::max(width, 0);
  Notify(ListChange::Columns);
}

void ListModel::SetColumnHidden(int column, bool hidden) {
  if (column < 0 || column >= ColumnCount()) return;
  m_columns[static_cast<std::size_t>(column)].hidden = hidden;
  Notify(ListChange::Columns);
}

void ListModel::SetColumnCaption(int column, std::string caption) {
  if (column < 0 || column >= ColumnCount()) return;
  m_columns[static_cast<std::size_t>(column)].caption = std::move(caption);
  Notify(ListChange::Columns);
}

// ---- Rows --------------------------------------------------------------------------------------

int ListModel::AppendRow(std::vector<std::string> cells, std::int64_t itemData) {
  return InsertRow(RowCount(), std::move(cells), itemData);
}

void ListRows::Add(const std::vector<std::string>& cells, std::int64_t itemData) {
  m_rows.push_back(Row{m_cells.NewRow(cells), itemData});
}

std::string_view ListRows::CellText(std::size_t row, std::size_t column) const {
  return row < m_rows.size() ? m_rows[row].cells.Text(column) : std::string_view();
}

int ListModel::InsertRow(int index, std::vector<std::string> cells, std::int64_t itemData) {
  PlaceSortedRows();
  index = std::clamp(index, 0, RowCount());
  m_rows.insert(m_rows.begin() + index, Row{m_cells.NewRow(cells), itemData});
  m_longestStale = true;
  m_placed = m_rows.size();
  if (m_focused >= index) ++m_focused;
  Notify(ListChange::Rows);
  return index;
}

void ListModel::InsertSorted(std::vector<std::string> cells, std::int64_t itemData) {
  m_rows.push_back(Row{m_cells.NewRow(cells), itemData});
  m_longestStale = true;
  Notify(ListChange::Rows);
}

void ListModel::InsertSorted(ListRows rows) {
  // Without rows, nothing in the store is shown any more: the gathered rows and their store take
  // the places of the list's own, so that a search's rows are never held twice.
  if (m_rows.empty()) {
    m_cells = std::move(rows.m_cells);
    m_forgottenBytes = 0;
    m_rows = std::move(rows.m_rows);
    m_placed = 0;
    m_focused = -1;
    // Read now, while the rows lie in the order of their store.
    m_longestStale = false;
    for (LongestTexts& longest : m_longest) longest.Clear();
    for (const Row& row : m_rows) OfferLongest(row);
  } else {
    m_rows.reserve(m_rows.size() + rows.m_rows.size());
    for (const Row& row : rows.m_rows) {
      m_rows.push_back(Row{m_cells.CopyRow(row.cells), row.itemData});
    }
    m_longestStale = true;
  }
  Notify(ListChange::Rows);
}

// Inserting each row at its place would move half the list every time; instead the rows wait
// at the end until someone reads, and then take their places in one stable merge. Rows of
// equal text keep the order in which they came, after the rows that were there before.
void ListModel::PlaceSortedRows() const {
  if (m_placed >= m_rows.size()) return;
  const auto before = [](const Row& a, const Row& b) {
    return CompareTextsForSorting(a.Text(0), b.Text(0)) < 0;
  };
  const auto middle = m_rows.begin() + static_cast<std::ptrdiff_t>(m_placed);
  // Loaders hand their rows over in name order already; then one pass sees it. Otherwise each
  // text is folded once into a key, and the rows are sorted by their keys.
  if (!std::is_sorted(middle, m_rows.end(), before)) SortWaitingRows();
  std::inplace_merge(m_rows.begin(), middle, m_rows.end(), before);
  m_placed = m_rows.size();
  RefindFocus();
}

// The rows move along the cycles of the texts' order, so sorting a long list needs little more
// room than the order.
void ListModel::SortWaitingRows() const {
  const std::size_t count = m_rows.size() - m_placed;
  Row* const waiting = m_rows.data() + m_placed;
  std::vector<std::uint32_t> order =
      TextOrder(count, [waiting](std::size_t i) { return waiting[i].Text(0); });
  // order[place] names the row that goes to place; a place done names itself.
  for (std::uint32_t start = 0; start < count; ++start) {
    if (order[start] == start) continue;
    const Row first = waiting[start];
    std::uint32_t place = start;
    while (order[place] != start) {
      const std::uint32_t from = order[place];
      waiting[place] = waiting[from];
      order[place] = place;
      place = from;
    }
    waiting[place] = first;
    order[place] = place;
  }
}

void ListModel::RefindFocus() const {
  m_focused = -1;
  for (std::size_t i = 0; i < m_rows.size(); ++i) {
    if (m_rows[i].Focused()) {
      m_focused = static_cast<int>(i);
      return;
    }
  }
}

void ListModel::DeleteRow(int index) {
  const Row* row = FindRow(index);
  if (row == nullptr) return;
  m_longestStale = true;
  const std::size_t bytes = RowBytes(*row);
  m_rows.erase(m_rows.begin() + index);
  m_placed = m_rows.size();
  if (m_focused == index) {
    m_focused = -1;
  } else if (m_focused > index) {
    --m_focused;
  }
  Forget(bytes);
  Notify(ListChange::Rows);
}

void ListModel::DeleteRows(const std::vector<int>& rows) {
  PlaceSortedRows();
  std::vector<bool> doomed(m_rows.size(), false);
  bool any = false;
  for (int row : rows) {
    if (row >= 0 && row < RowCount()) doomed[static_cast<std::size_t>(row)] = any = true;
  }
  if (!any) return;
  m_longestStale = true;
  // One pass, so removing thousands of rows from a long list stays linear.
  std::size_t kept = 0;
  std::size_t bytes = 0;
  for (std::size_t i = 0; i < m_rows.size(); ++i) {
    if (doomed[i]) {
      bytes += RowBytes(m_rows[i]);
      continue;
    }
    if (kept != i) m_rows[kept] = m_rows[i];
    ++kept;
  }
  m_rows.resize(kept);
  m_placed = m_rows.size();
  RefindFocus();
  Forget(bytes);
  Notify(ListChange::Rows);
}

void ListModel::DeleteAllRows() {
  m_rows.clear();
  m_cells.Clear();
  m_forgottenBytes = 0;
  for (LongestTexts& longest : m_longest) longest.Clear();
  m_longestStale = false;
  m_placed = 0;
  m_focused = -1;
  Notify(ListChange::Rows);
}

const ListModel::Row* ListModel::FindRow(int row) const {
  if (row < 0 || row >= RowCount()) return nullptr;
  PlaceSortedRows();
  return &m_rows[static_cast<std::size_t>(row)];
}

ListModel::Row* ListModel::FindRow(int row) {
  return const_cast<Row*>(static_cast<const ListModel*>(this)->FindRow(row));
}

std::string_view ListModel::CellText(int row, int column) const {
  const Row* r = FindRow(row);
  if (r == nullptr || column < 0) return {};
  return r->Text(static_cast<std::size_t>(column));
}

void ListModel::SetCellText(int row, int column, std::string_view text) {
  Row* r = FindRow(row);
  if (r == nullptr || column < 0) return;
  const auto at = static_cast<std::size_t>(column);
  m_longestStale = true;
  // The row moves into new room with its new text; its old block is left behind.
  const std::size_t forgotten = RowBytes(*r);
  r->cells = m_cells.WithText(r->cells, at, text);
  Forget(forgotten);
  Notify(ListChange::Cells, row, row);
}

std::vector<std::string> ListModel::RowCells(int row) const {
  const Row* r = FindRow(row);
  std::vector<std::string> cells;
  if (r == nullptr) return cells;
  cells.reserve(r->cells.CellCount());
  for (std::size_t c = 0; c < r->cells.CellCount(); ++c) cells.emplace_back(r->Text(c));
  return cells;
}

std::size_t ListModel::RowBytes(const Row& row) { return row.cells.Bytes(); }

void ListModel::Forget(std::size_t bytes) {
  m_forgottenBytes += bytes;
  if (m_forgottenBytes > kCompactAbove && m_forgottenBytes * 2 > m_cells.UsedBytes()) Compact();
}

// The longest texts kept are views of the store let go: they are read again when next asked for.
void ListModel::Compact() {
  ListCells fresh;
  for (Row& row : m_rows) row.cells = fresh.CopyRow(row.cells);
  m_cells = std::move(fresh);
  m_forgottenBytes = 0;
  m_longestStale = true;  // the longest texts it knew lay in the old store
}

const std::vector<std::string_view>& ListModel::LongestCellTexts(int column) const {
  static const std::vector<std::string_view> kNone;
  if (column < 0 || column >= ColumnCount()) return kNone;
  // Found again when first asked for after a change: rows added one by one and edited cells
  // come to few lists, and those are short.
  if (m_longestStale) {
    for (LongestTexts& longest : m_longest) longest.Clear();
    for (const Row& row : m_rows) OfferLongest(row);
    m_longestStale = false;
  }
  return m_longest[static_cast<std::size_t>(column)].Texts();
}

void ListModel::OfferLongest(const Row& row) const {
  const std::size_t columns = std::min<std::size_t>(row.cells.CellCount(), m_longest.size());
  for (std::size_t c = 0; c < columns; ++c) m_longest[c].Offer(row.Text(c));
}

std::int64_t ListModel::ItemData(int row) const {
  const Row* r = FindRow(row);
  return r == nullptr ? 0 : r->itemData;
}

void ListModel::SetItemData(int row, std::int64_t data) {
  if (Row* r = FindRow(row)) r->itemData = data;
}

// ---- Selection, focus and check marks ----------------------------------------------------------

bool ListModel::IsSelected(int row) const {
  const Row* r = FindRow(row);
  return r != nullptr && r->Selected();
}

void ListModel::SetSelected(int row, bool selected) {
  Row* r = FindRow(row);
  if (r == nullptr || r->Selected() == selected) return;
  r->SetSelected(selected);
  Notify(ListChange::Selection);
}

void ListModel::SetAllSelected(bool selected) {
  PlaceSortedRows();
  for (Row& r : m_rows) r.SetSelected(selected);
  Notify(ListChange::Selection);
}

std::vector<int> ListModel::SelectedRows() const {
  PlaceSortedRows();
  std::vector<int> rows;
  for (std::size_t i = 0; i < m_rows.size(); ++i) {
    if (m_rows[i].Selected()) rows.push_back(static_cast<int>(i));
  }
  return rows;
}

int ListModel::SelectedCount() const {
  return static_cast<int>(
      std::count_if(m_rows.begin(), m_rows.end(), [](const Row& r) { return r.Selected(); }));
}

void ListModel::SetFocusedRow(int row) {
  if (FindRow(row) == nullptr) row = -1;
  if (row == m_focused) return;
  if (Row* old = FindRow(m_focused)) old->SetFocused(false);
  if (Row* now = FindRow(row)) now->SetFocused(true);
  m_focused = row;
  Notify(ListChange::Selection);
}

bool ListModel::IsChecked(int row) const {
  const Row* r = FindRow(row);
  return r != nullptr && r->Checked();
}

void ListModel::SetChecked(int row, bool checked) {
  Row* r = FindRow(row);
  if (r == nullptr || r->Checked() == checked) return;
  r->SetChecked(checked);
  Notify(ListChange::Checks);
}

int ListModel::CheckedCount() const {
  return static_cast<int>(
      std::count_if(m_rows.begin(), m_rows.end(), [](const Row& r) { return r.Checked(); }));
}

// ---- Order -------------------------------------------------------------------------------------

bool ListModel::ReorderRows(const std::vector<int>& order) {
  PlaceSortedRows();
  if (order.size() != m_rows.size()) return false;
  std::vector<bool> seen(order.size(), false);
  for (int index : order) {
    if (index < 0 || index >= RowCount() || seen[static_cast<std::size_t>(index)]) return false;
    seen[static_cast<std::size_t>(index)] = true;
  }
  std::vector<Row> reordered;
  reordered.reserve(m_rows.size());
  for (int index : order) reordered.push_back(m_rows[static_cast<std::size_t>(index)]);
  m_rows = std::move(reordered);
  RefindFocus();
  Notify(ListChange::Rows);
  return true;
}

// ---- Change notification -----------------------------------------------------------------------

ListModel::~ListModel() {
  const std::vector<ListModelObserver*> observers = std::move(m_observers);
  for (ListModelObserver* observer : observers) observer->OnListGone(*this);
}

void ListModel::AddObserver(ListModelObserver* observer) {
  if (observer != nullptr &&
      std::find(m_observers.begin(), m_observers.end(), observer) == m_observers.end()) {
    m_observers.push_back(observer);
  }
}

void ListModel::RemoveObserver(ListModelObserver* observer) {
  m_observers.erase(std::remove(m_observers.begin(), m_observers.end(), observer),
                    m_observers.end());
}

void ListModel::Notify(ListChange change, int firstRow, int lastRow) {
  ++m_version;
  if (m_batchDepth > 0) {
    m_batchChanges |=
        1u << static_cast<unsigned>(change == ListChange::Cells ? ListChange::Rows : change);
    return;
  }
  Deliver(change, firstRow, lastRow);
}

void ListModel::Deliver(ListChange change, int firstRow, int lastRow) {
  // A copy: an observer may stop watching while it is told.
  const std::vector<ListModelObserver*> observers = m_observers;
  for (ListModelObserver* observer : observers) {
    observer->OnListChanged(*this, change, firstRow, lastRow);
  }
}

ListModel::Batch::Batch(ListModel& model) : m_model(model) { ++m_model.m_batchDepth; }

ListModel::Batch::~Batch() {
  if (--m_model.m_batchDepth > 0) return;
  const unsigned changes = m_model.m_batchChanges;
  m_model.m_batchChanges = 0;
  for (ListChange change :
       {ListChange::Columns, ListChange::Rows, ListChange::Selection, ListChange::Checks}) {
    if ((changes & (1u << static_cast<unsigned>(change))) != 0) m_model.Deliver(change, -1, -1);
  }
}

}  // namespace veltrane
