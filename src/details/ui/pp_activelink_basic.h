#pragma once
// The General page of the active link window: enabled, order, forms, the execute-on boxes, the
// focus and control fields, the interval and the Run If qualification. Everything is shown
// read-only (boxes and combos disabled). The page scrolls when the window is too small for it.

#include <wx/panel.h>
#include <wx/scrolwin.h>

#include <map>

#include "details/active_link_general_page.h"

class wxCheckBox;
class wxComboBox;
class wxTextCtrl;

namespace veltrane {

class ModelListCtrl;

class PPActivelinkBasic : public wxScrolled<wxPanel> {
 public:
  explicit PPActivelinkBasic(wxWindow* parent);

  void ShowGeneral(const ActiveLinkGeneral& general);
  /// The execute-on boxes, the focus and control fields and the interval of general.
  void ShowExecuteOn(const ActiveLinkGeneral& general);

  /// The execute-on box of that id (hidden ones included).
  wxCheckBox* Box(int id) const;

 private:
  wxSizer* BuildGroup(const std::vector<std::vector<int>>& rows);
  wxSizer* BuildCombo(const char* label, wxComboBox*& combo, int id, long style);

  wxCheckBox* m_enable = nullptr;
  wxTextCtrl* m_order = nullptr;
  ModelListCtrl* m_forms = nullptr;
  std::map<int, wxCheckBox*> m_boxes;
  wxComboBox* m_focusField = nullptr;
  wxComboBox* m_controlField = nullptr;
  wxComboBox* m_interval = nullptr;
  wxTextCtrl* m_runIf = nullptr;
};

}  // namespace veltrane
