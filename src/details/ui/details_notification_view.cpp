/*
 * Shows the text of one notify action with the history and help loaded beside it. It takes the
 * same path as the message window, through LoadActionDetails, with its own loader and result type;
 * nothing is built when the result is empty.
 */
#include "details/ui/details_notification_view.h"

#include "details/notification_details.h"
#include "details/ui/action_details_load.h"
#include "details/ui/pp_notification.h"

namespace veltrane {

wxIMPLEMENT_DYNAMIC_CLASS(DetailsNotificationView, wxView);

void DetailsNotificationView::CreatePages() {
  AddPage(m_notification = new PPNotification(PageParent()));
  AddHistoryAndHelpPages();
}

bool DetailsNotificationView::LoadObject() {
  std::optional<NotificationDetails> details =
      LoadActionDetails(Request(), &LoadNotificationDetails);
  if (!details) return false;
  InsertTreeItems();
  CreatePages();
  m_notification->ShowNotification(details->text);
  ShowHistoryAndHelp(details->history, details->help);
  ShowFirstPageAndName();
  return true;
}

}  // namespace veltrane
