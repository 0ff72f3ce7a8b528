/*
 * Builds the form window's pages for active links, filters, escalations and guides. The three
 * workflow pages share FormWorkflowPage, which a WorkflowKind record steers with its texts and two
 * function pointers: one call lists the names attached to the form, the second reads the details
 * for those names. Guides take another path, through an SQL statement and the rows it returns.
 * Both paths hand the caller's LoadFailures along and mark a page unreadable when its reading
 * failed.
 */
#include "details/form_workflow_pages.h"

#include <fmt/format.h>

#include "arapi/ar_operations.h"
#include "arvocab/ar_filter_definitions.h"
#include "common/ar/sql_cells.h"
#include "common/ar/sql_text.h"
#include "details/page_reads.h"

namespace veltrane {

namespace {

// What a get-several call of a workflow kind gives for the page: names, orders (none for
// escalations) and enable flags, at one position per object.
struct WorkflowRows {
  arapi::ARNameList found;
  arapi::ARUnsignedIntList orders;
  arapi::ARUnsignedIntList enables;
};

// A workflow kind of the form window: its column, its plural for the caption, its calls.
struct WorkflowKind {
  const char* column;  // "Active Link"
  const char* plural;  // "Active Links"
  bool ordered;        // whether the page has an "Order" column
  // The call names are what the messages are filed under in LoadFailures, so listName has to match
  // the function in list, and readName the call behind read.
  const char* listName;
  int (*list)(arapi::ARControlStruct*, const std::string*, arapi::ARTimestamp, arapi::ARNameList*,
              arapi::ARStatusList*);
  const char* readName;
  // The get-several call for names into rows.
  int (*read)(arapi::ARControlStruct*, const arapi::ARNameList*, WorkflowRows*,
              arapi::ARStatusList*);
};

// The get-several calls differ in their parameter lists, so each kind has an adapter with the one
// signature that WorkflowKind::read takes. Outputs the page does not show are passed as null. The
// arguments go by position, so one null too many or too few would shift the enable flags to
// another output.
int ReadActiveLinks(arapi::ARControlStruct* control, const arapi::ARNameList* names,
                    WorkflowRows* rows, arapi::ARStatusList* status) {
  return arapi::ARGetMultipleActiveLinks(
      control, 0, names, nullptr, &rows->found, &rows->orders, nullptr, nullptr, nullptr, nullptr,
      nullptr, &rows->enables, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
      nullptr, nullptr, nullptr, nullptr, status);
}

// Here two nulls stand between the orders and the enable flags, against five for active links.
int ReadFilters(arapi::ARControlStruct* control, const arapi::ARNameList* names, WorkflowRows* rows,
                arapi::ARStatusList* status) {
  return arapi::ARGetMultipleFilters(control, 0, names, nullptr, &rows->found, &rows->orders,
                                     nullptr, nullptr, &rows->enables, nullptr, nullptr, nullptr,
                                     nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                     nullptr, status);
}

// Leaves rows->orders empty. That is fine because kEscalations is not ordered, so FormWorkflowPage
// takes no order from it.
int ReadEscalations(arapi::ARControlStruct* control, const arapi::ARNameList* names,
                    WorkflowRows* rows, arapi::ARStatusList* status) {
  return arapi::ARGetMultipleEscalations(control, 0, names, nullptr, &rows->found, nullptr, nullptr,
                                         &rows->enables, nullptr, nullptr, nullptr, nullptr,
                                         nullptr, nullptr, nullptr, nullptr, nullptr, status);
}

constexpr WorkflowKind kActiveLinks{"Active Link",
                                    "Active Links",
                                    true,
                                    "ARGetListActiveLink",
                                    arapi::ARGetListActiveLink,
                                    "ARGetMultipleActiveLinks",
                                    ReadActiveLinks};
constexpr WorkflowKind kFilters{
    "Filter",   "Filters", true, "ARGetListFilter", arapi::ARGetListFilter, "ARGetMultipleFilters",
    ReadFilters};
constexpr WorkflowKind kEscalations{"Escalation",
                                    "Escalations",
                                    false,
                                    "ARGetListEscalation",
                                    arapi::ARGetListEscalation,
                                    "ARGetMultipleEscalations",
                                    ReadEscalations};

// The page of the form's workflow of the kind: listed by one call, read by one get-several call.
PageList FormWorkflowPage(const WorkflowKind& kind, arapi::ARControlStruct control,
                          const std::string& formName, LoadFailures& failures) {
  std::vector<std::string> columns = {kind.column, "Enabled"};
  // "Order" is the last column, and the row loop below appends its cell last under the same
  // condition; the two must change together.
  if (kind.ordered) columns.push_back("Order");
  PageList page{{}, {std::move(columns), {}}, false};
  arapi::ARNameList names;
  arapi::ARStatusList status;
  const int listed = kind.list(&control, &formName, 0, &names, &status);
  // The messages are handed on before the result is judged, so those of a call that succeeded with
  // a warning reach failures as well.
  failures.Add(kind.listName, std::move(status));
  page.unreadable = CallFailed(listed);
  // Counts the names listed, not the rows read later. It is set before the early return, so an
  // empty or unreadable page has a caption too.
  page.caption =
      fmt::format("{} - {} directly related to this form", names.nameList.size(), kind.plural);
  if (page.unreadable || names.nameList.empty()) return page;

  WorkflowRows rows;
  // The earlier status was moved into failures, so it is given a fresh value before the next call
  // fills it.
  status = {};
  const int read = kind.read(&control, &names, &rows, &status);
  failures.Add(kind.readName, std::move(status));
  if (CallFailed(read)) {
    page.unreadable = true;
    return page;
  }
  const auto& enables = rows.enables.unsignedIntList;
  const auto& orders = rows.orders.unsignedIntList;
  // Names are taken from the get-several result and not from the list call, since the orders and
  // enable flags line up with found. The bounds checks cover lists that come back shorter: an
  // object without a flag shows "No", one without an order shows 0.
  for (std::size_t i = 0; i < rows.found.nameList.size(); ++i) {
    std::vector<std::string> row = {rows.found.nameList[i],
                                    i < enables.size() && enables[i] != 0 ? "Yes" : "No"};
    if (kind.ordered) row.push_back(std::to_string(i < orders.size() ? orders[i] : 0u));
    page.table.rows.push_back(std::move(row));
  }
  return page;
}

}  // namespace

PageList FormActiveLinksPage(arapi::ARControlStruct control, const std::string& formName,
                             LoadFailures& failures) {
  return FormWorkflowPage(kActiveLinks, control, formName, failures);
}

PageList FormFiltersPage(arapi::ARControlStruct control, const std::string& formName,
                         LoadFailures& failures) {
  return FormWorkflowPage(kFilters, control, formName, failures);
}

PageList FormEscalationsPage(arapi::ARControlStruct control, const std::string& formName,
                             LoadFailures& failures) {
  return FormWorkflowPage(kEscalations, control, formName, failures);
}

std::string FormGuidesStatement(GuideKind kind, const std::string& formName) {
  // The type goes into the statement without quotes, to be compared as a number. The form name is
  // an argument of the format call, so braces in it stay plain text.
  const char* type = kind == GuideKind::ActiveLinkGuide ? "1" : "4";
  return fmt::format(
      "SELECT a.name FROM arcontainer a, cntnr_ownr_obj b, arschema c WHERE a.containerType = {} "
      "AND b.containerId = a.containerId  AND b.ownerObjId = c.schemaId AND c.name = '{}' ORDER "
      "BY a.name",
      type, SqlQuoted(formName));
}

PageList FormGuidesPage(arapi::ARControlStruct control, GuideKind kind, const std::string& formName,
                        LoadFailures& failures) {
  const bool activeLinks = kind == GuideKind::ActiveLinkGuide;
  PageList page{{}, {{activeLinks ? "Active Link Guide" : "Filter Guide"}, {}}, false};
  const auto rows = ReadSqlRows(control, FormGuidesStatement(kind, formName), failures);
  // No value means that the statement could not be read. A result without rows is different: the
  // page is then readable and simply empty.
  page.unreadable = !rows;
  if (rows) {
    for (int row = 0; row < static_cast<int>(rows->numItems()); ++row) {
      page.table.rows.push_back({GetSQLText(row, 0, *rows)});
    }
  }
  // The count comes from the finished table, so the caption has to be made after the loop; an
  // unreadable page says 0.
  page.caption = fmt::format("{} - {} directly related to this form", page.table.rows.size(),
                             activeLinks ? "Active Link Guides" : "Filter Guides");
  return page;
}

}  // namespace veltrane
