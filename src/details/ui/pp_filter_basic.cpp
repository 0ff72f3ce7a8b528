/*
 * Lays out the enable, order and forms row, a row of execute-on boxes and the Run If group, then
 * fills them from a WorkflowGeneral. The box states reach the page either ready made in that
 * structure or worked out from an operation mask, and both ways end in ShowBoxes, which finds each
 * box by its id.
 */
#include "details/ui/pp_filter_basic.h"

#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/textctrl.h>

#include "common/ui/model_list_ctrl.h"
#include "common/ui/multi_line_text.h"
#include "common/ui/wx_string.h"
#include "details/ui/workflow_page_parts.h"
#include "resources/ids.h"

namespace veltrane {

PPFilterBasic::PPFilterBasic(wxWindow* parent) : wxPanel(parent) {
  const int gap = FromDIP(5);
  wxSizer* top = BuildEnableOrderRow(
      this, {ids::kFilterEnable, ids::kFilterOrder, ids::kFilterForms}, m_enable, m_order, m_forms);

  auto* executeOn = new wxStaticBoxSizer(wxHORIZONTAL, this, "Execute On :");
  for (int id : FilterExecuteOnLayout()) {
    auto* box = new wxCheckBox(executeOn->GetStaticBox(), id, ToWx(FilterExecuteOnCaption(id)));
    // Disabling stops the user from changing the box, while SetValue still works from code.
    box->Disable();
    m_boxes[id] = box;
    executeOn->Add(box, wxSizerFlags().Border(wxALL, FromDIP(3)));
  }

  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(top, wxSizerFlags().Expand().Border(wxALL, gap));
  sizer->Add(executeOn, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT, gap));
  m_runIf = AddRunIfGroup(this, sizer);
  SetSizer(sizer);
}

void PPFilterBasic::ShowGeneral(const WorkflowGeneral& general) {
  m_enable->SetValue(general.enabled);
  m_order->ChangeValue(ToWx(general.order));
  ShowForms(m_forms, general.forms);
  ShowBoxes(general.boxes);
  ChangeMultiLineText(m_runIf, general.runIf);
}

// Changes the execute-on boxes alone; the rest of the page keeps what ShowGeneral put there.
void PPFilterBasic::ShowFilterExecuteOn(std::uint32_t operationMask) {
  ShowBoxes(FilterExecuteOnBoxStates(operationMask));
}

void PPFilterBasic::ShowBoxes(const std::vector<std::pair<int, bool>>& states) {
  // A box whose id is not in the list keeps its earlier state, and an id without a box is skipped.
  for (auto [id, checked] : states) {
    if (wxCheckBox* box = Box(id)) box->SetValue(checked);
  }
}

wxCheckBox* PPFilterBasic::Box(int id) const {
  const auto found = m_boxes.find(id);
  return found != m_boxes.end() ? found->second : nullptr;
}

}  // namespace veltrane
