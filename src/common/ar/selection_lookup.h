#pragma once
// The look-up ValueText asks for a selection value's label, answered by the server.

#include <cstdint>
#include <optional>
#include <string>

#include "arvocab/ar_types.h"
#include "common/texts/value_text.h"

namespace veltrane {

/// The label of a selection value from the server's field_enum_values table (SelectionLabelSql,
/// run without showing errors); none when the server has no such value or refused the
/// statement.
std::optional<std::string> ReadSelectionLabel(arapi::ARControlStruct control,
                                              const std::string& formName, std::uint32_t fieldId,
                                              std::int32_t enumId);

/// A look-up for ValueText that asks the server of control, one statement per value.
SelectionLookup ServerSelectionLookup(const arapi::ARControlStruct& control);

}  // namespace veltrane
