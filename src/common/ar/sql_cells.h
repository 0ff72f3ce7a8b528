#pragma once
// Reading one cell of an SQL result.

#include <string>

#include "arvocab/ar_sql_rows.h"
#include "arvocab/ar_types.h"

namespace veltrane {

/// The cell's text: an integer or unsigned number in decimal digits, a character value as it
/// is; empty for any other type, a NULL, or a cell the result does not have.
std::string GetSQLText(int row, int column, const arapi::ARValueListList& rows);

/// The cell's number: an integer or unsigned value as it is (an unsigned value above the int
/// range wraps, as a C int does); a character value read as a decimal number (leading blanks
/// and a sign allowed, reading stops at the first other character, no digits give 0, values
/// past the int range stay at its ends); -1 for any other type or a cell the result does not
/// have.
int GetSQLInt(int row, int column, const arapi::ARValueListList& rows);

/// GetSQLText and GetSQLInt of the rows in their compact form: the same texts and numbers.
std::string GetSQLText(int row, int column, const arapi::ARSqlRows& rows);
int GetSQLInt(int row, int column, const arapi::ARSqlRows& rows);

}  // namespace veltrane
