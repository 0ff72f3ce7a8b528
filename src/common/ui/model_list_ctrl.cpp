#include "common/ui/model_list_ctrl.h"

#include <wx/renderer.h>

#include <algorithm>
#include <unordered_map>

#include "common/list/shown_cell_text.h"
#include "common/ui/check_list_keys.h"
#include "common/ui/list_shortcuts.h"
#include "common/ui/wx_string.h"

namespace veltrane {
namespace {

// Measures with the control's font, one letter at a time: each letter's advance is looked up
// once, so sizing a column of many thousand cells asks the toolkit only for the letters it
// has not seen yet.
class WxTextMeasurer : public TextMeasurer {
 public:
  explicit WxTextMeasurer(wxListCtrl& list) : m_list(list) {}

  int CellWidth(int column, std::string_view text) const override {
    int width = TextWidth(text) + m_list.FromDIP(12);
    if (column == 0 && m_list.HasCheckBoxes()) {
      width += wxRendererNative::Get().GetCheckBoxSize(&m_list).x + m_list.FromDIP(10);
    }
    return width;
  }

  int HeaderWidth(int, std::string_view caption) const override {
    return m_list.GetTextExtent(ToWx(std::string(caption))).x + m_list.FromDIP(16);
  }

  int WidestFit() const override { return m_list.FromDIP(kWidestFittedColumn); }

 private:
  int TextWidth(std::string_view text) const {
    if (m_font != m_list.GetFont()) {
      m_font = m_list.GetFont();
      m_advances.clear();
    }
    int width = 0;
    for (wxUniChar letter : ToWx(std::string(text))) {
      auto found = m_advances.find(letter.GetValue());
      if (found == m_advances.end()) {
        found =
            m_advances.emplace(letter.GetValue(), m_list.GetTextExtent(wxString(letter)).x).first;
      }
      width += found->second;
    }
    return width;
  }

  wxListCtrl& m_list;
  mutable wxFont m_font;
  mutable std::unordered_map<wxUniChar::value_type, int> m_advances;
};

class SyncGuard {
 public:
  explicit SyncGuard(bool& flag) : m_flag(flag), m_was(flag) { m_flag = true; }
  ~SyncGuard() { m_flag = m_was; }
  SyncGuard(const SyncGuard&) = delete;
  SyncGuard& operator=(const SyncGuard&) = delete;

