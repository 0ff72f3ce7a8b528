#include "details/ui/details_menu_view.h"

#include "common/status_list_text.h"
#include "common/ui_port.h"
#include "details/menu_details.h"
#include "details/ui/pp_help.h"
#include "details/ui/pp_history.h"

namespace veltrane {

wxIMPLEMENT_DYNAMIC_CLASS(DetailsMenuView, wxView);

void DetailsMenuView::CreatePages() {
  AddPage(m_history = new PPHistory(PageParent()));
  AddPage(m_help = new PPHelp(PageParent()));
}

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
  m_history->ShowHistory(details->history);
  m_help->ShowHelp(details->help);
  ShowFirstPageAndName();
  return true;
}

}  // namespace veltrane
