#pragma once
// The Permissions page: the groups that may use the object, sortable by any column.

#include <wx/panel.h>

#include "details/page_sorting.h"
#include "details/text_table.h"

class wxCheckBox;
class wxListEvent;

namespace veltrane {

class TextTableList;

class PPPermissions : public wxPanel {
 public:
  explicit PPPermissions(wxWindow* parent);

  /// Shows the rows (PermissionRows).
  void ShowPermissions(TextTable table);
  /// Shows "Allow Any User to Submit" (the field window does).
  void ShowAnyUserSubmit(bool checked);

  TextTableList* List() const { return m_list; }

 private:
  void OnColumnClick(wxListEvent& event);

  TextTableList* m_list;
  wxCheckBox* m_anyUserSubmit;
  /// One last sort for every Permissions page of the program.
  static PageSortState s_sort;
};

}  // namespace veltrane
