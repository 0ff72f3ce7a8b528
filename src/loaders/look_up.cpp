/*
 * Runs one statement and sorts the result into failed, empty or found, testing the failure flag
 * before the row count so that a refused statement never passes for NoRow.
 */
#include "loaders/look_up.h"

#include "common/ar/ar_access.h"
#include "common/ar/sql_cells.h"

namespace veltrane {

LookUp RunLookUp(const LoaderTarget& target, const std::string& statement) {
  target.Count(&LoaderCounts::statements);
  arapi::ARValueListList rows;
  SqlOutcome ran;
  RunSQL(statement, &rows, target.control, target.status, false, &ran);
  if (ran.failed) return {LookUpEnd::Failed, {}};
  if (rows.numItems() == 0) return {LookUpEnd::NoRow, {}};
  LookUp found{LookUpEnd::Found, GetSQLText(0, 0, rows)};
  arapi::FreeARValueListList(&rows);
  return found;
}

}  // namespace veltrane
