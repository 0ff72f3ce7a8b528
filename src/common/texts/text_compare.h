#pragma once
// Comparing, upper-casing and cutting the texts that lists show (UTF-8).

#include <cstddef>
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

/// The text with every letter upper-cased by the full Unicode mapping ("ß" as "SS"), as UTF-8.
/// Bytes that are not valid UTF-8 stay as they are.
std::string UpperCaseUtf8(std::string_view text);

/// The number of characters of a UTF-8 text (a byte that is not valid UTF-8 counts as one).
std::size_t CharacterCount(std::string_view text);

/// The first count characters of a UTF-8 text, never cut inside a character; the whole text
/// when it has no more.
std::string_view FirstCharacters(std::string_view text, std::size_t count);

}  // namespace veltrane
