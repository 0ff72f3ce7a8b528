/*
 * Gathers the pages of the form window and decides which tree categories a form type gets. One get
 * call reads the form itself, and any message from it ends the load. The field catalog comes next,
 * because the index, results list and sort pages look up names in it. Page readers that take the
 * failure list append to the same one, and a failed page does not stop those after it.
 */
#include "details/form_details.h"

#include "arapi/ar_operations.h"
#include "common/texts/code_texts.h"
#include "details/active_link_details.h"
#include "details/details_layout.h"
#include "details/form_field_catalog.h"
#include "details/form_references.h"
#include "details/form_workflow_pages.h"
#include "details/page_reads.h"
#include "details/permission_rows.h"

namespace veltrane {
namespace {

// The values the get call returns.
struct FormRecord {
  arapi::ARCompoundSchema schema;
  arapi::ARPermissionList permissions;
  arapi::AREntryListFieldList listFields;
  arapi::ARSortList sortList;
  arapi::ARIndexList indexes;
  ChangeRecord change;
};

PageList CrossReferencesOf(const arapi::ARControlStruct& control, const std::string& formName,
                           LoadFailures& failures) {
  // The list already holds failures of earlier pages, so only growth during this search marks the
  // page: 2 entries before and 3 after make it unreadable, 2 and 2 do not.
  const std::size_t failedBefore = failures.size();
  PageList page = CrossReferencePage(FindFormReferences(control, formName, failures));
  page.unreadable = failures.size() > failedBefore;
  return page;
}

TextTable PermissionsOf(const arapi::ARControlStruct& control,
                        const arapi::ARPermissionList& permissions, LoadFailures& failures) {
  const arapi::ARGroupInfoList groups = ReadGroups(control, failures);
  return PermissionRows(permissions, groups, PermissionKind::VisibleHidden);
}

}  // namespace

FormDetails LoadFormDetails(arapi::ARControlStruct control, const std::string& formName) {
  FormRecord form;
  FormDetails details;
  arapi::ARGetSchema(&control, formName, &form.schema, &form.permissions, nullptr, &form.listFields,
                     &form.sortList, &form.indexes, nullptr, &form.change.help,
                     &form.change.timestamp, &form.change.owner, &form.change.lastChanged,
                     &form.change.diary, nullptr, &details.getStatus);
  // Stricter than the field and filter loaders, which carry on unless the object is missing: here
  // even a warning returns with the pages unfilled.
  if (!details.getStatus.empty()) return details;
  details.schema = form.schema;
  details.typeText = FormTypeText(static_cast<int>(form.schema.schemaType));
  // Refers into the result itself, so whatever the page readers add is returned with it.
  LoadFailures& failures = details.failures;

  // Has to precede the pages below that take the catalog; if this read fails, they are marked
  // unreadable as well.
  const FormFieldCatalog fields = ReadFormFields(control, formName, failures);
  details.fields = FieldsPage(fields);
  details.activeLinks = FormActiveLinksPage(control, formName, failures);
  details.filters = FormFiltersPage(control, formName, failures);
  details.escalations = FormEscalationsPage(control, formName, failures);
  details.activeLinkGuides =
      FormGuidesPage(control, GuideKind::ActiveLinkGuide, formName, failures);
  details.filterGuides = FormGuidesPage(control, GuideKind::FilterGuide, formName, failures);
  details.crossReference = CrossReferencesOf(control, formName, failures);
  details.views = FormViewsPage(control, formName, failures);
  details.indexes = FormIndexesPage(form.indexes, fields);
  // Other form types keep the default join information and send no process command for its
  // criteria.
  if (form.schema.schemaType == arapi::AR_SCHEMA_JOIN) {
    details.join = JoinInformationOf(control, form.schema.join);
  }
  details.resultsListFields = ResultsListFieldsPage(form.listFields, fields);
  details.sort = SortPage(form.sortList, fields);
  details.permissions = PermissionsOf(control, form.permissions, failures);
  details.history = HistoryTextsOf(control, form.change);
  details.help = HelpTextForEdit(form.change.help);
  return details;
}

std::vector<std::string> FormTreeItems(const std::string& typeText) {
  std::vector<std::string> items;
  // Taken by value so that a category that is kept can be moved into the result.
  for (std::string category : DetailsCategories(DetailsKind::Form)) {
    // The comparisons are exact, so typeText must be spelled as here. "Join" keeps its own
    // information page, loses the View and Vendor ones, and keeps Results List Fields and Sort.
    if (category == "Join Information" && typeText != "Join") continue;
    if (category == "View Information" && typeText != "View") continue;
    if (category == "Vendor Information" && typeText != "Vendor") continue;
    if ((category == "Results List Fields" || category == "Sort") && typeText == "Display-Only")
      continue;
    items.push_back(std::move(category));
  }
  return items;
}

std::string LoadingFormTitle(const std::string& formName) { return "Loading Form... " + formName; }

std::string FormViewText(const std::string& formName, const std::string& serverName) {
  return "Form - [" + formName + "] on [" + serverName + "]";
}

}  // namespace veltrane
