/*
 * Shows one message action together with the history and help that come with it. LoadActionDetails
 * gets the whole request and the loader to use, and an empty result ends the load before any page
 * is made.
 */
#include "details/ui/details_message_view.h"

#include "details/message_details.h"
#include "details/ui/action_details_load.h"
#include "details/ui/pp_message.h"

namespace veltrane {

wxIMPLEMENT_DYNAMIC_CLASS(DetailsMessageView, wxView);

void DetailsMessageView::CreatePages() {
  AddPage(m_message = new PPMessage(PageParent()));
  AddHistoryAndHelpPages();
}

bool DetailsMessageView::LoadObject() {
  std::optional<MessageDetails> details = LoadActionDetails(Request(), &LoadMessageDetails);
  if (!details) return false;
  InsertTreeItems();
  CreatePages();
  m_message->ShowMessage(*details);
  ShowHistoryAndHelp(details->history, details->help);
  ShowFirstPageAndName();
  return true;
}

}  // namespace veltrane
