#pragma once
// One typed AR value as the data browser shows it in a cell.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "arvocab/ar_types.h"

namespace veltrane {

/// Finds the label of a selection value: the form, the field's id and the value's number.
/// No value when the server has none (or cannot be asked).
using SelectionLookup = std::function<std::optional<std::string>(
    const std::string& formName, std::uint32_t fieldId, std::int32_t enumId)>;

/// The statement that reads a selection value's label from the server's field_enum_values
/// table; single quotes in the form name are doubled.
std::string SelectionLabelSql(const std::string& formName, std::uint32_t fieldId,
                              std::int32_t enumId);

/// The value as text by its type: empty for NULL, bit masks, bytes and attachments; "Keyword"
/// for a keyword; an integer as a signed number; a real, decimal or currency value as its
/// number; character and diary values as they are; a selection as its label (asked of
/// lookup, one call per cell; empty when there is none); a date and time in local time
/// (FormatTimestamp); a date (a day number) as "%Y/%m/%d"; a time of day (seconds since
/// midnight) as "%I:%M:%S %p"; "Unknown Information" for any other type. formName and fieldId
/// are those of the value's field.
std::string ValueText(const arapi::ARValueStruct& value, const std::string& formName,
                      std::uint32_t fieldId, const SelectionLookup& lookup);

}  // namespace veltrane
