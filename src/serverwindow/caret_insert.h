#pragma once
// How the qualification builder puts a field, keyword or operator into the qualification: in
// place of the edit's selection, with a blank before it unless the text before already ends in
// one (or the selection starts the text), and a blank after it unless a blank follows.
// Positions count characters (code points of the UTF-8 text), as the edit counts them.

#include <cstddef>
#include <string>
#include <string_view>

namespace veltrane {

/// What goes in place of the selection, and where the caret goes within it.
struct InsertPiece {
  std::string text;        ///< the inserted text with the blanks it needs
  std::size_t length = 0;  ///< the characters of text
  std::size_t caret = 0;   ///< characters from the start of text
};

/// The piece for inserting insert between before (the character just before the selection, empty
/// at the start of the text) and after (the character at the selection's end, empty at the end
/// of the text). The caret goes after the piece; for "EXTERNAL()" between its parentheses.
InsertPiece InsertionBetween(std::string_view before, std::string_view after,
                             std::string_view insert);

/// The edit after an insertion.
struct CaretInsert {
  std::string text;       ///< the whole qualification
  std::size_t caret = 0;  ///< in characters
};

/// Inserts insert into text in place of the selection from start to end (characters; either
/// order, clamped to the text) by the rule of InsertionBetween.
CaretInsert InsertAtCaret(std::string_view text, std::size_t start, std::size_t end,
                          std::string_view insert);

}  // namespace veltrane
