#include "details/ui/details_field_view.h"

#include "common/status_list_text.h"
#include "common/ui_port.h"
#include "details/field_details.h"
#include "details/ui/pp_help.h"
#include "details/ui/pp_history.h"
#include "details/ui/pp_permissions.h"

namespace veltrane {

wxIMPLEMENT_DYNAMIC_CLASS(DetailsFieldView, wxView);

void DetailsFieldView::CreatePages() {
  AddPage(m_permissions = new PPPermissions(PageParent()));
  AddPage(m_history = new PPHistory(PageParent()));
  AddPage(m_help = new PPHelp(PageParent()));
}

bool DetailsFieldView::LoadObject() {
  std::optional<FieldDetails> details;
  {
    BusyCursor busy;
    details = LoadFieldDetails(Request().control, Request().formName, Request().objectKey);
  }
  if (!details) return false;
  if (!details->getStatus.empty()) ShowStatusList(details->getStatus, "ARGetField");
  InsertTreeItems();
  CreatePages();
  m_permissions->ShowAnyUserSubmit(details->anyUserSubmit);
  m_permissions->ShowPermissions(details->permissions);
  m_history->ShowHistory(details->history);
  m_help->ShowHelp(details->help);
  ShowFirstPageAndName();
  return true;
}

}  // namespace veltrane
