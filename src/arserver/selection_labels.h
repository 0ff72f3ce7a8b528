#pragma once
// The labels of a selection field kept as one text, in the order of their numbers: each label
// is its number in four bytes (as the machine holds it: the text lives no longer than the
// process), its length and its bytes. A field's labels are few and read one
// after the other, and the same labels ("New", "Assigned", ...) serve many forms' fields, so
// they are kept once as one text.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace arserver {

/// The labels as one text; when a number is given twice, its first label counts.
std::string SelectionLabelsText(std::vector<std::pair<std::uint32_t, std::string>> labels);
/// The lowest number with the label in the text of labels; none when no number has it.
std::optional<std::uint32_t> SelectionValue(std::string_view labels, std::string_view label);
/// The label of the number in the text of labels; none when the number has none.
std::optional<std::string> SelectionLabel(std::string_view labels, std::uint32_t value);

}  // namespace arserver
