#pragma once
// Reads the text of a qualification into its record.
//
// The grammar, loosest binding first:
//   condition  := or
//   or         := and { (OR | "||") and }
//   and        := not { (AND | "&&") not }
//   not        := (NOT | "!") not | comparison
//   comparison := sum [ (= | != | < | <= | > | >= | LIKE) sum | IN "(" [value {"," value}] ")" ]
//   sum        := product { (+ | -) product }
//   product    := unary { (* | / | %) unary }
//   unary      := - unary | primary
//   primary    := "(" or ")" | EXTERNAL "(" field ")" | field | value | *QUERY*
//                 | 'Status History' "." state "." (USER | TIME)
//   field      := 'name' | 'TR.name' | 'DB.name' | $name$ | 'form'.'name' (joins only)
//   value      := number | "text" | $NULL$ | $KEYWORD$ | "{" TYPE (number | "text") "}"
// A parenthesis holds either a condition or a value; which it is decides where it may stand.
// A minus sign written before a number makes a negative number, not a negation.

#include <optional>

#include "arvocab/ar_qualifier.h"
#include "arserver/expression_fields.h"
#include "arserver/expression_parser.h"

namespace arserver {

/// A condition read from text, with the depth of its record.
struct ParsedCondition {
  arapi::ARQualifierStruct qualifier;
  int depth = 0;
};

class QualificationParser {
 public:
  QualificationParser(ExpressionParser& parser, FieldResolver fields);

  /// Reads a condition up to the first token that cannot continue it; none on failure (the
  /// parser holds the reason).
  std::optional<ParsedCondition> Condition();

 private:
  struct Node;

  std::optional<Node> Or();
  std::optional<Node> And();
  std::optional<Node> Not();
  std::optional<Node> Comparison();
  std::optional<Node> Sum();
  std::optional<Node> Product();
  std::optional<Node> Unary();
  std::optional<Node> Primary();
  std::optional<Node> Parenthesis();
  std::optional<Node> External();
  std::optional<Node> NamedField();
  std::optional<Node> MemberField(const Token& form);
  std::optional<Node> StatusHistory(const Token& field);
  std::optional<Node> DollarOperand();
  std::optional<Node> ValueSet();
  std::optional<arapi::ARValueStruct> SetValue();
  std::optional<std::uint32_t> StatusState();

  std::optional<Node> Logical(std::uint32_t operation, Node left, Node right);
  std::optional<Node> Arithmetic(std::uint32_t operation, Node left, Node right);
  bool NeedCondition(const Node& node);
  bool NeedOperand(const Node& node, const char* where);
  void ApplyLabel(const arapi::ARFieldValueOrArithStruct& field, Node& value) const;
  void FailUnknownField(const Token& token, const std::string& form);

  ExpressionParser& m_parser;
  FieldResolver m_fields;
};

}  // namespace arserver
