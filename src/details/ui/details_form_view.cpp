/*
 * Reads a form in one go, then builds the tree for its type and fills every page from the same
 * FormDetails. All pages are created whatever the type; only the tree lines vary, so pages are
 * found by category name and not by tree position. A status from the form's own read stops the
 * load, while failures collected for its parts are reported once the pages are filled.
 */
#include "details/ui/details_form_view.h"

#include "common/texts/status_list_text.h"
#include "common/ui_port.h"
#include "details/form_details.h"
#include "details/ui/pp_form_definitions.h"
#include "details/ui/pp_form_lists.h"
#include "details/ui/pp_permissions.h"
#include "details/ui/pp_workflow.h"
#include "details/workflow_rows.h"

namespace veltrane {
namespace {

// The workflow pages in tree order with the kind each gives its rows.
struct WorkflowPageKind {
  const char* category;
  const char* kind;
};
// The order matters: CreatePages adds these after eight form pages and the history and help pages,
// so "Fields" becomes page 10 and "Cross Reference" page 16. WorkflowPage turns a category into
// such an index, so a row moved here must move in DetailsCategories too.
constexpr WorkflowPageKind kWorkflowPages[] = {
    {"Fields", kWorkflowFieldKind},
    {"Active Links", "Active Link"},
    {"Filters", "Filter"},
    {"Escalations", "Escalation"},
    {"Active Link Guides", "Active Link Guide"},
    {"Filter Guides", "Filter Guide"},
    {"Cross Reference", kWorkflowCrossReferenceKind},
};

}  // namespace

wxIMPLEMENT_DYNAMIC_CLASS(DetailsFormView, wxView);

// Depends on m_typeText, which LoadObject must set before it calls InsertTreeItems.
std::vector<std::string> DetailsFormView::TreeCategories() const {
  return FormTreeItems(m_typeText);
}

void DetailsFormView::CreatePages() {
  wxWindow* parent = PageParent();
  AddPage(m_views = new PPFormViews(parent));
  AddPage(m_indexes = new PPFormIndexes(parent));
  AddPage(m_join = new PPJoin(parent));
  AddPage(m_view = new PPView(parent));
  AddPage(m_vendor = new PPVendor(parent));
  AddPage(m_resultsList = new PPResultslistFields(parent));
  AddPage(m_sort = new PPSort(parent));
  AddPage(m_permissions = new PPPermissions(parent));
  AddHistoryAndHelpPages();
  for (const WorkflowPageKind& page : kWorkflowPages) {
    auto* workflow = new PPWorkflow(parent);
    workflow->SetSubject(page.kind, Request().objectName, Request().control);
    AddPage(workflow);
  }
}

PPWorkflow* DetailsFormView::WorkflowPage(const std::string& category) const {
  const auto index = PageOfCategory(DetailsCategories(Kind()), category);
  // The cast also gives null when the index leads to a page of another type or to no page yet.
  return index ? dynamic_cast<PPWorkflow*>(Page(*index)) : nullptr;
}

bool DetailsFormView::LoadObject() {
  FormDetails details;
  {
    BusyCursor busy;
    details = LoadFormDetails(Request().control, Request().objectName);
  }
  if (!details.getStatus.empty()) {
    ShowStatusList(details.getStatus, LoadingFormTitle(Request().objectName));
    // The window stays open after this failure, so the name is filled in to tell which form it was
    // for.
    ShowName();
    return false;
  }
  m_typeText = details.typeText;
  InsertTreeItems();
  CreatePages();
  ShowDetails(details);
  ShowLoadFailures(details.failures);
  ShowFirstPageAndName();
  SetViewText(FormViewText(Request().objectName, ServerNameOf(Request().control)));
  return true;
}

void DetailsFormView::ShowDetails(const FormDetails& details) {
  m_views->ShowViews(details.views);
  m_indexes->ShowList(details.indexes);
  m_join->ShowJoin(details.join);
  m_view->ShowView(details.schema.view);
  m_vendor->ShowVendor(details.schema.vendor);
  m_resultsList->ShowFields(details.resultsListFields);
  m_sort->ShowFields(details.sort);
  m_permissions->ShowPermissions(details.permissions);
  ShowHistoryAndHelp(details.history, details.help);
  const std::pair<const char*, const PageList*> workflow[] = {
      {"Fields", &details.fields},
      {"Active Links", &details.activeLinks},
      {"Filters", &details.filters},
      {"Escalations", &details.escalations},
      {"Active Link Guides", &details.activeLinkGuides},
      {"Filter Guides", &details.filterGuides},
      {"Cross Reference", &details.crossReference},
  };
  for (const auto& [category, page] : workflow) {
    // The test skips a category that has no workflow page, so the remaining lists are still
    // filled.
    if (PPWorkflow* list = WorkflowPage(category)) list->ShowWorkflow(*page);
  }
}

}  // namespace veltrane
