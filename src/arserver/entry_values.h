#pragma once
// The values of entries by their field's data type: the column a form's data table keeps them
// in, the text definition text writes for them, and the value a column holds.
//
//   integer, selection, bit mask, unsigned   a whole number (a selection by its number)
//   date/time                                seconds since 1970
//   date                                     the Julian day number
//   time of day                              seconds since midnight
//   real                                     a number (1.5, 2e-3)
//   character                                the text as it is
//   diary                                    the raw diary text (diary_codec.h)
//   decimal                                  a decimal number such as -12.50
//   currency                                 a decimal number and a currency code: 49.90 EUR
//   attachment                               the bytes in base64

#include <cstdint>
#include <string>

#include "arvocab/ar_types.h"
#include "arserver/sqlite_database.h"

namespace arserver {

/// The SQLite type of a field's column in its form's data table; none for fields that hold no
/// value (trim, buttons, panels, tables ...).
const char* EntryColumnType(std::uint32_t dataType);

/// Whether values of the data type compare as numbers although they are kept as text (decimal
/// and currency).
bool IsNumberText(std::uint32_t dataType);

/// The text of a value, as definition text writes it.
std::string EntryValueText(const arapi::ARValueStruct& value);

/// Reads the text of a value of a field of that data type; false and the reason (what the data
/// type takes) when it does not read.
bool ParseEntryValue(const std::string& text, std::uint32_t dataType, arapi::ARValueStruct* value,
                     std::string* reason);

/// Binds a value to a statement's parameter: whole numbers as integers, reals as reals, bytes
/// as blobs, everything else as text, null as NULL.
void BindValue(Statement& statement, int index, const arapi::ARValueStruct& value);

/// The value of a column of a field of that data type (NULL: the null value).
arapi::ARValueStruct ColumnValue(const Statement& statement, int column, std::uint32_t dataType);

}  // namespace arserver
