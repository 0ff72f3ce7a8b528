#pragma once
// Case in UTF-8 text the same everywhere, whatever the user's locale: the full Unicode
// upper-case mapping (the text searches compare both sides upper-cased, "ß" as "SS") and the full
// case folding (the text sorts and the comparisons that ignore case).

#include <string>
#include <string_view>

namespace veltrane {

/// Reads the code point at position at of UTF-8 text and moves at past it. A byte that does not
/// start a valid sequence stands for itself, shifted above every code point (0x110000 + byte),
/// so it sorts after the letters and never equals one.
char32_t NextLetter(std::string_view text, std::size_t& at);

/// Appends one code point to text as UTF-8 (one to four bytes).
void AppendUtf8(std::string& text, char32_t letter);

/// Appends the upper case of one code point: one to three code points.
void AppendUpperCase(char32_t letter, std::u32string& out);
/// Appends the case folding of one code point: one to three code points.
void AppendCaseFold(char32_t letter, std::u32string& out);

/// The text upper-cased, as code points.
std::u32string UpperCaseText(std::string_view text);
/// The text case-folded, as code points: two texts that differ only in case fold alike.
std::u32string CaseFoldedText(std::string_view text);

}  // namespace veltrane
