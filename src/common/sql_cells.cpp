/*
 * Reads single cells of a query result as text or as a number. Both getters find the cell through
 * one bounds-checked lookup and then convert by the cell's own data type. A cell that is absent or
 * of another type gives the fallback, empty text or -1, which a stored value can equal too.
 */
#include "common/sql_cells.h"

#include <algorithm>
#include <limits>

#include "common/list_sorting.h"

namespace veltrane {
namespace {

// Callers only ask for cells that exist; a cell that does not is read as absent rather than
// from outside the result.
const arapi::ARValueStruct* Cell(int row, int column, const arapi::ARValueListList& rows) {
  // Negative numbers are refused before the casts, which would turn -1 into a huge index. The
  // column is checked against its own row, so rows may differ in length.
  if (row < 0 || column < 0 || static_cast<std::size_t>(row) >= rows.valueListList.size()) {
    return nullptr;
  }
  const auto& values = rows.valueListList[static_cast<std::size_t>(row)].valueList;
  if (static_cast<std::size_t>(column) >= values.size()) return nullptr;
  return &values[static_cast<std::size_t>(column)];
}

}  // namespace

std::string GetSQLText(int row, int column, const arapi::ARValueListList& rows) {
  const arapi::ARValueStruct* cell = Cell(row, column, rows);
  if (cell == nullptr) return {};
  switch (cell->dataType) {
    case arapi::AR_DATA_TYPE_INTEGER:
      return std::to_string(static_cast<std::int32_t>(cell->intVal));
    case arapi::AR_DATA_TYPE_ULONG:
      return std::to_string(static_cast<std::uint32_t>(cell->intVal));
    case arapi::AR_DATA_TYPE_CHAR:
      return cell->charVal;
    default:
      return {};
  }
}

int GetSQLInt(int row, int column, const arapi::ARValueListList& rows) {
  const arapi::ARValueStruct* cell = Cell(row, column, rows);
  if (cell == nullptr) return -1;
  switch (cell->dataType) {
    case arapi::AR_DATA_TYPE_INTEGER:
      return static_cast<std::int32_t>(cell->intVal);
    case arapi::AR_DATA_TYPE_ULONG:
      // Values above 2147483647 turn negative: 4294967295 gives -1 here, while GetSQLText shows it
      // in full.
      return static_cast<std::int32_t>(static_cast<std::uint32_t>(cell->intVal));
    case arapi::AR_DATA_TYPE_CHAR:
      // Held to the limits of int instead of wrapping, so 3000000000 gives 2147483647.
      return static_cast<int>(std::clamp<std::int64_t>(LeadingInteger(cell->charVal),
                                                       std::numeric_limits<int>::min(),
                                                       std::numeric_limits<int>::max()));
    default:
      return -1;
  }
}

}  // namespace veltrane
