/*
 * Turns tokens into literal values and keeps the state a recursive reader of expressions needs:
 * one error slot and one nesting counter. Literal looks at the next token and hands over to Number
 * or TypedValue; a malformed literal gives no value and leaves its reason in the error slot.
 * Failures are stored with a byte offset, which Error converts to a position for the user. A
 * failed step may already have consumed tokens, so reading cannot be taken up again from there.
 */
#include "arserver/expression_parser.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "arserver/expression_words.h"
#include "arvocab/ar_excerpt.h"
#include "arvocab/ar_qualifier.h"

namespace arserver {

using arapi::ARValueStruct;

// The catalog is kept by reference, so it must outlive the parser.
ExpressionParser::ExpressionParser(std::string_view text, const FieldCatalog& catalog)
    : m_tokens(text), m_catalog(catalog) {}

// Later calls are ignored, so a caller that reports again while unwinding cannot replace the
// message closest to the mistake.
void ExpressionParser::Fail(std::size_t offset, std::string reason) {
  if (!m_error) m_error.emplace(offset, std::move(reason));
}

void ExpressionParser::Unexpected(const Token& token, std::string_view expected) {
  // The text of an Error token is already a full message from the tokenizer, so it is passed on as
  // it stands.
  if (token.kind == TokenKind::Error) {
    Fail(token.offset, token.text);
    return;
  }
  Fail(token.offset, "expected " + std::string(expected) + ", found " + DescribeToken(token));
}

TextError ExpressionParser::Error() const {
  // Without a failure the result has position 0, which no real error can have because positions
  // start at 1.
  if (!m_error) return {};
  return {TextPosition(m_tokens.Text(), m_error->first), m_error->second};
}

bool ExpressionParser::Expect(std::string_view symbol, std::string_view expected) {
  if (m_tokens.Peek().IsSymbol(symbol)) {
    m_tokens.Next();
    return true;
  }
  Unexpected(m_tokens.Peek(), expected);
  return false;
}

bool ExpressionParser::ExpectClose(std::string_view close, std::string_view open,
                                   std::size_t openOffset) {
  if (m_tokens.Peek().IsSymbol(close)) {
    m_tokens.Next();
    return true;
  }
  // The message is built only here: counting the position is as long as the text.
  Unexpected(m_tokens.Peek(), '\'' + std::string(close) + "' to close the '" + std::string(open) +
                                  "' at position " +
                                  std::to_string(TextPosition(m_tokens.Text(), openOffset)));
  return false;
}

bool ExpressionParser::ExpectEnd(std::string_view expected) {
  if (m_tokens.Peek().kind == TokenKind::End) return true;
  Unexpected(m_tokens.Peek(), expected);
  return false;
}

// A refused level is not counted, so Leave must not follow it; NestingGuard remembers which case
// applies. With 100 levels open, the next one fails.
bool ExpressionParser::Enter(std::size_t offset) {
  if (m_nesting >= kMaxTextNesting) {
    Fail(offset, "nested too deeply (more than " + std::to_string(kMaxTextNesting) +
                     " levels of parentheses, NOT, minus signs and functions)");
    return false;
  }
  ++m_nesting;
  return true;
}

// Checks only the number it is given and keeps no count of its own. A depth of exactly
// kMaxExpressionDepth still passes.
bool ExpressionParser::CheckDepth(int depth, std::size_t offset) {
  if (depth <= kMaxExpressionDepth) return true;
  Fail(offset, "nested too deeply (more than " + std::to_string(kMaxExpressionDepth) +
                   " levels of operators)");
  return false;
}

bool ExpressionParser::AtLiteral() {
  const Token& token = m_tokens.Peek();
  return token.kind == TokenKind::Number || token.kind == TokenKind::String || token.IsSymbol("{");
}

// The branches rely on Peek leaving the token in place. The token reference must not be used after
// Next, which moves the contents out.
std::optional<ARValueStruct> ExpressionParser::Literal() {
  const Token& token = m_tokens.Peek();
  if (token.kind == TokenKind::Number) return Number(m_tokens.Next(), false);
  if (token.kind == TokenKind::String) return ARValueStruct::Char(m_tokens.Next().text);
  if (token.IsSymbol("{")) return TypedValue();
  Unexpected(token, "a value");
  return std::nullopt;
}

std::optional<ARValueStruct> ExpressionParser::NegativeNumber() {
  return Number(m_tokens.Next(), true);
}

// The sign comes separately because the tokenizer never includes a minus in a number. A point or
// an exponent makes the value a real, so 1e3 is a real while 1000 is an integer.
std::optional<ARValueStruct> ExpressionParser::Number(const Token& token, bool negative) {
  const char* first = token.text.data();
  const char* last = first + token.text.size();
  if (token.text.find_first_of(".eE") != std::string::npos) {
    double value = 0;
    const auto [end, error] = std::from_chars(first, last, value);
    if (error != std::errc() || end != last || !std::isfinite(value)) {
      Fail(token.offset, "the number " + arapi::Excerpt(token.text) + " is out of range");
      return std::nullopt;
    }
    return ARValueStruct::Real(negative ? -value : value);
  }
  std::uint64_t magnitude = 0;
  const auto [end, error] = std::from_chars(first, last, magnitude);
  // The negative range reaches one further: 2147483648 is accepted after a minus sign and refused
  // without one.
  const std::uint64_t limit =
      negative ? std::uint64_t{1} << 31 : std::uint64_t{std::numeric_limits<std::int32_t>::max()};
  if (error != std::errc() || end != last || magnitude > limit) {
    Fail(token.offset, "the number " + std::string(negative ? "-" : "") +
                           arapi::Excerpt(token.text) +
                           " is too large for an integer (from -2147483648 to 2147483647)");
    return std::nullopt;
  }
  // Negating in 64 bits keeps -2147483648 representable at every step; a 32-bit magnitude could
  // not hold 2147483648.
  const auto value = static_cast<std::int64_t>(magnitude);
  return ARValueStruct::Integer(static_cast<std::int32_t>(negative ? -value : value));
}

// Covers the signed 64-bit range, unlike the 32-bit integers of Number. The minus is joined to the
// digits before conversion so that the lowest value fits too. For 1.5 the conversion stops at the
// point, short of the end, and the token is refused.
std::optional<std::int64_t> ExpressionParser::WholeNumber(std::string_view what) {
  const bool negative = m_tokens.Peek().IsSymbol("-");
  if (negative) m_tokens.Next();
  const Token token = m_tokens.Next();
  std::int64_t value = 0;
  if (token.kind == TokenKind::Number) {
    const std::string text = (negative ? "-" : "") + token.text;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc() && end == text.data() + text.size()) return value;
  }
  Unexpected(token, "a whole number for " + std::string(what));
  return std::nullopt;
}

