#pragma once
// Typed text that a statement compares with a number column: used only when it is a whole
// number.

#include <optional>
#include <string>

namespace veltrane {

/// The whole number the text holds, as the digits to place into a statement; blanks around it
/// are forgiven. No value for any other text (letters, a fraction, a second word, nothing).
std::optional<std::string> WholeNumberText(const std::string& text);

/// The message of a Field ID that is not a whole number.
inline constexpr const char* kFieldIdNotWholeNumber =
    "Nothing to search for: the Field ID must be a whole number.";

}  // namespace veltrane
