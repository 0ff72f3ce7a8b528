#pragma once
// Case in UTF-8 text the same everywhere, whatever the user's locale: the full Unicode
// upper-case mapping (the text searches compare both sides upper-cased, "ß" as "SS") and the full
// case folding (the text sorts and the comparisons that ignore case), both ICU's with no
// language's rules.

#include <string>
#include <string_view>

namespace veltrane {

/// Reads the code point at position at of UTF-8 text and moves at past it. A byte that does not
/// start a valid sequence stands for itself, shifted above every code point (0x110000 + byte),
/// so it sorts after the letters and never equals one.
char32_t NextLetter(std::string_view text, std::size_t& at);

/// Whether every byte of the text belongs to a valid UTF-8 sequence.
bool IsWholeUtf8(std::string_view text);

/// The text upper-cased, as UTF-8; bytes that are not valid UTF-8 stay as they are.
std::string UpperCasedUtf8(std::string_view text);
/// The text case-folded, as UTF-8; bytes that are not valid UTF-8 stay as they are.
std::string CaseFoldedUtf8(std::string_view text);

/// The text upper-cased, as code points (see NextLetter for bytes that are not valid UTF-8).
std::u32string UpperCaseText(std::string_view text);
/// The text case-folded, as code points: two texts that differ only in case fold alike.
std::u32string CaseFoldedText(std::string_view text);

}  // namespace veltrane
