/*
 * Turns the text of a qualification into a tree of ARQualifierStruct records by recursive descent.
 * Control runs from Condition() through one method per binding strength, from Or() down to
 * Primary(), and Parenthesis() leads back to Or(). Since parentheses may hold a condition or an
 * operand, the levels hand up a Node that can be either, and its kind is checked where nodes are
 * combined. The methods share the tokens and the error report of m_parser, so tokens must be taken
 * in text order, while m_fields resolves names. An empty optional means failure and ends the
 * levels above.
 */
#include "arserver/qualification_parser.h"

#include <algorithm>
#include <utility>

#include "arserver/expression_words.h"
#include "arvocab/ar_excerpt.h"
#include "arvocab/ar_quoting.h"

namespace arserver {

using arapi::ARFieldValueOrArithStruct;
using arapi::ARQualifierStruct;
using arapi::ARValueStruct;

namespace {

// The field whose labels StatusState() looks up for the state in a status history operand.
constexpr std::uint32_t kStatusField = 7;
// A quoted name before a point is also accepted when it resolves to this id, so a form may call
// the field something other than kStatusHistoryName.
constexpr std::uint32_t kStatusHistoryField = 15;
constexpr std::string_view kStatusHistoryName = "Status History";

// Gives the AR_REL_OP_* code of a token, or nothing when the token does not compare. Symbols are
// matched by their whole text, so the order of the table does not matter: "<" does not match a
// "<=" token.
std::optional<std::uint32_t> RelationalOperator(const Token& token) {
  if (token.kind == TokenKind::Symbol) {
    static constexpr std::pair<std::string_view, std::uint32_t> kSymbols[] = {
        {"=", arapi::AR_REL_OP_EQUAL},   {"!=", arapi::AR_REL_OP_NOT_EQUAL},
        {"<", arapi::AR_REL_OP_LESS},    {"<=", arapi::AR_REL_OP_LESS_EQUAL},
        {">", arapi::AR_REL_OP_GREATER}, {">=", arapi::AR_REL_OP_GREATER_EQUAL},
    };
    for (auto [text, op] : kSymbols) {
      if (token.text == text) return op;
    }
  }
  if (token.IsWord("LIKE")) return arapi::AR_REL_OP_LIKE;
  if (token.IsWord("IN")) return arapi::AR_REL_OP_IN;
  return std::nullopt;
}

}  // namespace

// A piece of the text read so far: a condition or an operand (a value, a field, arithmetic).
struct QualificationParser::Node {
  // Says which member counts: qual when true, operand when false. The other one keeps its defaults
  // and must not be read.
  bool condition = false;
  ARQualifierStruct qual;
  ARFieldValueOrArithStruct operand;
  // Levels of records in this piece, a single field or value being 1. In 'A' = 1 AND NOT 'B' = 2
  // the comparisons have 2, the NOT 3 and the AND 4.
  int depth = 1;
  // Where the piece starts in the text; the errors of NeedCondition() and NeedOperand() point
  // here.
  std::size_t offset = 0;
  bool plainText = false;  ///< a "text" as typed, which may stand for a selection value

