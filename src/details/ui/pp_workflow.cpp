/*
 * Extends ListPage with opening, exporting and copying of rows. SetSubject stores the kind, form
 * and connection that OpenRow later combines with a row's cells to decide which window to open, so
 * it should be called before rows are activated. The menu built on a right click sends command ids
 * back to this page, where the constructor has bound their handlers. Copy works on the text of the
 * clicked cell, while the menu itself depends on the selection.
 */
#include "details/ui/pp_workflow.h"

#include <wx/menu.h>

#include "common/list/copy_text.h"
#include "common/list/list_helpers.h"
#include "common/ui/clipboard_text.h"
#include "common/ui/list_shortcuts.h"
#include "common/ui/model_list_ctrl.h"
#include "details/ui/details_openers.h"
#include "details/workflow_rows.h"
#include "exports/csv_export.h"
#include "resources/ids.h"

namespace veltrane {

SortState PPWorkflow::s_sort;

PPWorkflow::PPWorkflow(wxWindow* parent)
    : ListPage(parent, ids::kWorkflowList, ids::kWorkflowCaption) {
  List()->Bind(wxEVT_LIST_ITEM_ACTIVATED,
               [this](wxListEvent& event) { OpenRow(static_cast<int>(event.GetIndex())); });
  // A right click below the last row counts too, so the rows' own window reports it.
  List()->ItemArea()->Bind(wxEVT_RIGHT_UP, &PPWorkflow::OnRightClick, this);
  Bind(
      wxEVT_MENU, [this](wxCommandEvent&) { SelectAllRows(List()->Model()); }, ids::kSelectAllRows);
  Bind(wxEVT_MENU, &PPWorkflow::OnCopy, this, ids::kCopyCell);
  Bind(
      wxEVT_MENU, [this](wxCommandEvent&) { ExportCsv(); }, ids::kExportCsv);
}

void PPWorkflow::SetSubject(std::string kind, std::string formName,
                            const arapi::ARControlStruct& control) {
  m_kind = std::move(kind);
  m_formName = std::move(formName);
  m_control = control;
}

void PPWorkflow::ShowWorkflow(const PageList& page, bool keepOrder) {
  // ListPage takes the opposite flag: keepOrder false asks it for the sorted fill, keepOrder true
  // for the plain one.
  ShowList(page, !keepOrder);
  List()->EnableSorting(SortKindsOf(page.table.columns), &s_sort);
}

void PPWorkflow::OpenRow(int row) {
  const ListModel& model = List()->Model();
  // The index comes from a list event or a caller and can be -1 or past the end; either is
  // ignored.
  if (row < 0 || row >= model.RowCount()) return;
  const auto opening = WorkflowRowOpening(m_kind, m_formName, model.RowCells(row), m_control);
  // An empty result means that the row stands for nothing that can be opened, so the activation
  // does nothing.
  if (opening) OpenDetails(opening->kind, opening->request);
}

void PPWorkflow::ExportCsv() const { ExportListToCSV(List()->Model(), "RelatedItems.csv"); }

void PPWorkflow::OnRightClick(wxMouseEvent& event) {
  const ListModel& model = List()->Model();
  const ListCell cell = List()->CellAt(event.GetPosition());
  // The cell's text is stored now because OnCopy runs from a menu command, which carries no mouse
  // position. A click outside the cells stores an empty string, so text from an earlier click is
  // not copied by mistake.
  CopyText() =
      cell.row >= 0 && cell.column >= 0 ? model.CellText(cell.row, cell.column) : std::string();
  if (model.RowCount() == 0 || model.SelectedCount() == 0) return;
  wxMenu menu;
  auto* exports = new wxMenu;
  exports->Append(ids::kExportCsv, "CSV File");
  menu.AppendSubMenu(exports, "Export");
  menu.Append(ids::kSelectAllRows, ListMenuCaption(ids::kSelectAllRows, "Select All"));
  menu.AppendSeparator();
  menu.Append(ids::kCopyCell, ListMenuCaption(ids::kCopyCell, "Copy"));
  // PopupMenu returns only after the menu is closed, so the menu can live on the stack; it owns
  // and deletes the Export submenu.
  PopupMenu(&menu, List()->ContextMenuPosition(*this));
}

void PPWorkflow::OnCopy(wxCommandEvent&) { PutTextOnClipboard(CopyText()); }

}  // namespace veltrane
