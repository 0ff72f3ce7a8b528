/*
 * Parses the text of an assignment into a tree of ARAssignStruct by recursive descent. Assignment
 * is the entry; it calls Sum, which calls Product, Unary and Primary in turn, and Primary picks
 * the reader for a literal, field, function, parenthesis or $...$ source. All of them take tokens
 * from the one shared ExpressionParser, so each must leave the next unread token where its caller
 * expects it. Failure is reported to that parser where it is found, and an empty result then
 * travels up unchanged. Each step hands back a Node, which carries the depth and offset its caller
 * needs for limits and messages.
 */
#include "arserver/assignment_parser.h"

#include <algorithm>
#include <array>
#include <utility>

#include "arserver/expression_fields.h"
#include "arserver/expression_words.h"
#include "arserver/qualification_parser.h"
#include "arvocab/ar_excerpt.h"

namespace arserver {

using arapi::ARAssignStruct;

namespace {

// Compared with the raw text in Assignment, before any token is read; the same word further inside
// an expression is handled by DollarSource.
constexpr std::string_view kProcess = "$PROCESS$";
constexpr const char* kCurrentScreen = "*";

// The words that may follow a field, each at most once.
constexpr std::array<std::string_view, 4> kClauses = {"SERVER", "WHERE", "NOMATCH", "MULTIMATCH"};
// These are positions in kClauses and must move with it. The fourth word, MULTIMATCH, has no
// constant because FieldClause handles it as the default.
constexpr std::size_t kServerClause = 0;
constexpr std::size_t kWhereClause = 1;
constexpr std::size_t kNoMatchClause = 2;

std::optional<std::size_t> ClauseOf(const Token& token) {
  for (std::size_t i = 0; i < kClauses.size(); ++i) {
    if (token.IsWord(kClauses[i])) return i;
  }
  return std::nullopt;
}

// Three spellings stand for the current form: "*", "@" and no name at all.
bool MeansCurrentForm(const std::string& schema) {
  return schema == "*" || schema == "@" || schema.empty();
}

}  // namespace

// The result serves to look up fields. The assignment itself keeps the schema as it was written.
std::string AssignmentForms::FormOf(const std::string& schema) const {
  return MeansCurrentForm(schema) ? targetForm : schema;
}

// A parsed value on its way up. These extras are dropped when the finished assignment is put into
// its parent or returned.
struct AssignmentParser::Node {
  ARAssignStruct assignment;
  // Height of the tree: 1 for a leaf, and one more than the deepest child for a value that holds
  // others.
  int depth = 1;
  // Where the value begins in the text, for messages about it.
  std::size_t offset = 0;