 private:
  bool& m_flag;
  bool m_was;
};

int WxAlign(ColumnAlign align) {
  switch (align) {
    case ColumnAlign::Right:
      return wxLIST_FORMAT_RIGHT;
    case ColumnAlign::Centre:
      return wxLIST_FORMAT_CENTRE;
    default:
      return wxLIST_FORMAT_LEFT;
  }
}

}  // namespace

ModelListCtrl::ModelListCtrl(wxWindow* parent, wxWindowID id, ListModel* model, long style,
                             const wxSize& size)
    : wxListCtrl(parent, id, wxDefaultPosition, size, wxLC_REPORT | wxLC_VIRTUAL | style),
      m_ownModel(model == nullptr ? std::make_unique<ListModel>() : nullptr),
      m_model(model == nullptr ? m_ownModel.get() : model),
      m_measurer(std::make_unique<WxTextMeasurer>(*this)) {
  m_model->AddObserver(this);
  ShowColumns();
  ShowRows();
  BindEvents(true);
  ToggleChecksWithSpace(this);  // once check boxes show
  BindListShortcuts(*this);
}

// The base class still sends events while it takes its rows down; this part is gone by then.
ModelListCtrl::~ModelListCtrl() {
  BindEvents(false);
  m_model->RemoveObserver(this);
}

void ModelListCtrl::BindEvents(bool bind) {
  const auto wire = [this, bind](const auto& type, void (ModelListCtrl::*handler)(wxListEvent&)) {
    if (bind) {
      Bind(type, handler, this);
    } else {
      Unbind(type, handler, this);
    }
  };
  wire(wxEVT_LIST_ITEM_SELECTED, &ModelListCtrl::OnSelectionEvent);
  wire(wxEVT_LIST_ITEM_DESELECTED, &ModelListCtrl::OnSelectionEvent);
  wire(wxEVT_LIST_ITEM_FOCUSED, &ModelListCtrl::OnSelectionEvent);
  wire(wxEVT_LIST_ITEM_CHECKED, &ModelListCtrl::OnCheckEvent);
  wire(wxEVT_LIST_ITEM_UNCHECKED, &ModelListCtrl::OnCheckEvent);
  wire(wxEVT_LIST_COL_CLICK, &ModelListCtrl::OnColumnClick);
  wire(wxEVT_LIST_COL_END_DRAG, &ModelListCtrl::OnColumnEndDrag);
  if (bind) {
    Bind(wxEVT_CONTEXT_MENU, &ModelListCtrl::OnContextMenu, this);
  } else {
    Unbind(wxEVT_CONTEXT_MENU, &ModelListCtrl::OnContextMenu, this);
  }
  // A click or key may select a whole range while the widget tells of only some rows, or of
  // none; once the click or key is done, the selection is read back.
  wxWindow* area = ItemArea();
  if (bind) {
    Bind(wxEVT_IDLE, &ModelListCtrl::OnIdle, this);
    area->Bind(wxEVT_LEFT_UP, &ModelListCtrl::OnInputDone, this);
    area->Bind(wxEVT_KEY_UP, &ModelListCtrl::OnInputDone, this);
  } else {
    Unbind(wxEVT_IDLE, &ModelListCtrl::OnIdle, this);
    area->Unbind(wxEVT_LEFT_UP, &ModelListCtrl::OnInputDone, this);
    area->Unbind(wxEVT_KEY_UP, &ModelListCtrl::OnInputDone, this);
  }
}

void ModelListCtrl::OnInputDone(wxEvent& event) {
  if (!m_syncing) ReadSelection();
  event.Skip();
}

void ModelListCtrl::ShowCheckBoxes() {
  EnableCheckBoxes(true);
  Refresh();
}

void ModelListCtrl::EnableSorting(std::vector<int> kinds, SortState* state) {
  m_sortKinds = std::move(kinds);
  m_sortState = state != nullptr ? state : &m_ownSortState;
  m_sorting = true;
}

void ModelListCtrl::SortOnColumn(int column) {
  if (!m_sorting || column < 0 || column >= m_model->ColumnCount()) return;
  const int kind = static_cast<std::size_t>(column) < m_sortKinds.size()
                       ? m_sortKinds[static_cast<std::size_t>(column)]
                       : kSortText;
  const bool ascending = m_sortState->Click(column);
  CSortClass(*m_model, column).Sort(ascending, kind);
}

void ModelListCtrl::AutoSizeColumns(int column) {
  veltrane::AutoSizeColumns(*m_model, column, *m_measurer);
}

int ModelListCtrl::ModelColumn(long shownColumn) const {
  return shownColumn >= 0 && shownColumn < static_cast<long>(m_shownColumns.size())
             ? m_shownColumns[static_cast<std::size_t>(shownColumn)]
             : -1;
}

wxString ModelListCtrl::OnGetItemText(long item, long column) const {
  const std::string_view text = m_model->CellText(static_cast<int>(item), ModelColumn(column));
  return HasLineBreak(text) ? ToWx(OneLineCellText(text)) : ToWx(text);
}

bool ModelListCtrl::OnGetItemIsChecked(long item) const {
  return m_model->IsChecked(static_cast<int>(item));
}

// ---- Model to widget ---------------------------------------------------------------------------

void ModelListCtrl::OnListGone(const ListModel&) {
  m_ownModel = std::make_unique<ListModel>();
  m_model = m_ownModel.get();
  m_model->AddObserver(this);
  SetItemCount(0);
}

void ModelListCtrl::OnListChanged(const ListModel&, ListChange change, int firstRow, int lastRow) {
  if (m_syncing && (change == ListChange::Selection || change == ListChange::Checks)) return;
  switch (change) {
    case ListChange::Columns:
      ShowColumns();
      break;
    case ListChange::Rows:
      ShowRows();
      break;
    case ListChange::Cells:
      if (firstRow >= 0 && lastRow < GetItemCount()) RefreshItems(firstRow, lastRow);
      break;
    case ListChange::Selection:
      ShowSelection();
      break;
    case ListChange::Checks:
      Refresh();
      break;
  }
}

// Only the columns that show are the widget's: a column of width 0 would still leave slivers of
// its texts and a second grid line where it lies, and could not be told from one a person
// dragged almost shut.
void ModelListCtrl::ShowColumns() {
  SyncGuard guard(m_syncing);
  std::vector<int> shown;
  for (int c = 0; c < m_model->ColumnCount(); ++c) {
    if (m_model->IsColumnShown(c)) shown.push_back(c);
  }
  if (shown != m_shownColumns || GetColumnCount() != static_cast<int>(shown.size())) {
    DeleteAllColumns();
    m_shownColumns = std::move(shown);
    for (std::size_t i = 0; i < m_shownColumns.size(); ++i) {
      const int c = m_shownColumns[i];
      const ListColumn& column = m_model->Column(c);
      InsertColumn(static_cast<long>(i), ToWx(column.caption), WxAlign(column.align),
                   m_model->ShownWidth(c));
    }
    Refresh();
    return;
  }
  for (std::size_t i = 0; i < m_shownColumns.size(); ++i) {
    const int c = m_shownColumns[i];
    const int at = static_cast<int>(i);
    const ListColumn& column = m_model->Column(c);
    wxListItem item;
    item.SetMask(wxLIST_MASK_TEXT | wxLIST_MASK_FORMAT);
    item.SetText(ToWx(column.caption));
    item.SetAlign(static_cast<wxListColumnFormat>(WxAlign(column.align)));
    SetColumn(at, item);
    if (GetColumnWidth(at) != m_model->ShownWidth(c)) SetColumnWidth(at, m_model->ShownWidth(c));
  }
}

void ModelListCtrl::ShowRows() {
  {
    SyncGuard guard(m_syncing);
    SetItemCount(m_model->RowCount());
  }
  ShowSelection();
  Refresh();
}

void ModelListCtrl::ShowSelection() {
  SyncGuard guard(m_syncing);
  const int rows = m_model->RowCount();
  const std::vector<int> selected = m_model->SelectedRows();
  if (rows > 0 && static_cast<int>(selected.size()) == rows) {
    SetItemState(-1, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
  } else {
    if (GetSelectedItemCount() > 0) SetItemState(-1, 0, wxLIST_STATE_SELECTED);
    for (int row : selected) SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
  }
  const int focused = m_model->FocusedRow();
  if (focused >= 0 && focused < rows) {
    SetItemState(focused, wxLIST_STATE_FOCUSED, wxLIST_STATE_FOCUSED);
  }
}

// ---- Widget to model ---------------------------------------------------------------------------

void ModelListCtrl::ReadSelection() {
  SyncGuard guard(m_syncing);
  ListModel::Batch batch(*m_model);
  const int rows = std::min(GetItemCount(), m_model->RowCount());
  std::vector<bool> selected(static_cast<std::size_t>(rows), false);
  for (long item = GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
       item >= 0 && item < rows; item = GetNextItem(item, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED)) {
    selected[static_cast<std::size_t>(item)] = true;
  }
  for (int row = 0; row < rows; ++row)
    m_model->SetSelected(row, selected[static_cast<std::size_t>(row)]);
  const long focused = GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_FOCUSED);
  m_model->SetFocusedRow(focused < rows ? static_cast<int>(focused) : -1);
}

void ModelListCtrl::OnSelectionEvent(wxListEvent& event) {
  if (!m_syncing) {
    ReadSelection();
    // The widget may go on changing the selection after it told of the focus.
    if (event.GetEventType() == wxEVT_LIST_ITEM_FOCUSED && !m_readPending) {
      m_readPending = true;
      CallAfter([this] {
        m_readPending = false;
        if (!m_syncing) ReadSelection();
      });
    }
  }
  event.Skip();
}

void ModelListCtrl::OnCheckEvent(wxListEvent& event) {
  if (!m_syncing) {
    SyncGuard guard(m_syncing);
    m_model->SetChecked(static_cast<int>(event.GetIndex()),
                        event.GetEventType() == wxEVT_LIST_ITEM_CHECKED);
    RefreshItem(event.GetIndex());
  }
  event.Skip();
}

void ModelListCtrl::OnColumnClick(wxListEvent& event) {
  SortOnColumn(ModelColumn(event.GetColumn()));
  event.Skip();
}

// A column dragged as narrow as the widget allows is hidden from then on: the model hears of
// its width, and the widget lets go of the column. The widget's header sets the column's final
// width only when it is next idle, by the column's place; so the model takes the width one idle
// round later, when the widget's columns are as the person left them.
void ModelListCtrl::OnColumnEndDrag(wxListEvent& event) {
  const int column = ModelColumn(event.GetColumn());
  if (column >= 0) m_dragged = {event.GetColumn(), column, 0};
  event.Skip();
}

void ModelListCtrl::OnIdle(wxIdleEvent& event) {
  event.Skip();
  if (m_dragged.modelColumn < 0) return;
  if (++m_dragged.idleRounds < 2) {
    event.RequestMore();
    return;
  }
  const DraggedColumn dragged = m_dragged;
  m_dragged = {};
  if (ModelColumn(dragged.shownColumn) != dragged.modelColumn) return;
  const int width = GetColumnWidth(dragged.shownColumn);
  SyncGuard guard(m_syncing);
  m_model->SetColumnWidth(dragged.modelColumn, width);
}

// ---- Context menu from the keyboard -------------------------------------------------------------

// The rows' window opens the menu on the release of the right button. The toolkit also tells of
// each right click as a context-menu event with the pointer's place: that one is dropped, or a
// right click would open a second menu. The event from the keyboard has no place; it turns into
// the right click a mouse would make on the row.
void ModelListCtrl::OnContextMenu(wxContextMenuEvent& event) {
  if (event.GetPosition() != wxDefaultPosition) return;
  wxWindow* area = ItemArea();
  wxPoint click(0, -1);  // above the rows: on none
  wxPoint menu(0, 0);
  const int row = MenuRow();
  if (row >= 0) {
    EnsureVisible(row);
    const wxRect cell = CellRect(row, 0);
    if (!cell.IsEmpty()) {
      click = {FromDIP(8), cell.y + cell.height / 2};
      menu = {click.x, std::min(cell.GetBottom() + 1, area->GetClientSize().y)};
    }
  }
  m_keyMenuAt = area->ClientToScreen(menu);
  wxMouseEvent release(wxEVT_RIGHT_UP);
  release.SetPosition(click);
  release.SetEventObject(area);
  release.SetId(area->GetId());
  area->GetEventHandler()->ProcessEvent(release);
  m_keyMenuAt.reset();
}

int ModelListCtrl::MenuRow() const {
  const long focused = GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_FOCUSED);
  if (focused >= 0 && GetItemState(focused, wxLIST_STATE_SELECTED) != 0) {
    return static_cast<int>(focused);
  }
  return static_cast<int>(GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED));
}

