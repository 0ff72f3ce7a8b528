#pragma once
// The General page of the escalation window: enabled, forms and the Run If qualification, all
// read-only. The window shows no schedule.

#include <wx/panel.h>

#include "details/filter_details.h"

class wxCheckBox;
class wxTextCtrl;

namespace veltrane {

class ModelListCtrl;

class PPEscalationBasic : public wxPanel {
 public:
  explicit PPEscalationBasic(wxWindow* parent);

  void ShowGeneral(const WorkflowGeneral& general);

  ModelListCtrl* FormsList() const { return m_forms; }

 private:
  wxCheckBox* m_enable = nullptr;
  ModelListCtrl* m_forms = nullptr;
  wxTextCtrl* m_runIf = nullptr;
};

}  // namespace veltrane