  static Node Of(ARAssignStruct assignment, std::size_t offset, int depth = 1) {
    return Node{std::move(assignment), depth, offset};
  }
};

AssignmentParser::AssignmentParser(ExpressionParser& parser, AssignmentForms forms)
    : m_parser(parser), m_forms(std::move(forms)) {}

std::optional<ARAssignStruct> AssignmentParser::Assignment() {
  const std::string_view text = m_parser.Tokens().Text();
  const std::size_t start = text.find_first_not_of(" \t\r\n");
  // Blank text is a valid assignment and gives a default ARAssignStruct, not an error.
  if (start == std::string_view::npos) return ARAssignStruct{};
  // A text that begins with $PROCESS$ is taken raw to its end, so the command may hold quotes and
  // operators without being parsed. One space after the word is dropped: "$PROCESS$ ls -l" gives
  // "ls -l", while a second space would stay in the command.
  if (text.substr(start, kProcess.size()) == kProcess) {
    std::string_view command = text.substr(start + kProcess.size());
    if (command.starts_with(' ')) command.remove_prefix(1);
    ARAssignStruct process;
    process.assignType = arapi::AR_ASSIGN_TYPE_PROCESS;
    process.process = std::string(command);
    return process;
  }
  auto node = Sum();
  // Sum stops at the first token it cannot use, so without this check the rest of a text such as
  // "1 2" would be silently dropped.
  if (!node || !m_parser.ExpectEnd("an operator (+ - * / %) or the end")) return std::nullopt;
  return std::move(node->assignment);
}

// Each operand is a whole product, which makes * bind tighter than +: 1 + 2 * 3 is read as 1 + (2
// * 3). Operators of the same rank group from the left, so 8 - 3 - 2 is (8 - 3) - 2.
std::optional<AssignmentParser::Node> AssignmentParser::Sum() {
  return ReadLeftChain(
      m_parser, [](const Token& token) { return ArithmeticOperator(token, true); },
      [this] { return Product(); },
      [this](std::uint32_t op, Node left, Node right) {
        return Arithmetic(op, std::move(left), std::move(right));
      });
}

std::optional<AssignmentParser::Node> AssignmentParser::Product() {
  return ReadLeftChain(
      m_parser, [](const Token& token) { return ArithmeticOperator(token, false); },
      [this] { return Unary(); },
      [this](std::uint32_t op, Node left, Node right) {
        return Arithmetic(op, std::move(left), std::move(right));
      });
}

std::optional<AssignmentParser::Node> AssignmentParser::Arithmetic(std::uint32_t operation,
                                                                   Node left, Node right) {
  // A long chain deepens the tree without any nested call: a + b has depth 2, and adding c to it
  // gives 3. NestingGuard is not used on that path, so the depth is checked here for each
  // operator.
  const int depth = 1 + std::max(left.depth, right.depth);
  if (!m_parser.CheckDepth(depth, right.offset)) return std::nullopt;
  ARAssignStruct arithmetic;
  arithmetic.assignType = arapi::AR_ASSIGN_TYPE_ARITH;
  arithmetic.operation = operation;
  arithmetic.operands.push_back(std::move(left.assignment));
  arithmetic.operands.push_back(std::move(right.assignment));
  return Node::Of(std::move(arithmetic), left.offset, depth);
}

// A minus straight before a number becomes part of the constant; before anything else it becomes a
// negation with one operand. So -5 is a value of depth 1, -(5) a negation of depth 2, and --5 the
// negation of the value -5.
std::optional<AssignmentParser::Node> AssignmentParser::Unary() {
  if (!m_parser.Tokens().Peek().IsSymbol("-")) return Primary();
  const Token minus = m_parser.Tokens().Next();
  if (m_parser.Tokens().Peek().kind == TokenKind::Number) {
    auto value = m_parser.NegativeNumber();
    if (!value) return std::nullopt;
    return Node::Of(ARAssignStruct{.assignType = arapi::AR_ASSIGN_TYPE_VALUE, .value = *value},
                    minus.offset);
  }
  // Unary calls itself for each further minus, so a long run of them needs the nesting limit
  // before the call, not only the depth check after it.
  NestingGuard guard(m_parser, minus.offset);
  if (!guard) return std::nullopt;
  auto inner = Unary();
  if (!inner || !m_parser.CheckDepth(inner->depth + 1, minus.offset)) return std::nullopt;
  ARAssignStruct negation;
  negation.assignType = arapi::AR_ASSIGN_TYPE_ARITH;
  negation.operation = arapi::AR_ARITH_OP_NEGATE;
  negation.operands.push_back(std::move(inner->assignment));
  return Node::Of(std::move(negation), minus.offset, inner->depth + 1);
}

std::optional<AssignmentParser::Node> AssignmentParser::Primary() {
  const Token& token = m_parser.Tokens().Peek();
  // Kept apart from token, which refers to the token still waiting to be read and is not used
  // again once Next has been called.
  const std::size_t offset = token.offset;
  if (m_parser.AtLiteral()) {
    auto value = m_parser.Literal();
    if (!value) return std::nullopt;
    return Node::Of(ARAssignStruct{.assignType = arapi::AR_ASSIGN_TYPE_VALUE, .value = *value},
                    offset);
  }
  // The order decides what a $...$ means: a constant first, then a reserved word, then a field of
  // the form. A field that shares its name with one of the first two is therefore not reached this
  // way.
  if (token.kind == TokenKind::Dollar) {
    if (auto value = DollarValue(token.text)) {
      m_parser.Tokens().Next();
      return Node::Of(ARAssignStruct{.assignType = arapi::AR_ASSIGN_TYPE_VALUE, .value = *value},
                      offset);
    }
    if (IsReservedDollarWord(token.text)) return DollarSource();
    return Field();
  }
  if (token.kind == TokenKind::Name) return Field();
  if (token.IsSymbol("(")) return Parenthesis();
  // A bare word can only be a function here; field names come as Name or Dollar tokens.
  if (token.kind == TokenKind::Word) return Function();
  if (token.kind == TokenKind::End) {
    m_parser.Fail(offset, "the text ends where a field or a value is expected");
    return std::nullopt;
  }
  m_parser.Unexpected(token, "a field, a value, a function or '('");
  return std::nullopt;
}

// Parentheses leave no node in the tree: they only steer the grouping, and the depth stays that of
// the inner value. The offset moves to the opening parenthesis so that later messages point at the
// whole group.
std::optional<AssignmentParser::Node> AssignmentParser::Parenthesis() {
  const Token open = m_parser.Tokens().Next();
  NestingGuard guard(m_parser, open.offset);
  if (!guard) return std::nullopt;
  auto inner = Sum();
  if (!inner || !m_parser.ExpectClose(")", "(", open.offset)) return std::nullopt;
  inner->offset = open.offset;
  return inner;
}

std::optional<AssignmentParser::Node> AssignmentParser::Function() {
  const Token name = m_parser.Tokens().Next();
  const auto code = FunctionCode(name.text);
  // An unknown name and a missing parenthesis are both reported at the name, before anything after
  // it is taken.
  if (!code || !m_parser.Tokens().Peek().IsSymbol("(")) {
    m_parser.Fail(name.offset, code ? "expected '(' after " + name.text
                                    : "unknown function " + DescribeToken(name) +
                                          " (a field name goes between single quotes or "
                                          "dollar signs, a text between double quotes)");
    return std::nullopt;
  }
  m_parser.Tokens().Next();
  NestingGuard guard(m_parser, name.offset);
  if (!guard) return std::nullopt;
  ARAssignStruct function;
  function.assignType = arapi::AR_ASSIGN_TYPE_FUNCTION;
  function.operation = *code;
  int depth = 1;
  // Arguments reads at least one value, so an empty list has to be recognised before it is called.
  // A function without parameters keeps depth 1.
  if (!m_parser.Tokens().Peek().IsSymbol(")")) {
    if (!Arguments(function.operands, depth)) return std::nullopt;
  }
  if (!m_parser.Expect(")", "',' or ')' in the parameters of " + name.text)) return std::nullopt;
  return Node::Of(std::move(function), name.offset, depth);
}

// Reads assignments separated by commas; depth grows to one more than the deepest.
bool AssignmentParser::Arguments(std::vector<ARAssignStruct>& into, int& depth) {
  while (true) {
    // A comma is followed by another Sum, so a trailing comma fails on the closing parenthesis.
    // With arguments of depth 1 and 3, depth goes from 1 to 2 and then to 4.
    auto argument = Sum();
    if (!argument) return false;
    depth = std::max(depth, argument->depth + 1);
    if (!m_parser.CheckDepth(depth, argument->offset)) return false;
    into.push_back(std::move(argument->assignment));
    if (!m_parser.Tokens().Peek().IsSymbol(",")) return true;
    m_parser.Tokens().Next();
  }
}

std::optional<AssignmentParser::Node> AssignmentParser::DollarSource() {
  const Token word = m_parser.Tokens().Next();
  if (word.text == "PROCESS") {
    const Token command = m_parser.Tokens().Next();
    // Inside an expression the command needs quotes to show where it ends, unlike the raw form
    // that Assignment takes.
    if (command.kind != TokenKind::String) {
      m_parser.Unexpected(command, "the command of $PROCESS$ in double quotes");
      return std::nullopt;
    }
    return Node::Of(
        ARAssignStruct{.assignType = arapi::AR_ASSIGN_TYPE_PROCESS, .process = command.text},
        word.offset);
  }
  if (!m_parser.Expect("(", "'(' after " + DescribeToken(word))) return std::nullopt;
  NestingGuard guard(m_parser, word.offset);
  if (!guard) return std::nullopt;
  if (word.text == "SQL") return Sql(word.offset);
  if (word.text == "FILTERAPI") return FilterApi(word.offset);
  // Every reserved word not handled above ends up here, so a new one needs its own branch before
  // this line.
  return Dde(word.offset);
}

std::optional<std::string> AssignmentParser::TextArgument(std::string_view what) {
  const Token token = m_parser.Tokens().Next();
  if (token.kind == TokenKind::String) return token.text;
  m_parser.Unexpected(token, std::string(what) + " in double quotes");
  return std::nullopt;
}

std::optional<std::uint32_t> AssignmentParser::NumberArgument(std::string_view what) {
  const Token token = m_parser.Tokens().Next();
  if (token.kind == TokenKind::Number) {
    // A number that ParseFieldId refuses gets the same message as a token of another kind. A minus
    // is a token of its own, so a negative number is refused as well.
    if (auto number = ParseFieldId(token.text)) return number;
  }
  m_parser.Unexpected(token, std::string(what) + " (a whole number)");
  return std::nullopt;
}

// Whether another argument follows: takes the comma, or leaves the closing parenthesis.
bool AssignmentParser::MoreArguments() {
  if (!m_parser.Tokens().Peek().IsSymbol(",")) return false;
  m_parser.Tokens().Next();
  return true;
}

// Called with the opening parenthesis already taken. Column and command are required; server,
// no-match and multiple-match options may follow, each only if the one before it is given. A call
// that ends after the no-match option leaves multiMatchOption at its default.
std::optional<AssignmentParser::Node> AssignmentParser::Sql(std::size_t offset) {
  ARAssignStruct sql;
  sql.assignType = arapi::AR_ASSIGN_TYPE_SQL;
  auto& record = sql.sql;
  auto column = NumberArgument("the column of the SQL result");
  if (!column || !m_parser.Expect(",", "',' and the SQL command")) return std::nullopt;
  record.valueIndex = *column;
  auto command = TextArgument("the SQL command");
  if (!command) return std::nullopt;
  record.sqlCommand = *command;
  bool ok = true;
  if (MoreArguments()) {
    auto server = TextArgument("the server");
    ok = server.has_value();
    if (server) record.server = *server;
    if (ok && MoreArguments()) {
      auto noMatch = NumberArgument("the no-match option");
      ok = noMatch.has_value();
      if (noMatch) record.noMatchOption = *noMatch;
      if (ok && MoreArguments()) {
        auto multiMatch = NumberArgument("the multiple-match option");
        ok = multiMatch.has_value();
        if (multiMatch) record.multiMatchOption = *multiMatch;
      }
    }
  }
  if (!ok || !m_parser.Expect(")", "')' to close $SQL$(")) return std::nullopt;
  return Node::Of(std::move(sql), offset);
}

std::optional<AssignmentParser::Node> AssignmentParser::FilterApi(std::size_t offset) {
  ARAssignStruct api;
  api.assignType = arapi::AR_ASSIGN_TYPE_FILTER_API;
  auto column = NumberArgument("the value index of the filter API result");
  if (!column || !m_parser.Expect(",", "',' and the service name")) return std::nullopt;
  api.filterApi.valueIndex = *column;
  auto service = TextArgument("the service name");
  if (!service) return std::nullopt;
  api.filterApi.serviceName = *service;
  int depth = 1;
  // MoreArguments takes the comma, so Arguments starts on the first input. Without a comma the
  // inputs stay empty, the depth stays 1 and the closing parenthesis is checked next.
  if (MoreArguments() && !Arguments(api.filterApiInputs, depth)) return std::nullopt;
  if (!m_parser.Expect(")", "',' or ')' in the inputs of $FILTERAPI$")) return std::nullopt;
  return Node::Of(std::move(api), offset, depth);
}

std::optional<AssignmentParser::Node> AssignmentParser::Dde(std::size_t offset) {
  ARAssignStruct dde;
  dde.assignType = arapi::AR_ASSIGN_TYPE_DDE;
  auto& record = dde.dde;
  struct Part {
    std::string* text;
    std::uint32_t* number;
    const char* what;
  };
  // One row per argument in the order they are written, each with exactly one of text and number
  // set. The pointers lead into dde, so all of them must be used before it is moved into the
  // result.
  const Part parts[] = {{&record.serviceName, nullptr, "the DDE service"},
                        {&record.topic, nullptr, "the DDE topic"},
                        {&record.item, nullptr, "the DDE item"},
                        {nullptr, &record.action, "the DDE action"},
                        {&record.pathToProgram, nullptr, "the path to the program"},
                        {&record.command, nullptr, "the DDE command"}};
  for (std::size_t i = 0; i < std::size(parts); ++i) {
    // Only the service is required. The list may stop after any argument, and the members not
    // reached keep their defaults.
    if (i > 0 && !MoreArguments()) break;
    if (parts[i].text != nullptr) {
      auto text = TextArgument(parts[i].what);
      if (!text) return std::nullopt;
      *parts[i].text = *text;
    } else {
      auto number = NumberArgument(parts[i].what);
      if (!number) return std::nullopt;
      *parts[i].number = *number;
    }
  }
  if (!m_parser.Expect(")", "')' to close $DDE$(")) return std::nullopt;
  return Node::Of(std::move(dde), offset);
}

// Reads $field$, 'form'.'field' or 'field', then the clauses, which may follow any of the three.
// The form name and a lone field name are both Name tokens, so only the dot after the first one
// tells them apart.
std::optional<AssignmentParser::Node> AssignmentParser::Field() {
  const Token first = m_parser.Tokens().Next();
  std::optional<Node> node;
  if (first.kind == TokenKind::Dollar) {
    const auto id =
        FieldResolver(m_parser.Catalog(), FieldScope::Form(m_forms.targetForm)).Screen(first.text);
    if (!id) {
      m_parser.Fail(first.offset, "unknown field " + DescribeToken(first) + " on form " +
                                      arapi::Excerpt(m_forms.targetForm));
      return std::nullopt;
    }
    ARAssignStruct field;
    field.assignType = arapi::AR_ASSIGN_TYPE_FIELD;
    // The field is looked up on the target form, but what is stored is the mark for the current
    // screen, not that form's name.
    field.field.schema = kCurrentScreen;
    field.field.fieldId = *id;
    node = Node::Of(std::move(field), first.offset);
  } else if (m_parser.Tokens().Peek().IsSymbol(".")) {
    m_parser.Tokens().Next();
    const Token name = m_parser.Tokens().Next();
    if (name.kind != TokenKind::Name) {
      m_parser.Unexpected(name,
                          "a field name between single quotes after " + DescribeToken(first) + ".");
      return std::nullopt;
    }
    node = FieldOf(first.text, name);
  } else {
    // A field named without a form belongs to the source form.
    node = FieldOf(m_forms.sourceForm, first);
  }
  if (!node || !FieldClauses(*node)) return std::nullopt;
  return node;
}

std::optional<AssignmentParser::Node> AssignmentParser::FieldOf(const std::string& schema,
                                                                const Token& name) {
  // The look-up uses the resolved form, while schema goes into the result as written: "@" finds
  // the field on the target form and is stored as "@".
  const std::string form = m_forms.FormOf(schema);
  const auto field = FieldResolver(m_parser.Catalog(), FieldScope::Form(form)).Quoted(name.text);
  if (!field) {
    m_parser.Fail(name.offset, name.text.empty() ? std::string("a field name is empty")
                                                 : "unknown field " + DescribeToken(name) +
                                                       " on form " + arapi::Excerpt(form));
    return std::nullopt;
  }
  ARAssignStruct assignment;
  assignment.assignType = arapi::AR_ASSIGN_TYPE_FIELD;
  assignment.field.schema = schema;
  assignment.field.tag = field->tag;
  assignment.field.fieldId = field->id;
  return Node::Of(std::move(assignment), name.offset);
}

// Takes clauses in any order until a token is no clause word. That token is only peeked at, so an
// operator or a closing parenthesis is left for the caller.
bool AssignmentParser::FieldClauses(Node& node) {
  bool seen[std::size(kClauses)] = {};
  while (auto clause = ClauseOf(m_parser.Tokens().Peek())) {
    const Token word = m_parser.Tokens().Next();
    if (seen[*clause]) {
      m_parser.Fail(word.offset, word.text + " is given twice for one field");
      return false;
    }
    seen[*clause] = true;
    if (!FieldClause(*clause, node)) return false;
  }
  return true;
}

bool AssignmentParser::FieldClause(std::size_t clause, Node& node) {
  arapi::ARAssignFieldStruct& field = node.assignment.field;
  switch (clause) {
    case kServerClause: {
      auto server = TextArgument("the server name");
      if (server) field.server = *server;
      return server.has_value();
    }
    case kWhereClause:
      return WhereClause(node);
    case kNoMatchClause: {
      auto option = NumberArgument("the no-match option");
      if (option) field.noMatchOption = *option;
      return option.has_value();
    }
    // Serves MULTIMATCH, and would also catch any word added to kClauses without a case of its
    // own.
    default: {
      auto option = NumberArgument("the multiple-match option");
      if (option) field.multiMatchOption = *option;
      return option.has_value();
    }
  }
}

bool AssignmentParser::WhereClause(Node& node) {
  arapi::ARAssignFieldStruct& field = node.assignment.field;
  const std::size_t offset = m_parser.Tokens().Peek().offset;
  if (!m_parser.Expect("(", "'(' and the condition after WHERE")) return false;
  NestingGuard guard(m_parser, offset);
  if (!guard) return false;
  // Names in the condition are resolved with two forms in scope: the one the field is read from,
  // and the target form.
  FieldScope scope{m_forms.FormOf(field.schema), m_forms.targetForm, std::nullopt};
  auto condition =
      QualificationParser(m_parser, FieldResolver(m_parser.Catalog(), scope)).Condition();
  if (!condition || !m_parser.Expect(")", "')' to close the condition after WHERE")) return false;
  field.qualifier = std::move(condition->qualifier);
  // The condition counts as a child of the field: one of depth 3 makes the field's node at least 4
  // deep, and sums built on it count from there.
  node.depth = std::max(node.depth, condition->depth + 1);
  return m_parser.CheckDepth(node.depth, offset);
}

}  // namespace arserver
