/*
 * Gathers what a guide's window shows. LoadGuideDetails reads the container record first and gives
 * up without it; the owning forms and the contents come from that record, while the callers need
 * an SQL statement of their own. The guide kind picks the headings and the tables searched, and
 * the messages of the steps collect in the details' own failures.
 */
#include "details/guide_details.h"

#include <fmt/format.h>

#include "common/ar/sql_cells.h"
#include "common/ar/sql_text.h"
#include "details/page_reads.h"

namespace veltrane {
namespace {

bool IsActiveLinkGuide(GuideKind kind) { return kind == GuideKind::ActiveLinkGuide; }

PageList CallersPage(const arapi::ARControlStruct& control, GuideKind kind,
                     const std::string& guideName, LoadFailures& failures) {
  const bool activeLinks = IsActiveLinkGuide(kind);
  PageList page{activeLinks ? "Active Links that call this guide" : "Filters that call this guide",
                {{activeLinks ? "Active Link" : "Filter", "Enabled", "Order"}, {}},
                false};
  const auto rows = ReadSqlRows(control, GuideCallersStatement(kind, guideName), failures);
  if (!rows) {
    page.unreadable = true;
    return page;
  }
  for (int row = 0; row < static_cast<int>(rows->numItems()); ++row) {
    // The statement selects name, order, enable, but the page shows "Enabled" before "Order", so
    // column 2 is read ahead of column 1. Only an enable value of 1 gives "Yes".
    page.table.rows.push_back({GetSQLText(row, 0, *rows),
                               GetSQLInt(row, 2, *rows) == 1 ? "Yes" : "No",
                               GetSQLText(row, 1, *rows)});
  }
  return page;
}

TextTable FormsOf(const arapi::ARContainerOwnerObjList& owners) {
  TextTable forms{{"Form Name"}, {}};
  for (const arapi::ARContainerOwnerObj& owner : owners.ownerObjList) {
    forms.rows.push_back({owner.ownerName});
  }
  return forms;
}

}  // namespace

PageList GuideContentsPage(GuideKind kind, const arapi::ARReferenceList& references) {
  const bool activeLinks = IsActiveLinkGuide(kind);
  PageList page{activeLinks ? "Active Links in this guide" : "Filters in this guide",
                {{"Label", activeLinks ? "Active Links in Guide" : "Filters in Guide"}, {}},
                false};
  for (const arapi::ARReferenceStruct& reference : references.referenceList) {
    // A label fills the first column, and a reference of another type puts its name in the second.
    // The empty cell on the other side keeps each row two cells wide.
    if (reference.type == arapi::AR_REFERENCE_GUIDE_LABEL) {
      page.table.rows.push_back({reference.label, {}});
    } else {
      page.table.rows.push_back({{}, reference.name});
    }
  }
  return page;
}

// Both statements select name, order and enable in the same positions, which lets CallersPage read
// either one with the same column numbers.
std::string GuideCallersStatement(GuideKind kind, const std::string& guideName) {
  if (IsActiveLinkGuide(kind)) {
    return "SELECT a.name, a.alOrder, a.enable FROM actlink a, actlink_call b WHERE b.actlinkId = "
           "a.actlinkId AND b.guideName = '" +
           SqlQuoted(guideName) + "' ORDER BY a.name";
  }
  return "SELECT a.name, a.fOrder, a.enable FROM filter a, filter_call b WHERE b.filterId = "
         "a.filterId AND b.guideName = '" +
         SqlQuoted(guideName) + "' ORDER BY a.name";
}

std::optional<GuideDetails> LoadGuideDetails(arapi::ARControlStruct control, GuideKind kind,
                                             const std::string& guideName) {
  GuideDetails details;
  const auto record = ReadContainer(control, guideName, details.failures);
  // Without the record no other step runs. A failure of the callers statement, by contrast, only
  // marks that page unreadable and the rest of the details is still returned.
  if (!record) return std::nullopt;
  details.common =
      ContainerCommonOf(control, *record, PermissionKind::VisibleHidden, details.failures);
  details.forms = FormsOf(record->owners);
  details.contents = GuideContentsPage(kind, record->references);
  details.callers = CallersPage(control, kind, guideName, details.failures);
  return details;
}

}  // namespace veltrane