// The word after the brace decides what must follow: {DECIMAL "1.50"} takes a string, {TIME
// 1700000000} a whole number. The opening token is kept so that a missing brace can be reported
// with the place it belongs to.
std::optional<ARValueStruct> ExpressionParser::TypedValue() {
  const Token open = m_tokens.Next();
  const Token word = m_tokens.Next();
  const auto type = word.kind == TokenKind::Word ? TypedValueByName(word.text) : std::nullopt;
  if (!type) {
    Unexpected(word, "a kind of value after '{' (such as DECIMAL, TIME, DATE or ENUM)");
    return std::nullopt;
  }
  ARValueStruct value;
  value.dataType = type->dataType;
  if (type->text) {
    const Token text = m_tokens.Next();
    if (text.kind != TokenKind::String) {
      Unexpected(text, "a \"text\" for " + std::string(type->name));
      return std::nullopt;
    }
    value.charVal = text.text;
  } else {
    auto number = WholeNumber(type->name);
    if (!number) return std::nullopt;
    value.intVal = *number;
  }
  if (!ExpectClose("}", "{", open.offset)) return std::nullopt;
  return value;
}

std::optional<std::uint32_t> ArithmeticOperator(const Token& token, bool additive) {
  // The kind is checked first, since a string "+" has the same token text as the operator.
  if (token.kind != TokenKind::Symbol) return std::nullopt;
  if (additive) {
    if (token.text == "+") return arapi::AR_ARITH_OP_ADD;
    if (token.text == "-") return arapi::AR_ARITH_OP_SUBTRACT;
    return std::nullopt;
  }
  if (token.text == "*") return arapi::AR_ARITH_OP_MULTIPLY;
  if (token.text == "/") return arapi::AR_ARITH_OP_DIVIDE;
  if (token.text == "%") return arapi::AR_ARITH_OP_MODULO;
  return std::nullopt;
}

// Having no value here is not a failure and records none; the caller can still look the name up as
// a field.
std::optional<ARValueStruct> DollarValue(std::string_view name) {
  if (name == "NULL") return ARValueStruct::Null();
  if (auto code = KeywordCode(name))
    return ARValueStruct::Number(arapi::AR_DATA_TYPE_KEYWORD, *code);
  return std::nullopt;
}

}  // namespace arserver
