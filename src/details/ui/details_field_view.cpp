/*
 * Loads one field, found by its form name and object key, and shows its permissions, history and
 * help. A missing result ends the load before anything is built, while a result that carries a
 * status is reported and still shown.
 */
#include "details/ui/details_field_view.h"

#include "common/texts/status_list_text.h"
#include "common/ui_port.h"
#include "details/field_details.h"
#include "details/ui/pp_permissions.h"

namespace veltrane {

wxIMPLEMENT_DYNAMIC_CLASS(DetailsFieldView, wxView);

void DetailsFieldView::CreatePages() {
  AddPage(m_permissions = new PPPermissions(PageParent()));
  AddHistoryAndHelpPages();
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
  // Both calls fill the same page, which CreatePages has just made.
  m_permissions->ShowAnyUserSubmit(details->anyUserSubmit);
  m_permissions->ShowPermissions(details->permissions);
  ShowHistoryAndHelp(details->history, details->help);
  ShowFirstPageAndName();
  return true;
}

}  // namespace veltrane
