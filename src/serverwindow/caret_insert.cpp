#include "serverwindow/caret_insert.h"

#include <algorithm>

#include "common/texts/unicode_case.h"

namespace veltrane {
namespace {

// The byte offset in UTF-8 text of a character position (the text's size past its end).
std::size_t ByteOffsetOfCharacter(std::string_view text, std::size_t characters) {
  std::size_t at = 0;
  for (std::size_t i = 0; i < characters && at < text.size(); ++i) NextLetter(text, at);
  return at;
}

std::size_t CharacterCount(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t at = 0; at < text.size(); ++count) NextLetter(text, at);
  return count;
}

constexpr std::string_view kExternal = "EXTERNAL()";

// The character at a position of UTF-8 text; empty past its end.
std::string_view CharacterAt(std::string_view text, std::size_t index) {
  const std::size_t from = ByteOffsetOfCharacter(text, index);
  std::size_t to = from;
  if (to < text.size()) NextLetter(text, to);
  return text.substr(from, to - from);
}

}  // namespace

InsertPiece InsertionBetween(std::string_view before, std::string_view after,
                             std::string_view insert) {
  InsertPiece piece;
  const bool blankBefore = !before.empty() && before != " ";
  const bool blankAfter = after != " ";
  if (blankBefore) piece.text += ' ';
  piece.text += insert;
  if (blankAfter) piece.text += ' ';
  piece.length = CharacterCount(piece.text);
  piece.caret = piece.length;
  // The caret waits for the external value's name between the parentheses, whether or not a
  // blank follows them.
  if (insert == kExternal) piece.caret = (blankBefore ? 1 : 0) + kExternal.size() - 1;
  return piece;
}

CaretInsert InsertAtCaret(std::string_view text, std::size_t start, std::size_t end,
                          std::string_view insert) {
  const std::size_t length = CharacterCount(text);
  if (start > end) std::swap(start, end);
  start = std::min(start, length);
  end = std::min(end, length);
  const std::size_t from = ByteOffsetOfCharacter(text, start);
  const std::size_t to = ByteOffsetOfCharacter(text, end);
  const InsertPiece piece = InsertionBetween(start > 0 ? CharacterAt(text, start - 1) : "",
                                             CharacterAt(text, end), insert);
  CaretInsert result;
  result.text.reserve(text.size() + piece.text.size());
  result.text.append(text.substr(0, from)).append(piece.text).append(text.substr(to));
  result.caret = start + piece.caret;
  return result;
}

}  // namespace veltrane
