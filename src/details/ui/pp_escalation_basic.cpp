/*
 * Puts a disabled Enable box beside the forms list, with the Run If group beneath, and fills them
 * from a WorkflowGeneral. The order and execute-on states which that structure also carries are
 * not used here.
 */
#include "details/ui/pp_escalation_basic.h"

#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include "common/ui/model_list_ctrl.h"
#include "common/ui/multi_line_text.h"
#include "details/ui/workflow_page_parts.h"
#include "resources/ids.h"

namespace veltrane {

PPEscalationBasic::PPEscalationBasic(wxWindow* parent) : wxPanel(parent) {
  const int gap = FromDIP(5);
  m_enable = new wxCheckBox(this, ids::kEscalationEnable, "Enable");
  m_enable->Disable();
  m_forms = CreateFormsList(this, ids::kEscalationForms);
  auto* top = new wxBoxSizer(wxHORIZONTAL);
  top->Add(m_enable, wxSizerFlags().Border(wxRIGHT, FromDIP(10)));
  top->Add(m_forms, wxSizerFlags(1).Expand());
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(top, wxSizerFlags().Expand().Border(wxALL, gap));
  // Called after the top row is in the sizer, so that the group lands below it.
  m_runIf = AddRunIfGroup(this, sizer);
  SetSizer(sizer);
}

void PPEscalationBasic::ShowGeneral(const WorkflowGeneral& general) {
  m_enable->SetValue(general.enabled);
  ShowForms(m_forms, general.forms);
  ChangeMultiLineText(m_runIf, general.runIf);
}

}  // namespace veltrane
