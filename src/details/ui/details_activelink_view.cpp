/*
 * Loads an active link and spreads its parts over the window's pages. The order in LoadObject
 * counts: the read comes first, so a missing object returns before a tree item or page is made,
 * and CreatePages must run before the Show calls, which use the page pointers it sets.
 */
#include "details/ui/details_activelink_view.h"

#include "common/texts/status_list_text.h"
#include "common/ui_port.h"
#include "details/active_link_details.h"
#include "details/ui/pp_actions.h"
#include "details/ui/pp_activelink_basic.h"
#include "details/ui/pp_permissions.h"

namespace veltrane {

wxIMPLEMENT_DYNAMIC_CLASS(DetailsActivelinkView, wxView);

void DetailsActivelinkView::CreatePages() {
  AddPage(m_general = new PPActivelinkBasic(PageParent()));
  AddPage(m_actions = new PPActions(PageParent()));
  AddPage(m_permissions = new PPPermissions(PageParent()));
  AddHistoryAndHelpPages();
}

bool DetailsActivelinkView::LoadObject() {
  std::optional<ActiveLinkDetails> details;
  {
    // The inner block ends the busy cursor before the status list is shown.
    BusyCursor busy;
    details = LoadActiveLinkDetails(Request().control, Request().objectName);
  }
  if (!details) return false;
  // The window still opens with what came back, but not as if it were the active link.
  if (!details->getStatus.empty()) ShowStatusList(details->getStatus, "ARGetActiveLink");
  InsertTreeItems();
  CreatePages();
  m_general->ShowGeneral(details->general);
  m_actions->ShowActions(details->ifActions, details->elseActions);
  m_permissions->ShowPermissions(std::move(details->permissions));
  ShowHistoryAndHelp(details->history, details->help);
  ShowFirstPageAndName();
  return true;
}

}  // namespace veltrane