wxPoint ModelListCtrl::ContextMenuPosition(const wxWindow& window) const {
  return m_keyMenuAt ? window.ScreenToClient(*m_keyMenuAt) : wxDefaultPosition;
}

// ---- Geometry ----------------------------------------------------------------------------------

wxWindow* ModelListCtrl::ItemArea() const {
#if defined(__WXMSW__)
  return const_cast<ModelListCtrl*>(this);
#else
  // The generic control draws its rows in a child window of its own, beside its header. Its
  // type is not public, so the child is found by its address.
  for (wxWindow* child : GetChildren()) {
    if (static_cast<const void*>(child) == static_cast<const void*>(m_mainWin)) return child;
  }
  return const_cast<ModelListCtrl*>(this);
#endif
}

int ModelListCtrl::HorizontalScroll() const {
#if defined(__WXMSW__)
  return GetScrollPos(wxHORIZONTAL);
#else
  int x = 0;
  int y = 0;
  GetViewStart(&x, &y);
  int unitX = 0;
  int unitY = 0;
  GetScrollPixelsPerUnit(&unitX, &unitY);
  return x * unitX;
#endif
}

void ModelListCtrl::ScrollHorizontally(int dx) { ScrollList(dx, 0); }

ListCell ModelListCtrl::CellAt(const wxPoint& point) const {
  if (point.y < 0) return {};  // above the rows
  int flags = 0;
  const long row = HitTest(point, flags);
  if (row < 0 || row >= m_model->RowCount()) return {};
  return {static_cast<int>(row), m_model->ColumnAt(point.x + HorizontalScroll())};
}

wxRect ModelListCtrl::CellRect(int row, int column) const {
  wxRect rowRect;
  if (row < 0 || row >= GetItemCount() || !GetItemRect(row, rowRect)) return {};
  // The row's rectangle comes in the control's coordinates, below the header.
  const wxWindow* area = ItemArea();
  const int top = area == this ? rowRect.y : rowRect.y - area->GetPosition().y;
  return {m_model->ColumnLeft(column) - HorizontalScroll(), top, m_model->ShownWidth(column),
          rowRect.height};
}

}  // namespace veltrane