  // Leaves depth at 1, which is right for a single operand only. Whoever wraps arithmetic must set
  // depth afterwards, or the levels above would count too few.
  static Node Operand(ARFieldValueOrArithStruct operand, std::size_t offset) {
    Node node;
    node.operand = std::move(operand);
    node.offset = offset;
    return node;
  }
  static Node Value(ARValueStruct value, std::size_t offset) {
    ARFieldValueOrArithStruct operand;
    operand.tag = arapi::AR_VALUE;
    operand.value = std::move(value);
    return Operand(std::move(operand), offset);
  }
  static Node Field(std::uint32_t tag, std::uint32_t id, std::size_t offset) {
    ARFieldValueOrArithStruct operand;
    operand.tag = tag;
    operand.fieldId = id;
    return Operand(std::move(operand), offset);
  }
  // Takes the depth as an argument because a condition usually has records below it; EXTERNAL is
  // the one that passes 1.
  static Node Condition(ARQualifierStruct qual, int depth, std::size_t offset) {
    Node node;
    node.condition = true;
    node.qual = std::move(qual);
    node.depth = depth;
    node.offset = offset;
    return node;
  }
};

QualificationParser::QualificationParser(ExpressionParser& parser, FieldResolver fields)
    : m_parser(parser), m_fields(std::move(fields)) {}

// Reads one whole condition and rejects a lone value such as 'A' + 1. It stops at the first token
// that cannot continue the condition and leaves it unread for the caller. The depth is returned
// with the tree so that it need not be measured again.
std::optional<ParsedCondition> QualificationParser::Condition() {
  auto node = Or();
  if (!node || !NeedCondition(*node)) return std::nullopt;
  return ParsedCondition{std::move(node->qual), node->depth};
}

// The loosest level: its parts come from And(), so a OR b AND c groups as a OR (b AND c).
std::optional<QualificationParser::Node> QualificationParser::Or() {
  return ReadLeftChain(
      m_parser,
      [](const Token& token) -> std::optional<std::uint32_t> {
        if (token.IsWord("OR") || token.IsSymbol("||")) return arapi::AR_COND_OP_OR;
        return std::nullopt;
      },
      [this] { return And(); },
      [this](std::uint32_t op, Node left, Node right) {
        return Logical(op, std::move(left), std::move(right));
      });
}

std::optional<QualificationParser::Node> QualificationParser::And() {
  return ReadLeftChain(
      m_parser,
      [](const Token& token) -> std::optional<std::uint32_t> {
        if (token.IsWord("AND") || token.IsSymbol("&&")) return arapi::AR_COND_OP_AND;
        return std::nullopt;
      },
      [this] { return Not(); },
      [this](std::uint32_t op, Node left, Node right) {
        return Logical(op, std::move(left), std::move(right));
      });
}

// Joins two conditions for both Or() and And(). The depth has to be checked here although nothing
// is nested in the text: 'A' = 1 OR 'B' = 2 OR 'C' = 3 grows from 2 to 3 to 4, one level with each
// operator.
std::optional<QualificationParser::Node> QualificationParser::Logical(std::uint32_t operation,
                                                                      Node left, Node right) {
  if (!NeedCondition(left) || !NeedCondition(right)) return std::nullopt;
  const int depth = 1 + std::max(left.depth, right.depth);
  if (!m_parser.CheckDepth(depth, right.offset)) return std::nullopt;
  ARQualifierStruct qual;
  qual.operation = operation;
  qual.operands.push_back(std::move(left.qual));
  qual.operands.push_back(std::move(right.qual));
  return Node::Condition(std::move(qual), depth, left.offset);
}

// Stands above Comparison(), so NOT 'A' = 1 negates the whole comparison and not the field. It
// calls itself, which allows NOT NOT.
std::optional<QualificationParser::Node> QualificationParser::Not() {
  const Token& next = m_parser.Tokens().Peek();
  if (!next.IsWord("NOT") && !next.IsSymbol("!")) return Comparison();
  const Token word = m_parser.Tokens().Next();
  // Taken before the recursion, when the depth of the inner condition is still unknown;
  // CheckDepth() below can only judge the finished node.
  NestingGuard guard(m_parser, word.offset);
  if (!guard) return std::nullopt;
  auto inner = Not();
  if (!inner || !NeedCondition(*inner)) return std::nullopt;
  if (!m_parser.CheckDepth(inner->depth + 1, word.offset)) return std::nullopt;
  ARQualifierStruct qual;
  qual.operation = arapi::AR_COND_OP_NOT;
  qual.operands.push_back(std::move(inner->qual));
  return Node::Condition(std::move(qual), inner->depth + 1, word.offset);
}

// Reads an operand and at most one comparison; in 'A' < 1 < 2 the second < stays unread.
std::optional<QualificationParser::Node> QualificationParser::Comparison() {
  auto left = Sum();
  if (!left) return std::nullopt;
  const auto operation = RelationalOperator(m_parser.Tokens().Peek());
  // Without an operator the node goes up unchanged, whatever its kind. This lets a parenthesis
  // hold plain arithmetic, as in ('A' + 1) * 2, or a complete condition; the callers check which
  // one they need.
  if (!operation) return left;
  m_parser.Tokens().Next();
  if (!NeedOperand(*left, "compared")) return std::nullopt;
  // Only IN is followed by a list; ValueSet() is not reachable from Primary(), so a list cannot
  // stand elsewhere.
  auto right = *operation == arapi::AR_REL_OP_IN ? ValueSet() : Sum();
  if (!right || !NeedOperand(*right, "compared")) return std::nullopt;
  const int depth = 1 + std::max(left->depth, right->depth);
  if (!m_parser.CheckDepth(depth, left->offset)) return std::nullopt;
  // Both directions are tried, so "New" = 'Status' works like 'Status' = "New". At most one call
  // changes anything, because a node marked plainText holds a value and not a field. Both must run
  // before the operands are moved into the record below.
  ApplyLabel(left->operand, *right);
  ApplyLabel(right->operand, *left);
  ARQualifierStruct qual;
  qual.operation = arapi::AR_COND_OP_REL_OP;
  qual.relOp.operation = *operation;
  qual.relOp.operand1 = std::move(left->operand);
  qual.relOp.operand2 = std::move(right->operand);
  return Node::Condition(std::move(qual), depth, left->offset);
}

// A text compared with a selection field stands for the number of that label, as the server
// keeps selection values as numbers.
void QualificationParser::ApplyLabel(const ARFieldValueOrArithStruct& field, Node& value) const {
  if (!IsFieldTag(field.tag) || !value.plainText) return;
  ARValueStruct& text = value.operand.value;
  // When no number is found for the text, it stays a character value as typed.
  if (auto number = m_fields.EnumValue({field.tag, field.fieldId}, text.charVal)) {
    text = ARValueStruct::Number(arapi::AR_DATA_TYPE_ENUM, *number);
  }
}

// Its parts come from Product(), so 1 + 2 * 3 becomes an addition whose right operand is the
// product, with depth 3.
std::optional<QualificationParser::Node> QualificationParser::Sum() {
  return ReadLeftChain(
      m_parser, [](const Token& token) { return ArithmeticOperator(token, true); },
      [this] { return Product(); },
      [this](std::uint32_t op, Node left, Node right) {
        return Arithmetic(op, std::move(left), std::move(right));
      });
}

std::optional<QualificationParser::Node> QualificationParser::Product() {
  return ReadLeftChain(
      m_parser, [](const Token& token) { return ArithmeticOperator(token, false); },
      [this] { return Unary(); },
      [this](std::uint32_t op, Node left, Node right) {
        return Arithmetic(op, std::move(left), std::move(right));
      });
}

// Builds the record for Sum() and Product(), left operand first, since the order matters for
// operators such as subtraction.
std::optional<QualificationParser::Node> QualificationParser::Arithmetic(std::uint32_t operation,
                                                                         Node left, Node right) {
  if (!NeedOperand(left, "used in arithmetic") || !NeedOperand(right, "used in arithmetic")) {
    return std::nullopt;
  }
  const int depth = 1 + std::max(left.depth, right.depth);
  if (!m_parser.CheckDepth(depth, right.offset)) return std::nullopt;
  ARFieldValueOrArithStruct operand;
  operand.tag = arapi::AR_ARITHMETIC;
  operand.arithOperation = operation;
  operand.arithOperands.push_back(std::move(left.operand));
  operand.arithOperands.push_back(std::move(right.operand));
  Node node = Node::Operand(std::move(operand), left.offset);
  // Replaces the 1 set by Node::Operand() with the real count.
  node.depth = depth;
  return node;
}

// A minus directly before a number gives a negative constant, so -5 is the single value -5 with
// depth 1. Before anything else it gives a negation record with one operand: -'A' and -(5) have
// depth 2.
std::optional<QualificationParser::Node> QualificationParser::Unary() {
  if (!m_parser.Tokens().Peek().IsSymbol("-")) return Primary();
  const Token minus = m_parser.Tokens().Next();
  if (m_parser.Tokens().Peek().kind == TokenKind::Number) {
    auto value = m_parser.NegativeNumber();
    if (!value) return std::nullopt;
    return Node::Value(std::move(*value), minus.offset);
  }
  NestingGuard guard(m_parser, minus.offset);
  if (!guard) return std::nullopt;
  auto inner = Unary();
  if (!inner || !NeedOperand(*inner, "negated")) return std::nullopt;
  if (!m_parser.CheckDepth(inner->depth + 1, minus.offset)) return std::nullopt;
  ARFieldValueOrArithStruct operand;
  operand.tag = arapi::AR_ARITHMETIC;
  operand.arithOperation = arapi::AR_ARITH_OP_NEGATE;
  operand.arithOperands.push_back(std::move(inner->operand));
  Node node = Node::Operand(std::move(operand), minus.offset);
  node.depth = inner->depth + 1;
  return node;
}

// Chooses by the next token without taking it; the method called for each case takes it, so that
// method can also read its text and offset.
std::optional<QualificationParser::Node> QualificationParser::Primary() {
  const Token& token = m_parser.Tokens().Peek();
  switch (token.kind) {
    case TokenKind::Name:
      return NamedField();
    case TokenKind::Dollar:
      return DollarOperand();
    case TokenKind::Query:
      return Node::Operand(ARFieldValueOrArithStruct{.tag = arapi::AR_QUERY},
                           m_parser.Tokens().Next().offset);
    case TokenKind::Number:
    case TokenKind::String: {
      // Offset and kind are copied before Literal() reads on, since token is held by reference.
      const std::size_t offset = token.offset;
      const bool text = token.kind == TokenKind::String;
      auto value = m_parser.Literal();
      if (!value) return std::nullopt;
      Node node = Node::Value(std::move(*value), offset);
      // Set for quoted texts only, so numbers and values in braces are left alone by ApplyLabel().
      node.plainText = text;
      return node;
    }
    case TokenKind::End:
      m_parser.Fail(token.offset, "the text ends where a field or a value is expected");
      return std::nullopt;
    case TokenKind::Word:
      if (token.IsWord("EXTERNAL")) return External();
      m_parser.Fail(token.offset,
                    "unknown word " + DescribeToken(token) +
                        ": write a field name between single quotes ('" + DescribeToken(token) +
                        "') and a text between double quotes (\"" + DescribeToken(token) + "\")");
      return std::nullopt;
    case TokenKind::Symbol:
      if (token.IsSymbol("(")) return Parenthesis();
      if (token.IsSymbol("{")) {
        const std::size_t offset = token.offset;
        auto value = m_parser.Literal();
        if (!value) return std::nullopt;
        return Node::Value(std::move(*value), offset);
      }
      break;
    case TokenKind::Error:
      break;
  }
  // Reached by error tokens and by symbols that cannot start an operand, such as a closing
  // parenthesis.
  m_parser.Unexpected(token, "a field, a value or '('");
  return std::nullopt;
}

// Returns the inner node itself, as parentheses leave no record in the tree. Depth and plainText
// are therefore kept, and 'Status' = ("New") still finds the label.
std::optional<QualificationParser::Node> QualificationParser::Parenthesis() {
  const Token open = m_parser.Tokens().Next();
  NestingGuard guard(m_parser, open.offset);
  if (!guard) return std::nullopt;
  auto inner = Or();
  if (!inner) return std::nullopt;
  if (!m_parser.ExpectClose(")", "(", open.offset)) return std::nullopt;
  // Later errors about this piece then point at the opening parenthesis rather than inside it.
  inner->offset = open.offset;
  return inner;
}

// Reads EXTERNAL(field), where the field is written as $name$ or 'name'.
std::optional<QualificationParser::Node> QualificationParser::External() {
  const Token word = m_parser.Tokens().Next();
  if (!m_parser.Expect("(", "'(' after EXTERNAL")) return std::nullopt;
  const Token field = m_parser.Tokens().Next();
  std::optional<std::uint32_t> id;
  if (field.kind == TokenKind::Dollar && !IsReservedDollarWord(field.text)) {
    id = m_fields.Screen(field.text);
    if (!id) FailUnknownField(field, m_fields.Scope().screenForm);
  } else if (field.kind == TokenKind::Name) {
    const auto ref = m_fields.Quoted(field.text);
    // The record keeps only an id, so a reference with another tag would lose its meaning here and
    // is refused as unknown.
    if (ref && ref->tag == arapi::AR_FIELD) id = ref->id;
    if (!id) FailUnknownField(field, m_fields.Scope().form);
  } else {
    m_parser.Unexpected(field, "the field that holds the qualification, such as $Qualification$");
  }
  if (!id || !m_parser.Expect(")", "')' to close EXTERNAL(")) return std::nullopt;
  ARQualifierStruct qual;
  qual.operation = arapi::AR_COND_OP_FROM_FIELD;
  qual.fieldId = *id;
  return Node::Condition(std::move(qual), 1, word.offset);
}

// An empty name gets its own message, as there would be nothing to show in the other one.
void QualificationParser::FailUnknownField(const Token& token, const std::string& form) {
  if (token.text.empty()) {
    m_parser.Fail(token.offset, "a field name is empty");
    return;
  }
  m_parser.Fail(token.offset,
                "unknown field " + DescribeToken(token) + " on form " + arapi::Excerpt(form));
}

// A point after the name decides the reading: in a join it leads to 'form'.'field', elsewhere to
// the status history. A name without a point is refused in a join, because it does not say which
// member is meant.
std::optional<QualificationParser::Node> QualificationParser::NamedField() {
  const Token name = m_parser.Tokens().Next();
  if (m_parser.Tokens().Peek().IsSymbol(".")) {
    m_parser.Tokens().Next();
    return m_fields.IsJoin() ? MemberField(name) : StatusHistory(name);
  }
  if (m_fields.IsJoin()) {
    m_parser.Fail(name.offset, "write each field of a join as 'form'.'field'");
    return std::nullopt;
  }
  const auto field = m_fields.Quoted(name.text);
  if (!field) {
    FailUnknownField(name, m_fields.Scope().form);
    return std::nullopt;
  }
  return Node::Field(field->tag, field->id, name.offset);
}

// Called only for a join, which the dereferences of scope.secondaryForm rely on. The form is
// checked before the field, so that a wrong form name is not reported as an unknown field.
std::optional<QualificationParser::Node> QualificationParser::MemberField(const Token& form) {
  const Token name = m_parser.Tokens().Next();
  if (name.kind != TokenKind::Name) {
    m_parser.Unexpected(name,
                        "a field name between single quotes after " + DescribeToken(form) + ".");
    return std::nullopt;
  }
  const FieldScope& scope = m_fields.Scope();
  if (form.text != scope.form && form.text != *scope.secondaryForm) {
    m_parser.Fail(form.offset, "form " + DescribeToken(form) + " is not a member of this join (" +
                                   arapi::Excerpt(arapi::QuoteName(scope.form)) + " and " +
                                   arapi::Excerpt(arapi::QuoteName(*scope.secondaryForm)) + ")");
    return std::nullopt;
  }
  const auto field = m_fields.Member(form.text, name.text);
  if (!field) {
    FailUnknownField(name, form.text);
    return std::nullopt;
  }
  return Node::Field(field->tag, field->id, form.offset);
}

// Reads the rest of 'Status History'.New.TIME after the first point. If New has the number 0, the
// operand is stored as 4\0\2.
std::optional<QualificationParser::Node> QualificationParser::StatusHistory(const Token& field) {
  if (field.text != kStatusHistoryName &&
      m_fields.Quoted(field.text) != FieldRef{arapi::AR_FIELD, kStatusHistoryField}) {
    m_parser.Fail(field.offset,
                  "only 'Status History' is followed by a point, as in "
                  "'Status History'.New.TIME");
    return std::nullopt;
  }
  const auto state = StatusState();
  if (!state || !m_parser.Expect(".", "'.' and USER or TIME after the state")) return std::nullopt;
  const Token which = m_parser.Tokens().Next();
  ARFieldValueOrArithStruct operand;
  operand.tag = arapi::AR_STAT_HISTORY;
  operand.statHistory.enumVal = *state;
  if (which.IsWord("USER")) {
    operand.statHistory.userOrTime = arapi::AR_STAT_HISTORY_USER;
  } else if (which.IsWord("TIME")) {
    operand.statHistory.userOrTime = arapi::AR_STAT_HISTORY_TIME;
  } else {
    m_parser.Unexpected(which, "USER or TIME");
    return std::nullopt;
  }
  return Node::Operand(std::move(operand), field.offset);
}

// Accepts the state as a number, a bare word or a quoted text. A number is taken as it is, without
// a look at the labels; a word or text must be a label of kStatusField.
std::optional<std::uint32_t> QualificationParser::StatusState() {
  const Token state = m_parser.Tokens().Next();
  if (state.kind == TokenKind::Number) {
    if (auto number = ParseFieldId(state.text)) return number;
  } else if (state.kind == TokenKind::Word || state.kind == TokenKind::String) {
    if (auto number = m_fields.EnumValue({arapi::AR_FIELD, kStatusField}, state.text)) {
      return number;
    }
    m_parser.Fail(state.offset, "'Status' has no state " + DescribeToken(state) + " on form " +
                                    arapi::Excerpt(m_fields.Scope().form));
    return std::nullopt;
  }
  m_parser.Unexpected(state, "a state of 'Status' (its label or number)");
  return std::nullopt;
}

// The order of the tests matters: words that stand for a value come first, then the other reserved
// words are refused, and only what remains is looked up as a field. A reserved word is thus never
// taken for a field name.
std::optional<QualificationParser::Node> QualificationParser::DollarOperand() {
  const Token token = m_parser.Tokens().Next();
  if (auto value = DollarValue(token.text)) return Node::Value(std::move(*value), token.offset);
  if (IsReservedDollarWord(token.text)) {
    m_parser.Fail(token.offset, DescribeToken(token) + " cannot be used in a qualification");
    return std::nullopt;
  }
  // In a self-join, $name$ is a field of the secondary member; other joins name both members.
  if (m_fields.IsJoin() && !m_fields.IsSelfJoin()) {
    m_parser.Fail(token.offset, "a join has no current screen: write 'form'.'field'");
    return std::nullopt;
  }
  const auto id = m_fields.Screen(token.text);
  if (!id) {
    FailUnknownField(token, m_fields.Scope().screenForm);
    return std::nullopt;
  }
  return Node::Field(arapi::AR_FIELD_CURRENT, *id, token.offset);
}

// Reads the list after IN into one operand. IN (1, 2) is stored as 5\2\2\1\2\2: the tag, the
// count, then type and content of each value.
std::optional<QualificationParser::Node> QualificationParser::ValueSet() {
  const Token& open = m_parser.Tokens().Peek();
  const std::size_t offset = open.offset;
  if (!m_parser.Expect("(", "'(' and the values after IN")) return std::nullopt;
  ARFieldValueOrArithStruct operand;
  operand.tag = arapi::AR_VALUE_SET;
  // An empty list is accepted and gives a set without values. It is tested only here, so after a
  // comma another value is required.
  if (m_parser.Tokens().Peek().IsSymbol(")")) {
    m_parser.Tokens().Next();
    return Node::Operand(std::move(operand), offset);
  }
  while (true) {
    auto value = SetValue();
    if (!value) return std::nullopt;
    operand.valueSet.push_back(std::move(*value));
    if (!m_parser.Tokens().Peek().IsSymbol(",")) break;
    m_parser.Tokens().Next();
  }
  if (!m_parser.Expect(")", "',' or ')' in the values after IN")) return std::nullopt;
  return Node::Operand(std::move(operand), offset);
}

// A set holds plain values and not operands, so fields and arithmetic cannot be listed. That is
// why a minus must be followed by a number here, while Unary() would also negate a field.
std::optional<ARValueStruct> QualificationParser::SetValue() {
  Tokenizer& tokens = m_parser.Tokens();
  if (tokens.Peek().IsSymbol("-")) {
    tokens.Next();
    if (tokens.Peek().kind == TokenKind::Number) return m_parser.NegativeNumber();
    m_parser.Unexpected(tokens.Peek(), "a number after '-'");
    return std::nullopt;
  }
  if (tokens.Peek().kind == TokenKind::Dollar) {
    const Token token = tokens.Next();
    if (auto value = DollarValue(token.text)) return value;
    m_parser.Fail(token.offset, "only values can be listed after IN");
    return std::nullopt;
  }
  return m_parser.Literal();
}

// With NeedOperand(), keeps the two kinds of Node apart: it must pass before qual is used, or an
// operand would be stored as an empty condition.
bool QualificationParser::NeedCondition(const Node& node) {
  if (node.condition) return true;
  m_parser.Fail(node.offset,
                "this is a value, not a condition: compare it with =, !=, <, <=, >, >= or LIKE");
  return false;
}

// The phrase in where completes the message: 'A' + ('B' = 1) fails with "a condition cannot be
// used in arithmetic".
bool QualificationParser::NeedOperand(const Node& node, const char* where) {
  if (!node.condition) return true;
  m_parser.Fail(node.offset, std::string("a condition cannot be ") + where);
  return false;
}

}  // namespace arserver
