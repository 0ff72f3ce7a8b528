/*
 * Loads one escalation and fills its window. The object is read first, and the tree and pages are
 * built only when the read gives a result, so a failed load leaves them empty. The Actions page is
 * filled through ShowWorkflowPages, shared with the filter window.
 */
#include "details/ui/details_escalation_view.h"

#include "common/ui_port.h"
#include "details/filter_details.h"
#include "details/ui/details_filter_view.h"
#include "details/ui/pp_actions.h"
#include "details/ui/pp_escalation_basic.h"

namespace veltrane {

wxIMPLEMENT_DYNAMIC_CLASS(DetailsEscalationView, wxView);

void DetailsEscalationView::CreatePages() {
  AddPage(m_general = new PPEscalationBasic(PageParent()));
  AddPage(m_actions = new PPActions(PageParent()));
  AddHistoryAndHelpPages();
}

bool DetailsEscalationView::LoadObject() {
  std::optional<WorkflowDetails> details;
  {
    BusyCursor busy;
    details = LoadEscalationDetails(Request().control, Request().objectName);
  }
  if (!details) return false;
  InsertTreeItems();
  CreatePages();
  // Needs CreatePages to have run: m_general and m_actions are null until then.
  m_general->ShowGeneral(details->general);
  ShowWorkflowPages(*details, "ARGetEscalation", m_actions);
  ShowHistoryAndHelp(details->history, details->help);
  ShowFirstPageAndName();
  return true;
}

}  // namespace veltrane
