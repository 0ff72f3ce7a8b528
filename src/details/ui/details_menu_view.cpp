/*
 * Loads one character menu and shows only its history and help, the two pages the base class
 * supplies. A status in the result is reported without stopping the window; only a missing result
 * does that.
 */
#include "details/ui/details_menu_view.h"

#include "common/texts/status_list_text.h"
#include "common/ui_port.h"
#include "details/menu_details.h"

namespace veltrane {

wxIMPLEMENT_DYNAMIC_CLASS(DetailsMenuView, wxView);

void DetailsMenuView::CreatePages() { AddHistoryAndHelpPages(); }

bool DetailsMenuView::LoadObject() {
  std::optional<MenuDetails> details;
  {
    BusyCursor busy;
    details = LoadMenuDetails(Request().control, Request().objectName);
  }
  if (!details) return false;
  if (!details->getStatus.empty()) ShowStatusList(details->getStatus, "ARGetCharMenu");
  InsertTreeItems();
  CreatePages();
  ShowHistoryAndHelp(details->history, details->help);
  ShowFirstPageAndName();
  return true;
}

}  // namespace veltrane
