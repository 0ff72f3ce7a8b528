#include "details/ui/details_notification_view.h"

#include "common/status_list_text.h"
#include "common/ui_port.h"
#include "details/notification_details.h"
#include "details/ui/pp_help.h"
#include "details/ui/pp_history.h"
#include "details/ui/pp_notification.h"
#include "details/workflow_actions.h"

namespace veltrane {

wxIMPLEMENT_DYNAMIC_CLASS(DetailsNotificationView, wxView);

void DetailsNotificationView::CreatePages() {
  AddPage(m_notification = new PPNotification(PageParent()));
  AddPage(m_history = new PPHistory(PageParent()));
  AddPage(m_help = new PPHelp(PageParent()));
}

bool DetailsNotificationView::LoadObject() {
  const DetailsRequest& request = Request();
  std::optional<NotificationDetails> details;
  {
    BusyCursor busy;
    details = LoadNotificationDetails(request.control, request.objectName, request.sourceKind,
                                      request.actionIndex);
  }
  if (!details) return false;
  if (!details->getStatus.empty()) {
    ShowStatusList(details->getStatus, GetCallOf(request.sourceKind));
  }
  InsertTreeItems();
  CreatePages();
  m_notification->ShowNotification(details->text);
  m_history->ShowHistory(details->history);
  m_help->ShowHelp(details->help);
  ShowFirstPageAndName();
  return true;
}

}  // namespace veltrane
