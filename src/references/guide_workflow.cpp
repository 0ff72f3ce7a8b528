/*
 * Loads two lists for one guide from SQL statements. The guide's name is first turned into a
 * container id, which the statement for the workflow inside the guide needs; the statement for its
 * callers goes by name. Both statements select the same five values in the same order, so one
 * routine turns either result into rows. Failures of the three statements collect in one shared
 * list.
 */
#include "references/guide_workflow.h"

#include <algorithm>

#include "common/ar/sql_cells.h"
#include "common/ar/sql_text.h"
#include "common/list/list_sorting.h"
#include "common/texts/time_texts.h"

namespace veltrane {
namespace {

// A container id goes into a statement unquoted: only a whole number may.
bool IsWholeNumber(const std::string& text) {
  // all_of is true for an empty range, so the empty text is refused separately; a sign, blank or
  // decimal point also fails.
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

void AppendWorkflowRows(const arapi::ARValueListList& rows,
                        std::vector<std::vector<std::string>>& list) {
  TimestampFormatter times;
  for (int row = 0; row < static_cast<int>(rows.numItems()); ++row) {
    // Columns 0 to 4 follow the SELECT lists below: name, order, enable, timestamp, lastChanged.
    // An enable value of 1 reads "Yes" and any other value "No".
    list.push_back({GetSQLText(row, 0, rows), GetSQLText(row, 1, rows),
                    GetSQLInt(row, 2, rows) == 1 ? "Yes" : "No",
                    times.Format(static_cast<std::uint32_t>(GetSQLInt(row, 3, rows))),
                    GetSQLText(row, 4, rows)});
  }
}

}  // namespace

std::vector<std::string> GuideWorkflowColumns(bool filterGuide) {
  return {filterGuide ? "Filter" : "Active Link", "Order", "Enabled", "Modified",
          "Last Changed By"};
}

std::vector<int> GuideWorkflowSortKinds() {
  // The two guide kinds differ in the first heading alone, so either set of columns serves; index
  // 1 is "Order".
  std::vector<int> kinds = SortKindsOf(GuideWorkflowColumns(false));
  kinds[1] = kSortInteger;
  return kinds;
}

std::string GuideIdStatement(const std::string& guideName) {
  return "SELECT containerId FROM arcontainer WHERE name = '" + SqlQuoted(guideName) + "'";
}

std::string WorkflowInGuideStatement(bool filterGuide, const std::string& containerId) {
  if (filterGuide) {
    return "SELECT a.name, a.fOrder, a.enable, a.timestamp, a.lastChanged FROM filter a, "
           "arreference b WHERE a.filterId = b.referenceObjId AND b.containerId = " +
           containerId + " ORDER BY b.referenceOrder";
  }
  return "SELECT a.name, a.alOrder, a.enable, a.timestamp, a.lastChanged FROM actlink a, "
         "arreference b WHERE a.actlinkId = b.referenceObjId AND b.containerId = " +
         containerId + " ORDER BY b.referenceOrder";
}

std::string WorkflowCallingGuideStatement(bool filterGuide, const std::string& guideName) {
  if (filterGuide) {
    return "SELECT a.name, a.fOrder, a.enable, a.timestamp, a.lastChanged FROM filter a, "
           "filter_call b WHERE b.filterId = a.filterId AND b.guideName = '" +
           SqlQuoted(guideName) + "' ORDER BY a.name";
  }
  return "SELECT a.name, a.alOrder, a.enable, a.timestamp, a.lastChanged FROM actlink a, "
         "actlink_call b WHERE b.actlinkId = a.actlinkId AND b.guideName = '" +
         SqlQuoted(guideName) + "' ORDER BY a.name";
}

GuideWorkflow LoadGuideWorkflow(const arapi::ARControlStruct& control, bool filterGuide,
                                const std::string& guideName) {
  GuideWorkflow workflow;
  std::vector<std::string>& unreadable = workflow.inGuide.unreadable;
  const auto guide =
      RunAnalysisStatement(control, GuideIdStatement(guideName), false, "the guide", unreadable);
  // Without an id the calling list is not read either, though its statement needs just the name.
  if (!guide || guide->numItems() == 0) return workflow;
  const std::string containerId = GetSQLText(0, 0, *guide);
  if (!IsWholeNumber(containerId)) {
    unreadable.push_back("the guide");
    return workflow;
  }
  if (const auto rows =
          RunAnalysisStatement(control, WorkflowInGuideStatement(filterGuide, containerId), false,
                               "the workflow in the guide", unreadable)) {
    AppendWorkflowRows(*rows, workflow.inGuide.rows);
  }
  // Runs even when the statement before it failed, so one list can be filled while the other is
  // named as unreadable.
  if (const auto rows =
          RunAnalysisStatement(control, WorkflowCallingGuideStatement(filterGuide, guideName),
                               false, "the workflow calling the guide", unreadable)) {
    AppendWorkflowRows(*rows, workflow.calling.rows);
  }
  return workflow;
}

}  // namespace veltrane
