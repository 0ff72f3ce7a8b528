#pragma once
// What the readers of qualifications and assignments share: the tokens, the first error met,
// the limit on nesting, and the values written as literals.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "arvocab/ar_types.h"
#include "arserver/expression_text.h"
#include "arserver/expression_tokenizer.h"

namespace arserver {

/// How deep the record of a qualification or an assignment may be (a chain of n ANDs is n
/// levels deep). Deeper texts and stored forms are refused.
inline constexpr int kMaxExpressionDepth = 2000;

/// How many parentheses, NOTs, minus signs and function calls a text may nest inside one
/// another. Far more than a person writes, and far less than the reader's stack holds.
inline constexpr int kMaxTextNesting = 100;

/// The state of one reading: the tokens of the text and the first error.
class ExpressionParser {
 public:
  ExpressionParser(std::string_view text, const FieldCatalog& catalog);

  Tokenizer& Tokens() { return m_tokens; }
  const FieldCatalog& Catalog() const { return m_catalog; }

  bool Failed() const { return m_error.has_value(); }
  /// Records a failure at a byte offset of the text (only the first one counts).
  void Fail(std::size_t offset, std::string reason);
  /// Fails on a token that is not what was expected (or on a token that is itself an error).
  void Unexpected(const Token& token, std::string_view expected);
  /// The first failure, at its position as a person counts it.
  TextError Error() const;

  /// Takes the symbol when it comes next; otherwise fails, saying what was expected.
  bool Expect(std::string_view symbol, std::string_view expected);
  /// Takes the closing symbol when it comes next; otherwise fails, naming the position of
  /// the opening one.
  bool ExpectClose(std::string_view close, std::string_view open, std::size_t openOffset);
  /// Fails unless the whole text has been read.
  bool ExpectEnd(std::string_view expected);

  /// Enters one level of nesting at a byte offset; fails beyond kMaxTextNesting. Each
  /// successful Enter needs one Leave.
  bool Enter(std::size_t offset);
  void Leave() { --m_nesting; }
  /// Fails when a record reaches more than kMaxExpressionDepth levels.
  bool CheckDepth(int depth, std::size_t offset);

  /// Reads a literal value when the next token starts one: a number (an integer or a real), a
  /// "text", or a {TYPE value}. Fails when the literal is malformed.
  std::optional<arapi::ARValueStruct> Literal();
  /// Reads the number after a minus sign as one negative literal.
  std::optional<arapi::ARValueStruct> NegativeNumber();
  /// Whether the next token starts a literal value.
  bool AtLiteral();

 private:
  std::optional<arapi::ARValueStruct> Number(const Token& token, bool negative);
  std::optional<arapi::ARValueStruct> TypedValue();
  std::optional<std::int64_t> WholeNumber(std::string_view what);

  Tokenizer m_tokens;
  const FieldCatalog& m_catalog;
  std::optional<std::pair<std::size_t, std::string>> m_error;
  int m_nesting = 0;
};

/// The arithmetic operator a token stands for: + and - when additive, else * / and %; none
/// for any other token.
std::optional<std::uint32_t> ArithmeticOperator(const Token& token, bool additive);

/// Reads operands joined by the operators of one level, grouping from the left:
/// op(token) tells the operator a token stands for, next() reads one operand, and
/// combine(operator, left, right) joins two into one.
template <typename Op, typename Next, typename Combine>
auto ReadLeftChain(ExpressionParser& parser, Op op, Next next, Combine combine)
    -> decltype(next()) {
  auto left = next();
  while (left) {
    const std::optional<std::uint32_t> operation = op(parser.Tokens().Peek());
    if (!operation) break;
    parser.Tokens().Next();
    auto right = next();
    if (!right) return std::nullopt;
    left = combine(*operation, std::move(*left), std::move(*right));
  }
  return left;
}

/// The value of $NULL$ or of a keyword written between dollar signs; none for other names.
std::optional<arapi::ARValueStruct> DollarValue(std::string_view name);

/// One level of nesting, left when the guard goes.
class NestingGuard {
 public:
  NestingGuard(ExpressionParser& parser, std::size_t offset)
      : m_parser(parser), m_entered(parser.Enter(offset)) {}
  ~NestingGuard() {
    if (m_entered) m_parser.Leave();
  }
  NestingGuard(const NestingGuard&) = delete;
  NestingGuard& operator=(const NestingGuard&) = delete;
  explicit operator bool() const { return m_entered; }

 private:
  ExpressionParser& m_parser;
  bool m_entered;
};

}  // namespace arserver
