#pragma once
// What the qualification builder offers: the form's fields (read by one statement), the AR
// System keywords and the operator buttons, and the text each adds to the qualification.

#include <array>
#include <string>
#include <string_view>

namespace veltrane {

/// The keywords of the right-hand list, in their order.
inline constexpr std::size_t kQualificationKeywordCount = 48;
const std::array<std::string_view, kQualificationKeywordCount>& QualificationKeywords();

/// One operator button: its control number, caption and the text it inserts.
struct OperatorButton {
  int id;
  std::string_view caption;
  std::string_view inserts;
};

/// The twenty operator buttons, in their order (1273 "(" to 1292 "External").
inline constexpr std::size_t kOperatorButtonCount = 20;
const std::array<OperatorButton, kOperatorButtonCount>& OperatorButtons();

/// The statement that lists the names of form's fields that a qualification can compare
/// (every data type that holds a value, not the status history field 15), by name; single
/// quotes in the form name are doubled.
std::string QualificationFieldsSql(const std::string& form);

/// The delimiter put around an inserted field name: "$" when none is given.
std::string FieldDelimiter(const std::string& delimiter);

/// The text a field adds: the name between two delimiters (FieldDelimiter).
std::string FieldReference(const std::string& fieldName, const std::string& delimiter);

}  // namespace veltrane
