// The result lists' own commands: Select All, Remove, Copy, Count and Convert to Date/Time.

#include <algorithm>
#include <vector>

#include "common/list/copy_text.h"
#include "common/list/list_helpers.h"
#include "common/messages.h"
#include "common/ui/clipboard_text.h"
#include "common/ui/model_list_ctrl.h"
#include "common/ui/wx_string.h"
#include "resources/ids.h"
#include "serverwindow/result_columns.h"
#include "serverwindow/result_menus.h"
#include "serverwindow/ui/child_frame.h"
#include "serverwindow/ui/veltrane_doc.h"
#include "serverwindow/ui/veltrane_view.h"

namespace veltrane {

// The type is checked before it indexes resultLists, so with no list current the command does
// nothing.
void CVeltraneView::OnSelectAll(wxCommandEvent&) {
  const ObjectType type = m_doc->currentType;
  if (!IsObjectType(type)) return;
  SelectAllRows(m_doc->resultLists[type]);
}

void CVeltraneView::OnRemove(wxCommandEvent&) {
  const ObjectType type = m_doc->currentType;
  if (type == ObjectType::None) return;
  RemoveSelectedRows(m_doc->resultLists[type]);
  m_lists[type]->SetFocus();
  // The count is read after RemoveSelectedRows has run, so the status bar gives the rows still in
  // the list.
  Frame()->SetStatusText(RemainingRowsText(type, m_doc->resultLists[type].RowCount()));
}

// Ctrl+C comes here too; like the menu item it does nothing while the menu greys Copy (several
// rows selected: there is no one cell to copy).
void CVeltraneView::OnCopyCell(wxCommandEvent&) {
  const ObjectType type = m_doc->currentType;
  if (IsObjectType(type)) {
    // NewContextMenu passes the row's column 2 text as third argument; here it is empty, so the
    // greying of Copy may depend only on type and selection count, or Ctrl+C and the menu would
    // disagree.
    const std::vector<int> greyed =
        GreyedResultCommands(type, m_doc->resultLists[type].SelectedCount(), {});
    if (std::find(greyed.begin(), greyed.end(), ids::kCopyCell) != greyed.end()) return;
  }
  PutTextOnClipboard(CopyText());
}

void CVeltraneView::OnCount(wxCommandEvent&) {
  const ListModel& forms = m_doc->resultLists[ObjectType::Forms];
  if (forms.RowCount() == 0) return;
  const std::vector<int> selected = forms.SelectedRows();
  // The last selected row wins: with rows 2 and 5 selected, row 5 is counted. Without a selection
  // the last clicked row is used, which may be -1 or, after a removal, past the end; hence the
  // range check.
  const int row = !selected.empty() ? selected.back() : m_doc->lastRow;
  if (row < 0 || row >= forms.RowCount()) return;
  ServerAnswer<std::string> answer;
  {
    // The block ends the hourglass before a message box opens.
    BusyCursor busy;
    answer = m_doc->reads.countRecords(m_doc->connection, std::string(forms.CellText(row, 1)));
  }
  const std::string text = RecordCountMessage(answer);
  if (answer.value) {
    ShowPlainMessage(text);
  } else {
    ShowMessage(text, true);
  }
}

// Converts the last clicked column in every row, selected or not.
void CVeltraneView::OnConvertToDateTime(wxCommandEvent&) {
  const ObjectType type = m_doc->currentType;
  if (!IsObjectType(type)) return;
  ListModel& list = m_doc->resultLists[type];
  {
    // The inner block closes the batch before the column preferences are applied.
    ListModel::Batch batch(list);
    for (int row = 0; row < list.RowCount(); ++row) {
      list.SetCellText(row, m_doc->lastColumn,
                       CellAsDateTime(std::string(list.CellText(row, m_doc->lastColumn))));
    }
  }
  ApplyColumnPreferences(type);
}

}  // namespace veltrane
