#pragma once
// Reads the text of an assignment (the value of a Set Fields, Push Fields or Open Window
// field) into its record.
//
//   assignment := ""                                    no assignment
//               | "$PROCESS$" [" "] command             the command is the rest of the text
//               | sum
//   sum        := product { (+ | -) product }
//   product    := unary { (* | / | %) unary }
//   unary      := - unary | primary
//   primary    := "(" sum ")" | value | field { clause }
//               | FUNCTION "(" [sum {"," sum}] ")"       SUBSTR, LEFT, DATEADD, ...
//               | "$PROCESS$" "command"                  a process inside arithmetic or a function
//               | "$SQL$" "(" column "," "command" ["," "server" ["," noMatch ["," multiMatch]]]
//               ")" | "$FILTERAPI$" "(" column "," "service" {"," sum} ")" | "$DDE$" "(" "service"
//               ["," "topic" ["," "item" ["," action ["," "path"
//                   ["," "command"]]]]] ")"
//   field      := $name$                 a field of the current screen (form "*")
//               | 'name'                 a field of the source form ('TR.name', 'DB.name' too)
//               | 'form'.'name'          a field of any other form ("@" and "" included)
//   clause     := SERVER "server" | WHERE "(" condition ")" | NOMATCH n | MULTIMATCH n
//   value      := number | "text" | $NULL$ | $KEYWORD$ | "{" TYPE (number | "text") "}"
// In a WHERE condition 'name' is a field of the field's form and $name$ one of the current
// screen.

#include <optional>
#include <string>
#include <string_view>

#include "arvocab/ar_qualifier.h"
#include "arserver/expression_parser.h"

namespace arserver {

/// The forms an assignment's fields belong to.
struct AssignmentForms {
  std::string targetForm;  ///< the form of the current screen ($name$, forms "*", "@", "")
  std::string sourceForm;  ///< the form of plain 'name'
  /// The form whose fields a field assignment from schema reads.
  std::string FormOf(const std::string& schema) const;
};

class AssignmentParser {
 public:
  AssignmentParser(ExpressionParser& parser, AssignmentForms forms);

  /// Reads the whole text; none on failure (the parser holds the reason).
  std::optional<arapi::ARAssignStruct> Assignment();

 private:
  struct Node;

  std::optional<Node> Sum();
  std::optional<Node> Product();
  std::optional<Node> Unary();
  std::optional<Node> Primary();
  std::optional<Node> Parenthesis();
  std::optional<Node> Function();
  std::optional<Node> DollarSource();
  std::optional<Node> Sql(std::size_t offset);
  std::optional<Node> FilterApi(std::size_t offset);
  std::optional<Node> Dde(std::size_t offset);
  std::optional<Node> Field();
  std::optional<Node> FieldOf(const std::string& schema, const Token& name);
  bool FieldClauses(Node& node);
  bool FieldClause(std::size_t clause, Node& node);
  bool WhereClause(Node& node);
  std::optional<Node> Arithmetic(std::uint32_t operation, Node left, Node right);

  bool Arguments(std::vector<arapi::ARAssignStruct>& into, int& depth);
  std::optional<std::string> TextArgument(std::string_view what);
  std::optional<std::uint32_t> NumberArgument(std::string_view what);
  bool MoreArguments();

  ExpressionParser& m_parser;
  AssignmentForms m_forms;
};

}  // namespace arserver
