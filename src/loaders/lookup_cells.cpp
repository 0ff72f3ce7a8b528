/*
 * Reads look-up results for the row completions as a single cell, a number, an id list or a
 * two-column map. A failed statement comes back looking like one that found nothing, so a caller
 * that must tell the two apart needs RunLookUp instead.
 */
#include "loaders/lookup_cells.h"

#include "common/ar/ar_access.h"
#include "common/ar/sql_cells.h"

namespace veltrane {

// Counts no statement, unlike CellPairs, since it is given no target to count into.
std::optional<std::string> FirstCell(const std::string& sql, arapi::ARControlStruct control,
                                     arapi::ARStatusList status) {
  arapi::ARValueListList rows;
  RunSQL(sql, &rows, control, status, false);
  if (rows.numItems() == 0) return std::nullopt;
  std::string cell = GetSQLText(0, 0, rows);
  arapi::FreeARValueListList(&rows);
  return cell;
}

int IntCell(const arapi::ARSqlRows& rows, int row, int column) {
  const arapi::ARSqlCell cell = rows.Cell(static_cast<std::size_t>(row), column);
  if (cell.dataType == arapi::AR_DATA_TYPE_INTEGER) return static_cast<int>(cell.intVal);
  return GetSQLInt(row, column, rows);
}

std::string IdList(const std::vector<SqlRow>& rows, int column) {
  std::string list;
  for (const SqlRow& row : rows) {
    const std::string id = row.Text(column);
    // Cells "12", "" and "15" give "12, 15"; if no cell holds an id the list is empty, which would
    // leave an IN () without members.
    if (id.empty()) continue;
    if (!list.empty()) list += ", ";
    list += id;
  }
  return list;
}

std::unordered_map<std::string, std::string> CellPairs(const LoaderTarget& target,
                                                       const std::string& sql) {
  std::unordered_map<std::string, std::string> pairs;
  target.Count(&LoaderCounts::statements);
  arapi::ARValueListList found;
  RunSQL(sql, &found, target.control, target.status, false);
  for (int row = 0; row < static_cast<int>(found.numItems()); ++row) {
    pairs.emplace(GetSQLText(row, 0, found), GetSQLText(row, 1, found));
  }
  arapi::FreeARValueListList(&found);
  return pairs;
}

}  // namespace veltrane
