/*
 * Runs two statements through one shared routine: fields whose definition names the menu, then
 * fields that active links give it. A pass carries its statement, its texts and a function for the
 * last column, the one part of a row that is built differently. Both passes append to the same
 * rows, and the finished list is reversed once at the end. A refused or empty first statement
 * still counts as done, so the second pass follows.
 */
#include "references/menu_fields.h"

#include <algorithm>
#include <functional>

#include "common/ar/sql_cells.h"
#include "common/ar/sql_text.h"
#include "common/operation_flags.h"
#include "common/ui_port.h"

namespace veltrane {
namespace {

constexpr const char* kHardCode = "HardCode";

struct Pass {
  std::string statement;
  const char* progressText;
  const char* what;
  // The method/workflow text of a row.
  std::function<std::string(int row, const arapi::ARValueListList& rows)> method;
};

// Reads one pass into rows; returns how it ended.
AnalysisEnd RunPass(const arapi::ARControlStruct& control, const Pass& pass,
                    MenuFieldsResult& result) {
  const auto rows =
      RunAnalysisStatement(control, pass.statement, true, pass.what, result.found.unreadable);
  if (!rows || rows->numItems() == 0) return AnalysisEnd::Done;
  const int count = static_cast<int>(rows->numItems());
  std::unique_ptr<Progress> progress = CurrentUi().BeginProgress("Progress");
  progress->SetRange(0, count, 1);
  progress->SetText(pass.progressText);
  result.found.rows.reserve(result.found.rows.size() + rows->numItems());
  for (int row = 0; row < count; ++row) {
    // The statements select the id before the name, while the list shows the name first, hence 1
    // before 0.
    result.found.rows.push_back({GetSQLText(row, 1, *rows), GetSQLText(row, 0, *rows),
                                 GetSQLText(row, 2, *rows), pass.method(row, *rows)});
    progress->SetPos(row);
    progress->PumpMessages();
    // The row is already stored when the buttons are checked, so Stop keeps the row just read.
    if (progress->Cancelled()) {
      SetCancelFlag(1);
      return AnalysisEnd::Cancelled;
    }
    if (progress->Stopped()) {
      SetStopFlag(1);
      return AnalysisEnd::Stopped;
    }
  }
  return AnalysisEnd::Done;
}

}  // namespace

std::vector<std::string> MenuFieldsColumns() {
  return {"Field", "Field ID", "Form", "Method/Workflow"};
}

std::string MenuFieldsDefinitionStatement(const std::string& menuName) {
  // Joined on schemaId as well as fieldId, because the same field id can occur on several forms.
  return "SELECT a.fieldId, b.fieldName, c.name FROM field_char a, field b, arschema c WHERE "
         "a.fieldId = b.fieldId AND a.schemaId = b.schemaId AND b.schemaId = c.schemaId AND "
         "a.charMenu = '" +
         SqlQuoted(menuName) + "'";
}

std::string MenuFieldsWorkflowStatement(const std::string& menuName) {
  // The form comes from actlink_mapping, so an active link mapped to two forms that both have the
  // field gives a row for each.
  return "SELECT a.fieldId, a.fieldName, c.name, d.name FROM field a, actlink_set_char b, "
         "arschema c, actlink d, actlink_mapping e WHERE d.actlinkId = b.actlinkId AND a.fieldId "
         "= b.fieldId AND e.actlinkId = b.actlinkId AND c.schemaId = e.schemaId AND e.schemaId = "
         "a.schemaId AND b.charMenu = '" +
         SqlQuoted(menuName) + "'";
}

MenuFieldsResult FindMenuFields(const arapi::ARControlStruct& control,
                                const std::string& menuName) {
  SetStopFlag(0);
  SetCancelFlag(0);
  MenuFieldsResult result;
  const Pass definitions{MenuFieldsDefinitionStatement(menuName),
                         "Searching Fields for Menu Reference.....", "the fields' definitions",
                         [](int, const arapi::ARValueListList&) { return std::string(kHardCode); }};
  // Column 3, the active link's name, is selected by this statement alone, so the two method
  // functions cannot be exchanged.
  const Pass workflow{
      MenuFieldsWorkflowStatement(menuName), "Searching Active Links for Menu Reference.....",
      "the active links",
      [](int row, const arapi::ARValueListList& rows) { return GetSQLText(row, 3, rows); }};
  result.end = RunPass(control, definitions, result);
  if (result.end == AnalysisEnd::Done) result.end = RunPass(control, workflow, result);
  if (result.end == AnalysisEnd::Cancelled) {
    result.found.rows.clear();
    return result;
  }
  // Each row went to the top of the list.
  std::reverse(result.found.rows.begin(), result.found.rows.end());
  // For example, definition rows D1, D2 and a workflow row W1 were collected in that order and
  // come back as W1, D2, D1.
  return result;
}

}  // namespace veltrane
