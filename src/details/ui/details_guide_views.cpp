/*
 * Loads an active link guide or a filter guide through one shared base class; the two derived
 * views differ only in the Kind they return. That kind selects what is loaded and whether a
 * Permissions page exists. Failures in parts of the guide are shown after the pages are filled.
 */
#include "details/ui/details_guide_views.h"

#include "common/ui_port.h"
#include "details/guide_details.h"
#include "details/ui/pp_container.h"
#include "details/ui/pp_permissions.h"
#include "details/ui/pp_workflow.h"

namespace veltrane {

wxIMPLEMENT_DYNAMIC_CLASS(DetailsActivelinkguideView, wxView);
wxIMPLEMENT_DYNAMIC_CLASS(DetailsFilterguideView, wxView);

GuideKind DetailsGuideView::Guide() const {
  return Kind() == DetailsKind::ActiveLinkGuide ? GuideKind::ActiveLinkGuide
                                                : GuideKind::FilterGuide;
}

void DetailsGuideView::CreatePages() {
  wxWindow* parent = PageParent();
  AddPage(m_general = new PPContainer(parent));
  AddPage(m_contents = new PPWorkflow(parent));
  AddPage(m_callers = new PPWorkflow(parent));
  // This optional page shifts those behind it: history is page 4 for an active link guide and page
  // 3 for a filter guide. The category list of each kind has to match.
  if (Guide() == GuideKind::ActiveLinkGuide) AddPage(m_permissions = new PPPermissions(parent));
  AddHistoryAndHelpPages();
}

bool DetailsGuideView::LoadObject() {
  std::optional<GuideDetails> details;
  {
    BusyCursor busy;
    details = LoadGuideDetails(Request().control, Guide(), Request().objectName);
  }
  if (!details) return false;
  InsertTreeItems();
  CreatePages();
  m_general->ShowLabelAndDescription(details->common.label, details->common.description);
  m_general->ShowForms(details->forms);
  // The guide's order is what its labels mean, so the contents keep it.
  m_contents->ShowWorkflow(details->contents, true);
  m_callers->ShowWorkflow(details->callers);
  // Null for a filter guide, whose CreatePages never made the page.
  if (m_permissions != nullptr) m_permissions->ShowPermissions(details->common.permissions);
  ShowHistoryAndHelp(details->common.history, details->common.help);
  ShowLoadFailures(details->failures);
  ShowFirstPageAndName();
  return true;
}

}  // namespace veltrane
