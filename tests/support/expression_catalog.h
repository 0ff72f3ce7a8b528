#pragma once
// The forms and fields the expression language is tried on, shared by its tests and its fuzz
// target: names that hold quotes, dollar signs, digits, non-ASCII letters, a keyword, a 'TR.'
// prefix, 254 characters, and selection fields with their labels.

#include <string>

#include "support/memory_field_catalog.h"

namespace veltrane::testing {

inline const std::string kHelpDesk = "Help Desk";
inline const std::string kWorklog = "Worklog";
inline const std::string kQuotedForm = "O'Brien's Desk";

/// Help Desk (with the odd field names), Worklog, a second form for joins and assignments,
/// and a form whose name holds quotes.
MemoryFieldCatalog ExpressionCatalog();

/// The name of Help Desk's field of 254 characters.
std::string LongFieldName();

}  // namespace veltrane::testing
