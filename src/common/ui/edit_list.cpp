/*
 * Edits a list one cell at a time in a text box laid over the cell. A click or double click leads
 * to EditCell, which finishes the editor still open, scrolls the cell into view and creates a
 * CEditItem. Enter, Esc, Tab, a lost focus or the opening of another cell ends the edit through
 * Finish, which hands the text, or no value when cancelled, to the list's EditEnded. That forgets
 * the editor, passes the result to the model through EndLabelEdit and runs the follow-up, if one
 * is set.
 */
#include "common/ui/edit_list.h"

#include <wx/app.h>

#include "common/ui/wx_string.h"
#include "resources/ids.h"

namespace veltrane {

// ---- CEditItem ---------------------------------------------------------------------------------

CEditItem::CEditItem(InPlaceEditList& list, int row, int column, const std::string& text,
                     const wxRect& rect, long alignment)
    : wxTextCtrl(list.ItemArea(), ids::kEditItem, ToWx(text), rect.GetPosition(), rect.GetSize(),
                 wxBORDER_SIMPLE | wxTE_PROCESS_ENTER | alignment),
      m_list(list),
      m_row(row),
      m_column(column) {
  SetFont(list.GetFont());
  Bind(wxEVT_CHAR_HOOK, &CEditItem::OnCharHook, this);
  Bind(wxEVT_TEXT, &CEditItem::OnText, this);
  Bind(wxEVT_KILL_FOCUS, &CEditItem::OnKillFocus, this);
  SetFocus();
  // The caret goes to the start so that a text longer than the cell shows its beginning.
  SetInsertionPoint(0);
  ShowPosition(0);
}

// Enter, Esc and Tab belong to the edit: they are handled here and never reach the dialog.
// Enter and Esc hand the focus back to the list; Tab keeps the text and goes on to the next
// cell of the row (Shift+Tab to the one before), so that nothing typed next is lost.
void CEditItem::OnCharHook(wxKeyEvent& event) {
  switch (event.GetKeyCode()) {
    case WXK_TAB:
      m_list.EditNextCell(*this, event.ShiftDown());
      break;
    case WXK_ESCAPE:
      // The edit is cancelled before the focus moves. The other way round, OnKillFocus would run
      // first and store the text that Esc is meant to drop.
      Finish(true);
      m_list.SetFocus();
      break;
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER:
      Finish(false);
      m_list.SetFocus();
      break;
    default:
      event.Skip();
  }
}

void CEditItem::OnText(wxCommandEvent& event) {
  const int textWidth = GetTextExtent(GetValue()).x;
  const wxRect rect = GetRect();
  const int width = WidenedEditorWidth({rect.x, rect.y, rect.width, rect.height}, textWidth,
                                       m_list.ItemArea()->GetClientSize().x);
  // Only the width changes; the left edge and the height stay as EditCell placed them.
  if (width != rect.width) SetSize(width, rect.height);
  event.Skip();
}

void CEditItem::OnKillFocus(wxFocusEvent& event) {
  event.Skip();
  Finish(false);
}

void CEditItem::Finish(bool cancelled) {
  if (m_finished) return;
  // Set before anything else, because hiding the editor or moving the focus can bring OnKillFocus
  // back in here. The first call decides the outcome and later ones do nothing.
  m_finished = true;
  // No value means cancelled, which is different from an empty string: a cell the person has
  // emptied is passed on as "".
  const std::optional<std::string> text =
      cancelled ? std::nullopt : std::optional<std::string>(FromWx(GetValue()));
  Hide();
  m_list.EditEnded(*this, text);
  // Not deleted here: this may run inside one of the editor's own handlers.
  wxTheApp->ScheduleForDestruction(this);
}

// ---- InPlaceEditList ---------------------------------------------------------------------------

InPlaceEditList::InPlaceEditList(wxWindow* parent, wxWindowID id, StartOn startOn,
                                 EditableColumns editable, bool selectWholeText, long style,
                                 const wxSize& size)
    : ModelListCtrl(parent, id, nullptr, style, size),
      m_startOn(startOn),
      m_editable(std::move(editable)),
      m_selectWholeText(selectWholeText) {
  ItemArea()->Bind(startOn == StartOn::Click ? wxEVT_LEFT_UP : wxEVT_LEFT_DCLICK,
                   &InPlaceEditList::OnClick, this);
  Bind(wxEVT_LIST_KEY_DOWN, &InPlaceEditList::OnListKeyDown, this);
}

InPlaceEditList::~InPlaceEditList() {
  // The base classes are torn down after this destructor, and a click handler left on the item
  // area would then point at a part of the list that is gone.
  ItemArea()->Unbind(m_startOn == StartOn::Click ? wxEVT_LEFT_UP : wxEVT_LEFT_DCLICK,
                     &InPlaceEditList::OnClick, this);
  if (m_editor != nullptr) m_editor->Abandon();
}

void InPlaceEditList::OnClick(wxMouseEvent& event) {
  event.Skip();
  const ListCell cell = CellAt(event.GetPosition());
  if (cell.row < 0) return;
  // After the list has taken the click (selection, check box) itself.
  CallAfter([this, cell] {
    if (!HasFocus()) SetFocus();
    EditCell(cell.row, cell.column);
  });
}

// Delete removes the focused row from the model; every other key goes on to the list.
void InPlaceEditList::OnListKeyDown(wxListEvent& event) {
  if (event.GetKeyCode() != WXK_DELETE) {
    event.Skip();
    return;
  }
  const int row = Model().FocusedRow();
  if (row >= 0) Model().DeleteRow(row);
}

// Returns the new editor, or null when the column is not editable, the cell does not exist or the
// row cannot be brought into view. These checks come before the open editor is finished, so a
// refused request leaves it open.
CEditItem* InPlaceEditList::EditCell(int row, int column) {
  if (!m_editable.Editable(column) || column >= Model().ColumnCount()) return nullptr;
  if (row < 0 || row >= Model().RowCount() || !EnsureVisible(row)) return nullptr;
  if (m_editor != nullptr) m_editor->Finish(false);
  const int clientWidth = ItemArea()->GetClientSize().x;
  wxRect cell = CellRect(row, column);
  const EditorPlacement placement =
      PlaceEditor({cell.x, cell.y, cell.width, cell.height}, clientWidth);
  if (placement.scrollBy != 0) {
    ScrollHorizontally(placement.scrollBy);
    // Scrolling has moved the cell, so its rectangle is read again: if it lay at x 300 and now
    // lies at 220, the editor has to open at 220.
    cell = CellRect(row, column);
  }
  const EditRect& r = placement.editor;
  // The editor aligns its text as the column does, so the text keeps its side of the cell when the
  // edit opens.
  long alignment = wxTE_LEFT;
  if (Model().Column(column).align == ColumnAlign::Right) alignment = wxTE_RIGHT;
  if (Model().Column(column).align == ColumnAlign::Centre) alignment = wxTE_CENTRE;
  m_editor = new CEditItem(*this, row, column, std::string(Model().CellText(row, column)),
                           wxRect(cell.x, r.y, r.width, r.height), alignment);
  if (m_selectWholeText) m_editor->SelectAll();
  return m_editor;
}

// Looks for the next editable column of the same row and never goes on to another row. With
// columns 0 and 2 of three editable, Tab from 0 passes over 1 and opens 2; Tab from 2 reaches 3,
// which is no column, and the list takes the focus.
void InPlaceEditList::EditNextCell(CEditItem& editor, bool backward) {
  const int row = editor.Row();
  // Counted before Finish, so that the comparison below can tell whether storing the text changed
  // the number of rows.
  const int rows = Model().RowCount();
  const int step = backward ? -1 : 1;
  int column = editor.Column() + step;
  while (column >= 0 && column < Model().ColumnCount() && !m_editable.Editable(column)) {
    column += step;
  }
  editor.Finish(false);
  // Ending the edit may remove the row (an account without server): then the list keeps the
  // focus.
  if (Model().RowCount() == rows && column >= 0 && column < Model().ColumnCount() &&
      EditCell(row, column) != nullptr) {
    return;
  }
  SetFocus();
}

void InPlaceEditList::EditEnded(CEditItem& editor, const std::optional<std::string>& text) {
  // Cleared before the text is stored, so that code run by the steps below does not find an editor
  // that has already ended.
  if (m_editor == &editor) m_editor = nullptr;
  EndLabelEdit(editor.Row(), editor.Column(), text);
  // Runs after a cancelled edit too.
  if (m_afterEdit) m_afterEdit();
}

void InPlaceEditList::EndLabelEdit(int row, int column, const std::optional<std::string>& text) {
  EndCellEdit(Model(), row, column, text);
}

// ---- The SQL command list --------------------------------------------------------------------

CEditSQLList::CEditSQLList(wxWindow* parent, wxWindowID id, const wxSize& size)
    : InPlaceEditList(parent, id, StartOn::DoubleClick, EditableColumns{{true, true, true}}, true,
                      wxLC_SINGLE_SEL, size) {}

}  // namespace veltrane
