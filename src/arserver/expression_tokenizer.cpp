/*
 * Splits the text of an expression into tokens on demand, with one token of lookahead. Next hands
 * out the token that Peek has buffered, and Read fills the buffer by skipping blanks and choosing
 * a reader from the first character. Mistakes in the text come out as Error tokens whose text is
 * the message, so the parser can report them like any other unexpected token. Offsets are counted
 * in bytes; TextPosition converts them to characters for messages.
 */
#include "arserver/expression_tokenizer.h"

#include <array>

#include "arserver/expression_words.h"
#include "arvocab/ar_excerpt.h"

namespace arserver {
namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// Only ASCII letters count, so the bytes of an accented letter outside quotes reach ReadSymbol and
// are reported as one character.
bool IsWordStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool IsWordPart(char c) { return IsWordStart(c) || IsDigit(c); }

// Longest first, so that "<=" is never read as "<" and "=".
constexpr std::array<std::string_view, 20> kSymbols = {"!=", "<=", ">=", "&&", "||", "(", ")",
                                                       ",",  ".",  "{",  "}",  "=",  "<", ">",
                                                       "+",  "-",  "*",  "/",  "%",  "!"};
constexpr std::string_view kQuery = "*QUERY*";

}  // namespace

// The kind check keeps a quoted 'AND' or "AND" from being taken for the operator word.
bool Token::IsWord(std::string_view word) const {
  return kind == TokenKind::Word && SameIgnoringCase(text, word);
}

// Only a view is held, so the text must outlive the tokenizer. Tokens own copies of their text.
Tokenizer::Tokenizer(std::string_view text) : m_text(text) {}

// The reference is good for looking at the coming token only: Next moves the contents out, and a
// later Peek overwrites them.
const Token& Tokenizer::Peek() {
  if (!m_hasPeeked) {
    m_peeked = Read();
    m_hasPeeked = true;
  }
  return m_peeked;
}

Token Tokenizer::Next() {
  // Fills the buffer when nobody has peeked yet. At the end of the text, each further call gives
  // another End token.
  Peek();
  m_hasPeeked = false;
  return std::move(m_peeked);
}

// The end is taken from the current position, so a reader must move past its token before calling
// this.
Token Tokenizer::Make(TokenKind kind, std::string text, std::size_t start) const {
  Token token;
  token.kind = kind;
  token.text = std::move(text);
  token.offset = start;
  token.end = m_pos;
  return token;
}

Token Tokenizer::Read() {
  while (m_pos < m_text.size() && IsBlank(m_text[m_pos])) ++m_pos;
  if (m_pos >= m_text.size()) return Make(TokenKind::End, {}, m_pos);
  const char c = m_text[m_pos];
  if (c == '\'') return ReadQuoted('\'', TokenKind::Name);
  if (c == '"') return ReadQuoted('"', TokenKind::String);
  if (c == '$') return ReadDollar();
  // Neither a sign nor a leading point starts a number: -5 gives the symbol - and then 5, and .5
  // gives a point and then 5.
  if (IsDigit(c)) return ReadNumber();
  if (IsWordStart(c)) return ReadWord();
  // Must come before ReadSymbol, which would take the first * as a multiplication sign. The match
  // is exact in case, and 2*QUERY*3 gives 2, the query token and 3.
  if (m_text.substr(m_pos, kQuery.size()) == kQuery) {
    const std::size_t start = m_pos;
    m_pos += kQuery.size();
    return Make(TokenKind::Query, std::string(kQuery), start);
  }
  return ReadSymbol();
}

// The token's text has the outer quotes removed and doubled ones reduced: 'It''s' becomes It's,
// and '' alone is an empty name.
Token Tokenizer::ReadQuoted(char quote, TokenKind kind) {
  const std::size_t start = m_pos++;
  std::string content;
  while (m_pos < m_text.size()) {
    const char c = m_text[m_pos++];
    if (c != quote) {
      content += c;
      continue;
    }
    // A doubled quote stands for one quote inside the text.
    if (m_pos < m_text.size() && m_text[m_pos] == quote) {
      content += quote;
      ++m_pos;
      continue;
    }
    return Make(kind, std::move(content), start);
  }
  m_pos = m_text.size();
  return Make(TokenKind::Error,
              quote == '\'' ? "missing closing quote (') of the name that starts here"
                            : "missing closing double quote (\") of the text that starts here",
              start);
}

