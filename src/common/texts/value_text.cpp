/*
 * Turns one typed value into cell text by switching on its data type, handing dates and times to
 * the shared time formatters. Selection labels come from a lookup passed in by the caller, so
 * nothing here talks to a server; the SQL text for such a query is only built.
 */
#include "common/texts/value_text.h"

#include <fmt/format.h>

#include "common/ar/sql_text.h"
#include "common/texts/time_texts.h"

namespace veltrane {

std::string SelectionLabelSql(const std::string& formName, std::uint32_t fieldId,
                              std::int32_t enumId) {
  // The form name is the only text put into the statement and goes through SqlQuoted; both ids are
  // integers.
  return fmt::format(
      "SELECT a.value FROM field_enum_values a, arschema b WHERE b.name = '{}' AND a.schemaId "
      "= b.schemaId AND a.fieldId = {} AND a.enumId = {}",
      SqlQuoted(formName), fieldId, enumId);
}

std::string ValueText(const arapi::ARValueStruct& value, const std::string& formName,
                      std::uint32_t fieldId, const SelectionLookup& lookup) {
  switch (value.dataType) {
    case arapi::AR_DATA_TYPE_NULL:
    case arapi::AR_DATA_TYPE_BITMASK:
    case arapi::AR_DATA_TYPE_BYTES:
    case arapi::AR_DATA_TYPE_ATTACH:
      return {};
    case arapi::AR_DATA_TYPE_KEYWORD:
      return "Keyword";
    case arapi::AR_DATA_TYPE_INTEGER:
      // The cast makes the number signed: the bits 0xFFFFFFFF show as -1.
      return std::to_string(static_cast<std::int32_t>(value.intVal));
    case arapi::AR_DATA_TYPE_REAL:
      return fmt::format("{}", value.realVal);
    case arapi::AR_DATA_TYPE_CHAR:
    case arapi::AR_DATA_TYPE_DIARY:
    case arapi::AR_DATA_TYPE_DECIMAL:
    case arapi::AR_DATA_TYPE_CURRENCY:
      return value.charVal;
    case arapi::AR_DATA_TYPE_ENUM: {
      // Calling an empty std::function would throw, so a missing lookup gives an empty cell.
      if (!lookup) return {};
      return lookup(formName, fieldId, static_cast<std::int32_t>(value.intVal)).value_or("");
    }
    case arapi::AR_DATA_TYPE_TIME:
      // Unlike ChangeTimeText, this shows a value of 0 as the local time of the 1970 epoch, not as
      // an empty text.
      return FormatTimestamp(false, static_cast<std::uint32_t>(value.intVal));
    case arapi::AR_DATA_TYPE_DATE:
      return DateText(value.intVal);
    case arapi::AR_DATA_TYPE_TIME_OF_DAY:
      return TimeOfDayText(value.intVal);
    default:
      return "Unknown Information";
  }
}

}  // namespace veltrane
