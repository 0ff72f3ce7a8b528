// The result lists' right click, context menus and double click.

#include <memory>

#include "common/list/copy_text.h"
#include "common/ui/model_list_ctrl.h"
#include "resources/ids.h"
#include "serverwindow/result_commands.h"
#include "serverwindow/result_menus.h"
#include "serverwindow/ui/menu_builder.h"
#include "serverwindow/ui/result_list_openers.h"
#include "serverwindow/ui/veltrane_doc.h"
#include "serverwindow/ui/veltrane_view.h"

namespace veltrane {

// m_lists must be filled by now, because BindListEvents dereferences each list's pointer.
void CVeltraneView::BindEvents() {
  for (ObjectType type : kResultTypes) BindListEvents(type);
  Bind(wxEVT_MENU, &CVeltraneView::OnSelectAll, this, ids::kSelectAllRows);
  Bind(wxEVT_MENU, &CVeltraneView::OnRemove, this, ids::kRemoveRows);
  Bind(wxEVT_MENU, &CVeltraneView::OnCopyCell, this, ids::kCopyCell);
  Bind(wxEVT_MENU, &CVeltraneView::OnCount, this, ids::kCountRecords);
  Bind(wxEVT_MENU, &CVeltraneView::OnConvertToDateTime, this, ids::kConvertToDateTime);
  Bind(wxEVT_MENU, &CVeltraneView::OnBrowseData, this, ids::kBrowseData);
  Bind(wxEVT_MENU, &CVeltraneView::OnExportCsv, this, ids::kExportCsv);
  Bind(wxEVT_MENU, &CVeltraneView::OnExportDefinitions, this, ids::kExportDefinitions);
  Bind(wxEVT_MENU, &CVeltraneView::OnExportImageFiles, this, ids::kExportImageFiles);
  // These commands share one handler, which tells them apart by event id. A command with a handler
  // of its own above should stay out of this array: wxWidgets tries the handler bound last first,
  // so the shared one would take it.
  for (int command : kHandedOnResultCommands) {
    Bind(wxEVT_MENU, &CVeltraneView::OnHandedOnCommand, this, command);
  }
}

void CVeltraneView::BindListEvents(ObjectType objectType) {
  ModelListCtrl* list = m_lists[objectType];
  // A right click below the last row counts too, so the rows' own window reports it.
  list->ItemArea()->Bind(wxEVT_RIGHT_UP, [this, list](wxMouseEvent& event) {
    const wxPoint point = event.GetPosition();
    const ListCell cell = list->CellAt(point);
    // Where CellAt gives no column, as beside or below the rows, the column is found from the x
    // position. The mouse position is relative to the visible window, so the scroll offset is
    // added: a click at x 30 in a list scrolled by 100 looks up x 130.
    const int column =
        cell.column >= 0 ? cell.column : list->Model().ColumnAt(point.x + list->HorizontalScroll());
    OnRClickList(cell.row, column);
  });
  // Relies on the order of the enum: types before SqlResults open a row on double click,
  // SqlResults and those after it get no handler. Where a new type is placed decides which it is.
  if (objectType < ObjectType::SqlResults) {
    list->Bind(wxEVT_LIST_ITEM_ACTIVATED, [this, objectType](wxListEvent& event) {
      OnDblClkList(objectType, static_cast<int>(event.GetIndex()));
    });
  }
}

// The cell is stored first because the menu's commands run while the menu is up, and OnCount,
// OnCopyCell and OnConvertToDateTime read what was stored.
void CVeltraneView::OnRClickList(int row, int column) {
  RememberClickedCell(row, column);
  ShowContextMenu(row, column);
}

void CVeltraneView::RememberClickedCell(int row, int column) {
  m_doc->lastRow = row;
  m_doc->lastColumn = column;
  const ObjectType type = m_doc->currentType;
  // A click on no row empties the copy text, so Copy cannot hand out a cell from an earlier click.
  CopyText() = row >= 0 && IsObjectType(type) ? m_doc->resultLists[type].CellText(row, column)
                                              : std::string();
}

// The caller owns the returned menu. Null means that no menu is to be shown: no list is current,
// or ShowsResultListMenu refuses for this row count and row.
wxMenu* CVeltraneView::NewContextMenu(int row) {
  const ObjectType type = m_doc->currentType;
  if (type == ObjectType::None) return nullptr;
  const ListModel& model = m_doc->resultLists[type];
  if (!ShowsResultListMenu(model.RowCount(), row)) return nullptr;
  wxMenu* menu = BuildMenu(ResultListMenu(type));
  // The menu is built anew for each click, so entries are only ever disabled here and need no
  // enabling again.
  for (int command : GreyedResultCommands(type, model.SelectedCount(), model.CellText(row, 2))) {
    menu->Enable(command, false);
  }
  return menu;
}

void CVeltraneView::ShowContextMenu(int row, int) {
  // PopupMenu does not take ownership and returns once the menu is closed, so the pointer frees
  // the menu after its last use.
  const std::unique_ptr<wxMenu> menu(NewContextMenu(row));
  if (!menu) return;
  const ModelListCtrl* list = m_lists[m_doc->currentType];
  PopupMenu(menu.get(), list != nullptr ? list->ContextMenuPosition(*this) : wxDefaultPosition);
}

void CVeltraneView::OnDblClkList(ObjectType objectType, int row) {
  if (row < 0) return;  // not on a row: the last clicked row stays
  // Only the row is updated; the last clicked column and the copy text stay as the last right
  // click left them.
  m_doc->lastRow = row;
  OpenResultRow(*this, *m_doc, objectType, row);
}

void CVeltraneView::OnHandedOnCommand(wxCommandEvent& event) {
  RunResultCommand(*this, *m_doc, event.GetId());
}

void CVeltraneView::OnBrowseData(wxCommandEvent&) { OpenBrowseData(*m_doc); }

}  // namespace veltrane