// There is no way to escape a dollar sign, so the next one always closes the name. Blanks inside
// are kept, and $$ gives an empty name.
Token Tokenizer::ReadDollar() {
  const std::size_t start = m_pos++;
  const std::size_t close = m_text.find('$', m_pos);
  if (close == std::string_view::npos) {
    m_pos = m_text.size();
    return Make(TokenKind::Error, "missing closing $ of the field or keyword that starts here",
                start);
  }
  std::string content(m_text.substr(m_pos, close - m_pos));
  m_pos = close + 1;
  return Make(TokenKind::Dollar, std::move(content), start);
}

Token Tokenizer::ReadNumber() {
  const std::size_t start = m_pos;
  // Tells whether it moved over at least one digit, which the exponent below depends on.
  auto digits = [this] {
    const std::size_t from = m_pos;
    while (m_pos < m_text.size() && IsDigit(m_text[m_pos])) ++m_pos;
    return m_pos > from;
  };
  digits();
  // A point belongs to the number only when digits follow it: in 'Status History'.5.TIME the
  // point after 5 separates the parts.
  if (m_pos + 1 < m_text.size() && m_text[m_pos] == '.' && IsDigit(m_text[m_pos + 1])) {
    ++m_pos;
    digits();
  }
  if (m_pos < m_text.size() && (m_text[m_pos] == 'e' || m_text[m_pos] == 'E')) {
    const std::size_t mark = m_pos++;
    if (m_pos < m_text.size() && (m_text[m_pos] == '+' || m_text[m_pos] == '-')) ++m_pos;
    // An e without digits after it is given back together with its sign: 3e+ is read as the number
    // 3, the word e and the symbol +.
    if (!digits()) m_pos = mark;
  }
  return Make(TokenKind::Number, std::string(m_text.substr(start, m_pos - start)), start);
}

Token Tokenizer::ReadWord() {
  const std::size_t start = m_pos;
  while (m_pos < m_text.size() && IsWordPart(m_text[m_pos])) ++m_pos;
  return Make(TokenKind::Word, std::string(m_text.substr(start, m_pos - start)), start);
}

Token Tokenizer::ReadSymbol() {
  const std::size_t start = m_pos;
  // The first match wins, which is why the order of kSymbols matters: a new longer symbol must
  // stand before any symbol it begins with.
  for (std::string_view symbol : kSymbols) {
    if (m_text.substr(m_pos, symbol.size()) == symbol) {
      m_pos += symbol.size();
      return Make(TokenKind::Symbol, std::string(symbol), start);
    }
  }
  // One whole character, so that the message shows it as the person typed it.
  std::size_t length = 1;
  // Bytes of the form 10xxxxxx continue a UTF-8 character, so é (C3 A9) is taken as two bytes.
  while (m_pos + length < m_text.size() &&
         (static_cast<unsigned char>(m_text[m_pos + length]) & 0xC0) == 0x80) {
    ++length;
  }
  const std::string character(m_text.substr(m_pos, length));
  m_pos += length;
  return Make(TokenKind::Error,
              "the character '" + arapi::Excerpt(character) + "' has no meaning here", start);
}

// Counts the characters that start before the offset and adds one. In "é = 1" the = is at byte 3
// but position 3 as well, since é takes two bytes and counts once. The scan is linear, so it is
// meant for messages, not for every token.
int TextPosition(std::string_view text, std::size_t offset) {
  int position = 1;
  for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) ++position;
  }
  return position;
}

// Quotes and dollar signs are put back because the stored text lacks them. Error tokens normally
// do not get here, since Unexpected reports their message directly.
std::string DescribeToken(const Token& token) {
  switch (token.kind) {
    case TokenKind::End:
      return "the end of the text";
    case TokenKind::Name:
      return '\'' + arapi::Excerpt(token.text) + "'";
    case TokenKind::String:
      return '"' + arapi::Excerpt(token.text) + "\"";
    case TokenKind::Dollar:
      return '$' + arapi::Excerpt(token.text) + "$";
    case TokenKind::Symbol:
      return "'" + token.text + "'";
    case TokenKind::Error:
    case TokenKind::Number:
    case TokenKind::Word:
    case TokenKind::Query:
      break;
  }
  return arapi::Excerpt(token.text);
}

}  // namespace arserver
