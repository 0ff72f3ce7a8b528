#include "details/form_workflow_pages.h"

#include <fmt/format.h>

#include "arapi/ar_operations.h"
#include "common/sql_cells.h"
#include "common/sql_text.h"
#include "details/page_reads.h"

namespace veltrane {

PageList FormActiveLinksPage(arapi::ARControlStruct control, const std::string& formName,
                             LoadFailures& failures) {
  PageList page{{}, {{"Active Link", "Enabled", "Order"}, {}}, false};
  arapi::ARNameList names;
  arapi::ARStatusList status;
  const int listed = arapi::ARGetListActiveLink(&control, &formName, 0, &names, &status);
  failures.Add("ARGetListActiveLink", std::move(status));
  page.unreadable = CallFailed(listed);
  page.caption =
      fmt::format("{} - Active Links directly related to this form", names.nameList.size());
  if (page.unreadable || names.nameList.empty()) return page;

  arapi::ARNameList found;
  arapi::ARUnsignedIntList orders;
  arapi::ARUnsignedIntList enables;
  status = {};
  const int read = arapi::ARGetMultipleActiveLinks(
      &control, 0, &names, nullptr, &found, &orders, nullptr, nullptr, nullptr, nullptr, nullptr,
      &enables, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
      nullptr, nullptr, &status);
  failures.Add("ARGetMultipleActiveLinks", std::move(status));
  if (CallFailed(read)) {
    page.unreadable = true;
    return page;
  }
  for (std::size_t i = 0; i < found.nameList.size(); ++i) {
    const bool enabled = i < enables.unsignedIntList.size() && enables.unsignedIntList[i] != 0;
    const unsigned order = i < orders.unsignedIntList.size() ? orders.unsignedIntList[i] : 0u;
    page.table.rows.push_back({found.nameList[i], enabled ? "Yes" : "No", std::to_string(order)});
  }
  return page;
}

std::string FormGuidesStatement(GuideKind kind, const std::string& formName) {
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
  page.unreadable = !rows;
  if (rows) {
    for (int row = 0; row < static_cast<int>(rows->numItems()); ++row) {
      page.table.rows.push_back({GetSQLText(row, 0, *rows)});
    }
  }
  page.caption = fmt::format("{} - {} directly related to this form", page.table.rows.size(),
                             activeLinks ? "Active Link Guides" : "Filter Guides");
  return page;
}

}  // namespace veltrane
