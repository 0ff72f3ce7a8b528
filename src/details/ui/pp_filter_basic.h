#pragma once
// The General page of the filter window: enabled, execution order, forms, the operations it
// runs on and the Run If qualification, all read-only (boxes disabled).

#include <wx/panel.h>

#include <map>

#include "details/filter_details.h"

class wxCheckBox;
class wxTextCtrl;

namespace veltrane {

class ModelListCtrl;

class PPFilterBasic : public wxPanel {
 public:
  explicit PPFilterBasic(wxWindow* parent);

  void ShowGeneral(const WorkflowGeneral& general);
  /// Sets the six execute-on boxes by the operation mask.
  void ShowFilterExecuteOn(std::uint32_t operationMask);

  /// The execute-on box of that id.
  wxCheckBox* Box(int id) const;
  ModelListCtrl* FormsList() const { return m_forms; }

 private:
  void ShowBoxes(const std::vector<std::pair<int, bool>>& states);

  wxCheckBox* m_enable = nullptr;
  wxTextCtrl* m_order = nullptr;
  ModelListCtrl* m_forms = nullptr;
  std::map<int, wxCheckBox*> m_boxes;
  wxTextCtrl* m_runIf = nullptr;
};

}  // namespace veltrane
