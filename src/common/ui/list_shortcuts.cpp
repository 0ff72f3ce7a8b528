/*
 * Turns Ctrl+A and Ctrl+C pressed in a list's rows into menu commands. Mouse presses record the
 * column, a key press picks the command, and for Copy the cell's text goes into the shared
 * CopyText() before the event travels up the windows, so that the handler finds it there.
 */
#include "common/ui/list_shortcuts.h"

#include <memory>
#include <optional>
#include <string>

#include "common/list/copy_text.h"
#include "common/ui/model_list_ctrl.h"
#include "resources/ids.h"

namespace veltrane {
namespace {

std::optional<int> ShortcutCommand(const wxKeyEvent& event) {
  // The modifiers must match exactly: Ctrl+Shift+C is no shortcut.
  if (event.GetModifiers() != wxMOD_CONTROL) return std::nullopt;
  switch (event.GetKeyCode()) {
    case 'A':
      return ids::kSelectAllRows;
    case 'C':
      return ids::kCopyCell;
    default:
      return std::nullopt;
  }
}

// The focused row wins over the first selected one; -1 when there is neither.
int CurrentRow(const ModelListCtrl& list) {
  const long focused = list.GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_FOCUSED);
  if (focused >= 0) return static_cast<int>(focused);
  return static_cast<int>(list.GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED));
}

// Sends command from the list up to the window that offers it; whether one did.
bool SendCommand(ModelListCtrl& list, int command, int column) {
  const std::string previous = CopyText();
  if (command == ids::kCopyCell) {
    const int row = CurrentRow(list);
    const ListModel& model = list.Model();
    // A row or column outside the model, such as row -1, gives an empty text.
    CopyText() = row >= 0 && row < model.RowCount() && column < model.ColumnCount()
                     ? std::string(model.CellText(row, column))
                     : std::string();
  }
  wxCommandEvent event(wxEVT_MENU, command);
  event.SetEventObject(&list);
  const bool handled = list.ProcessWindowEvent(event);
  // No window took the command, so the earlier text is put back.
  if (!handled) CopyText() = previous;
  return handled;
}

}  // namespace

wxString ListMenuCaption(int command, const wxString& caption) {
  if (command == ids::kSelectAllRows) return caption + "\tCtrl+A";
  if (command == ids::kCopyCell) return caption + "\tCtrl+C";
  return caption;
}

void BindListShortcuts(ModelListCtrl& list) {
  // The rows' own window has the keyboard and the clicks.
  wxWindow* area = list.ItemArea();
  // Shared by the handlers, which keep it alive after this function returns.
  auto column = std::make_shared<int>(0);
  const auto remember = [&list, column](wxMouseEvent& event) {
    const ListCell cell = list.CellAt(event.GetPosition());
    // A press that hits no column keeps the last one: after column 2, Ctrl+C still copies from
    // column 2.
    if (cell.column >= 0) *column = cell.column;
    event.Skip();
  };
  area->Bind(wxEVT_LEFT_DOWN, remember);
  area->Bind(wxEVT_RIGHT_DOWN, remember);
  area->Bind(wxEVT_KEY_DOWN, [&list, column](wxKeyEvent& event) {
    const std::optional<int> command = ShortcutCommand(event);
    if (!command || !SendCommand(list, *command, *column)) event.Skip();
  });
}

}  // namespace veltrane
