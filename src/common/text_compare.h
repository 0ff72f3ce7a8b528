#pragma once
// Comparing the texts that lists show.

#include <string>
#include <string_view>

namespace veltrane {

/// Compares two UTF-8 texts letter by letter, ignoring case by the full Unicode case folding
/// (the same whatever the locale; "Straße" equals "STRASSE"): negative when a goes first, 0 when
/// they are equal but for case, positive when b goes first. Bytes that are not valid UTF-8 are
/// compared as they are, after every letter.
int CompareTextIgnoringCase(std::string_view a, std::string_view b);

/// The letters of a text with case folded away, so that comparing two such keys orders the
/// texts as CompareTextIgnoringCase does. For sorting many texts: each is folded once.
std::u32string FoldedText(std::string_view text);

}  // namespace veltrane
