#pragma once
// Outside input as a message quotes it: a key, a name, a value or a line of a file. Cut to a
// length a person reads at a glance, with line breaks, other control characters and bytes that
// are no UTF-8 shown escaped, so that a message never runs to a megabyte and never sends raw
// bytes to a terminal.

#include <cstddef>
#include <string>
#include <string_view>

namespace arapi {

/// How many characters of a quoted input a message shows.
inline constexpr std::size_t kExcerptLength = 80;
/// How long a whole appended text of a status may grow (its quoted parts are excerpts).
inline constexpr std::size_t kAppendedTextLength = 1000;

/// The text as a message shows it: its first length characters (a UTF-8 sequence counts as
/// one) followed by "..." when there are more; \n, \r and \t as those two characters, other
/// control characters and bytes that are no UTF-8 as \xHH.
std::string Excerpt(std::string_view text, std::size_t length = kExcerptLength);

/// The length of the UTF-8 sequence of a character above U+007F that starts at text[i]; 0
/// when the bytes there are none (a stray continuation byte, a cut or overlong sequence, a
/// surrogate, an ASCII byte).
std::size_t Utf8SequenceLength(std::string_view text, std::size_t i);

}  // namespace arapi
