/*
 * Shows result rows in a list with an optional context menu for export, selection and copying. The
 * constructor sets up the columns, ShowRows replaces the content, and SetMenu must be called
 * before a right click has any effect here. A right click first stores the text of the cell under
 * the pointer, which the Copy command later puts on the clipboard.
 */
#include "references/ui/analysis_list.h"

#include <wx/menu.h>

#include "common/list/copy_text.h"
#include "common/list/list_helpers.h"
#include "common/ui/clipboard_text.h"
#include "common/ui/list_shortcuts.h"
#include "details/text_table.h"
#include "resources/ids.h"

namespace veltrane {

AnalysisList::AnalysisList(wxWindow* parent, int id, const std::vector<std::string>& columns,
                           std::vector<int> sortKinds, SortState* state)
    : ModelListCtrl(parent, id, nullptr, wxLC_HRULES | wxLC_VRULES) {
  FillListModel(Model(), {columns, {}});
  // Sorting needs a state object from the caller; with null, sortKinds goes unused.
  if (state != nullptr) EnableSorting(std::move(sortKinds), state);
  AutoSizeColumns(-1);
}

void AnalysisList::SetMenu(Menu menu) {
  m_menu = std::move(menu);
  // The handlers are bound once and read m_menu when they run, so a later SetMenu swaps the
  // actions without binding a second set.
  if (m_hasMenu) return;
  m_hasMenu = true;
  // A right click below the last row counts too, so the rows' own window reports it.
  ItemArea()->Bind(wxEVT_RIGHT_UP, &AnalysisList::OnRightClick, this);
  Bind(
      wxEVT_MENU,
      [this](wxCommandEvent&) {
        // An action that was not set makes the command do nothing.
        if (m_menu.exportCsv) m_menu.exportCsv();
      },
      ids::kExportCsv);
  Bind(
      wxEVT_MENU,
      [this](wxCommandEvent&) {
        if (m_menu.exportDefinitions) m_menu.exportDefinitions();
      },
      ids::kExportDefinitions);
  Bind(
      wxEVT_MENU, [this](wxCommandEvent&) { SelectAllRows(Model()); }, ids::kSelectAllRows);
  Bind(
      wxEVT_MENU, [this](wxCommandEvent&) { OnCopy(); }, ids::kCopyCell);
}

void AnalysisList::ShowRows(const std::vector<std::vector<std::string>>& rows) {
  ListModel& model = Model();
  {
    // The inner block ends the batch before AutoSizeColumns runs, so the widths are worked out on
    // the finished list.
    ListModel::Batch batch(model);
    model.DeleteAllRows();
    model.ReserveRows(rows.size());
    for (const std::vector<std::string>& row : rows) model.AppendRow(row);
  }
  AutoSizeColumns(-1);
}

// Returns whether the menu may be shown. With showMenu false, everything but the popup happens,
// the stored copy text included.
bool AnalysisList::RightClickAt(const wxPoint& point, bool showMenu) {
  const ListModel& model = Model();
  const ListCell cell = CellAt(point);
  // A click outside the cells stores an empty string, so Copy cannot reuse the text of an earlier
  // click. This comes before the selection test and so happens even when no menu appears.
  CopyText() =
      cell.row >= 0 && cell.column >= 0 ? model.CellText(cell.row, cell.column) : std::string();
  if (m_menu.onlyWithSelection && (model.RowCount() == 0 || model.SelectedCount() == 0)) {
    return false;
  }
  if (!showMenu) return true;
  // Allocated with new because AppendSubMenu hands ownership to the outer menu, which deletes it
  // on leaving the function.
  auto* exports = new wxMenu;
  exports->Append(ids::kExportCsv, "CSV File");
  if (m_menu.exportDefinitions) exports->Append(ids::kExportDefinitions, "Definition File");
  wxMenu menu;
  menu.AppendSubMenu(exports, "Export");
  menu.Append(ids::kSelectAllRows, ListMenuCaption(ids::kSelectAllRows, "Select All"));
  menu.AppendSeparator();
  menu.Append(ids::kCopyCell, ListMenuCaption(ids::kCopyCell, "Copy"));
  PopupMenu(&menu, ContextMenuPosition(*this));
  return true;
}

// The position is relative to ItemArea, the window that the handler is bound to.
void AnalysisList::OnRightClick(wxMouseEvent& event) { RightClickAt(event.GetPosition()); }

void AnalysisList::OnCopy() { PutTextOnClipboard(CopyText()); }

}  // namespace veltrane
