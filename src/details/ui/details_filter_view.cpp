/*
 * Loads one filter and fills its window, and holds the step that the escalation window shares with
 * it. Both views read the object, build tree and pages, fill their own General page and then hand
 * the rest to ShowWorkflowPages.
 */
#include "details/ui/details_filter_view.h"

#include "common/texts/status_list_text.h"
#include "common/ui_port.h"
#include "details/filter_details.h"
#include "details/ui/pp_actions.h"
#include "details/ui/pp_filter_basic.h"

namespace veltrane {

wxIMPLEMENT_DYNAMIC_CLASS(DetailsFilterView, wxView);

// The page is used without a null check, so callers run CreatePages first. getOperation names the
// API call in the status list, as each caller loads with a different one.
void ShowWorkflowPages(WorkflowDetails& details, const char* getOperation, PPActions* actions) {
  // The window still opens with what came back, but not as if it were the whole object.
  if (!details.getStatus.empty()) ShowStatusList(details.getStatus, getOperation);
  actions->ShowActions(details.ifActions, details.elseActions);
}

void DetailsFilterView::CreatePages() {
  AddPage(m_general = new PPFilterBasic(PageParent()));
  AddPage(m_actions = new PPActions(PageParent()));
  AddHistoryAndHelpPages();
}

bool DetailsFilterView::LoadObject() {
  std::optional<WorkflowDetails> details;
  {
    BusyCursor busy;
    details = LoadFilterDetails(Request().control, Request().objectName);
  }
  if (!details) return false;
  InsertTreeItems();
  CreatePages();
  m_general->ShowGeneral(details->general);
  ShowWorkflowPages(*details, "ARGetFilter", m_actions);
  ShowHistoryAndHelp(details->history, details->help);
  ShowFirstPageAndName();
  return true;
}

}  // namespace veltrane
