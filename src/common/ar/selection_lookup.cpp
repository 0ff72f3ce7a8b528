/*
 * Fetches a selection value's label with one SQL statement and wraps that read as a callable for
 * ValueText. Nothing is cached, so each look-up asks the server again.
 */
#include "common/ar/selection_lookup.h"

#include "common/ar/ar_access.h"
#include "common/ar/sql_cells.h"

namespace veltrane {

std::optional<std::string> ReadSelectionLabel(arapi::ARControlStruct control,
                                              const std::string& formName, std::uint32_t fieldId,
                                              std::int32_t enumId) {
  arapi::ARValueListList rows;
  RunSQL(SelectionLabelSql(formName, fieldId, enumId), &rows, control, {}, false);
  // A refused statement leaves rows empty too, so it gives the same answer as a missing value.
  if (rows.numItems() == 0) return std::nullopt;
  std::string label = GetSQLText(0, 0, rows);
  arapi::FreeARValueListList(&rows);
  return label;
}

SelectionLookup ServerSelectionLookup(const arapi::ARControlStruct& control) {
  // Captures a copy of the control record, so the look-up may outlive the one passed in.
  return [control](const std::string& formName, std::uint32_t fieldId, std::int32_t enumId) {
    return ReadSelectionLabel(control, formName, fieldId, enumId);
  };
}

}  // namespace veltrane
