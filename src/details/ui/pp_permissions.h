#pragma once
// The Permissions page: the groups that may use the object, sortable by any column.

#include <wx/panel.h>

#include "common/list/list_sorting.h"
#include "details/text_table.h"

class wxCheckBox;

namespace veltrane {

class ModelListCtrl;

class PPPermissions : public wxPanel {
 public:
  explicit PPPermissions(wxWindow* parent);

  /// Shows the rows (PermissionRows).
  void ShowPermissions(const TextTable& table);
  /// Shows "Allow Any User to Submit" (the field window does).
  void ShowAnyUserSubmit(bool checked);

  ModelListCtrl* List() const { return m_list; }

 private:
  ModelListCtrl* m_list;
  wxCheckBox* m_anyUserSubmit;
  /// One last sort for every Permissions page of the program.
  static SortState s_sort;
};

}  // namespace veltrane
