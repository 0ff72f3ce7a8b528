#pragma once
// Splits the text of a qualification or an assignment into tokens, one at a time.

#include <cstddef>
#include <string>
#include <string_view>

namespace arserver {

enum class TokenKind {
  End,     ///< no more text
  Error,   ///< text that is no token; text holds the reason
  Name,    ///< 'text': a field (or form) name, with each doubled quote made single
  String,  ///< "text": a character value, with each doubled double quote made single
  Dollar,  ///< $text$: a field of the current screen, $NULL$, a keyword or $PROCESS$ ...
  Number,  ///< 12, 1.5, 2e-3, as written
  Word,    ///< AND, LIKE, SUBSTR, New, ... as written
  Query,   ///< *QUERY*
  Symbol,  ///< ( ) , . { } = != < <= > >= + - * / % && || !
};

struct Token {
  TokenKind kind = TokenKind::End;
  std::string text;  ///< the content (Name, String, Dollar), the reason (Error), else as written
  std::size_t offset = 0;  ///< byte offset of the token's first character
  std::size_t end = 0;     ///< byte offset just past the token

  bool Is(TokenKind k, std::string_view t) const { return kind == k && text == t; }
  bool IsSymbol(std::string_view t) const { return Is(TokenKind::Symbol, t); }
  /// A word, in any case.
  bool IsWord(std::string_view word) const;
};

/// The tokens of a text, read on demand so that a caller can take the rest of the text as it
/// stands (the command of a $PROCESS$ assignment).
class Tokenizer {
 public:
  explicit Tokenizer(std::string_view text);

  /// The next token, not taken.
  const Token& Peek();
  /// The next token, taken.
  Token Next();
  std::string_view Text() const { return m_text; }

 private:
  Token Read();
  Token ReadQuoted(char quote, TokenKind kind);
  Token ReadDollar();
  Token ReadNumber();
  Token ReadWord();
  Token ReadSymbol();
  Token Make(TokenKind kind, std::string text, std::size_t start) const;

  std::string_view m_text;
  std::size_t m_pos = 0;
  Token m_peeked;
  bool m_hasPeeked = false;
};

/// The 1-based position of a byte offset as a person counts it: in characters, a UTF-8
/// sequence counting as one.
int TextPosition(std::string_view text, std::size_t offset);

/// How a token reads in a message: 'Status', "New", AND, the end of the text, ...
std::string DescribeToken(const Token& token);

}  // namespace arserver
