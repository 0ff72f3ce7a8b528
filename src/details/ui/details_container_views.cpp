/*
 * One loading path serves three kinds of container window, and a subclass changes the permission
 * columns by overriding Permissions. A missing object ends the load before a page exists.
 */
#include "details/ui/details_container_views.h"

#include "common/ui_port.h"
#include "details/container_details.h"
#include "details/ui/pp_container.h"
#include "details/ui/pp_permissions.h"

namespace veltrane {

wxIMPLEMENT_DYNAMIC_CLASS(DetailsApplicationView, wxView);
wxIMPLEMENT_DYNAMIC_CLASS(DetailsPackinglistView, wxView);
wxIMPLEMENT_DYNAMIC_CLASS(DetailsWebserviceView, wxView);

void DetailsContainerView::CreatePages() {
  wxWindow* parent = PageParent();
  AddPage(m_general = new PPContainerOther(parent));
  AddPage(m_permissions = new PPPermissions(parent));
  AddHistoryAndHelpPages();
}

bool DetailsContainerView::LoadObject() {
  std::optional<ContainerDetails> details;
  {
    BusyCursor busy;
    // Permissions is virtual, so a packing list passes GroupsOnly here and the other two pass
    // VisibleHidden.
    details = LoadContainerDetails(Request().control, Request().objectName, Permissions());
  }
  if (!details) return false;
  InsertTreeItems();
  CreatePages();
  m_general->ShowLabelAndDescription(details->common.label, details->common.description);
  m_permissions->ShowPermissions(details->common.permissions);
  ShowHistoryAndHelp(details->common.history, details->common.help);
  // Comes after the pages are filled, so they already hold what could be read.
  ShowLoadFailures(details->failures);
  ShowFirstPageAndName();
  return true;
}

}  // namespace veltrane
