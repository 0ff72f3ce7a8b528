#include "details/ui/details_message_view.h"

#include "common/status_list_text.h"
#include "common/ui_port.h"
#include "details/message_details.h"
#include "details/ui/pp_help.h"
#include "details/ui/pp_history.h"
#include "details/ui/pp_message.h"
#include "details/workflow_actions.h"

namespace veltrane {

wxIMPLEMENT_DYNAMIC_CLASS(DetailsMessageView, wxView);

void DetailsMessageView::CreatePages() {
  AddPage(m_message = new PPMessage(PageParent()));
  AddPage(m_history = new PPHistory(PageParent()));
  AddPage(m_help = new PPHelp(PageParent()));
}

bool DetailsMessageView::LoadObject() {
  const DetailsRequest& request = Request();
  std::optional<MessageDetails> details;
  {
    BusyCursor busy;
    details = LoadMessageDetails(request.control, request.objectName, request.sourceKind,
                                 request.actionIndex);
  }
  if (!details) return false;
  if (!details->getStatus.empty()) {
    ShowStatusList(details->getStatus, GetCallOf(request.sourceKind));
  }
  InsertTreeItems();
  CreatePages();
  m_message->ShowMessage(*details);
  m_history->ShowHistory(details->history);
  m_help->ShowHelp(details->help);
  ShowFirstPageAndName();
  return true;
}

}  // namespace veltrane
