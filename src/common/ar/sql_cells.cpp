/*
 * Turns one cell of an SQL result into text or an int, for both forms the rows come in. Each
 * public function finds its cell and hands type, number and characters to TextOf or IntOf, so the
 * two forms cannot differ in how a value is read. A cell that is not there gives empty text or -1.
 */
#include "common/ar/sql_cells.h"

#include <algorithm>
#include <limits>

#include "common/list/list_sorting.h"

namespace veltrane {
namespace {

// Callers only ask for cells that exist; a cell that does not is read as absent rather than
// from outside the result.
const arapi::ARValueStruct* Cell(int row, int column, const arapi::ARValueListList& rows) {
  // The signs are tested before the casts, since a negative int cast to size_t would become a huge
  // index.
  if (row < 0 || column < 0 || static_cast<std::size_t>(row) >= rows.valueListList.size()) {
    return nullptr;
  }
  const auto& values = rows.valueListList[static_cast<std::size_t>(row)].valueList;
  if (static_cast<std::size_t>(column) >= values.size()) return nullptr;
  return &values[static_cast<std::size_t>(column)];
}

// What GetSQLText and GetSQLInt read of a cell of either form.
std::string TextOf(std::uint32_t dataType, std::int64_t intVal, std::string_view charVal) {
  switch (dataType) {
    case arapi::AR_DATA_TYPE_INTEGER:
      return std::to_string(static_cast<std::int32_t>(intVal));
    case arapi::AR_DATA_TYPE_ULONG:
      // The value goes through 32 unsigned bits, so 4294967295 prints in full here, while IntOf
      // gives -1 for the same cell.
      return std::to_string(static_cast<std::uint32_t>(intVal));
    case arapi::AR_DATA_TYPE_CHAR:
      return std::string(charVal);
    default:
      return {};
  }
}

int IntOf(std::uint32_t dataType, std::int64_t intVal, std::string_view charVal) {
  switch (dataType) {
    case arapi::AR_DATA_TYPE_INTEGER:
      return static_cast<std::int32_t>(intVal);
    case arapi::AR_DATA_TYPE_ULONG:
      return static_cast<std::int32_t>(static_cast<std::uint32_t>(intVal));
    case arapi::AR_DATA_TYPE_CHAR:
      // Clamped before the narrowing cast, so the text "99999999999" gives 2147483647 instead of a
      // wrapped number.
      return static_cast<int>(std::clamp<std::int64_t>(LeadingInteger(charVal),
                                                       std::numeric_limits<int>::min(),
                                                       std::numeric_limits<int>::max()));
    default:
      // A cell that really holds -1 reads the same as this, so callers cannot tell the two apart
      // by the number.
      return -1;
  }
}

// The compact rows find no cell outside them; a negative place is none either.
bool Exists(int row, int column) { return row >= 0 && column >= 0; }

}  // namespace

std::string GetSQLText(int row, int column, const arapi::ARValueListList& rows) {
  const arapi::ARValueStruct* cell = Cell(row, column, rows);
  if (cell == nullptr) return {};
  return TextOf(cell->dataType, cell->intVal, cell->charVal);
}

int GetSQLInt(int row, int column, const arapi::ARValueListList& rows) {
  const arapi::ARValueStruct* cell = Cell(row, column, rows);
  if (cell == nullptr) return -1;
  return IntOf(cell->dataType, cell->intVal, cell->charVal);
}

std::string GetSQLText(int row, int column, const arapi::ARSqlRows& rows) {
  // Stops a negative row before the cast to size_t; places past the end are left to rows.Cell.
  if (!Exists(row, column)) return {};
  const arapi::ARSqlCell cell = rows.Cell(static_cast<std::size_t>(row), column);
  return TextOf(cell.dataType, cell.intVal, cell.content);
}

int GetSQLInt(int row, int column, const arapi::ARSqlRows& rows) {
  if (!Exists(row, column)) return -1;
  const arapi::ARSqlCell cell = rows.Cell(static_cast<std::size_t>(row), column);
  return IntOf(cell.dataType, cell.intVal, cell.content);
}

}  // namespace veltrane
