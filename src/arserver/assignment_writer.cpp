/*
 * Builds the text of an assignment record by walking its tree and appending to one string. Text
 * settles the two whole-text cases, none and a bare process command, and hands everything else to
 * Nested, which picks a method by assignment type. Arithmetic, Function and FilterApi call Nested
 * again for their operands, so the recursion follows the record. Parentheses come from comparing
 * operator precedences on the way down. A part with no spelling becomes kNotWritable in the text
 * and the walk goes on, so callers get no separate error.
 */
#include "arserver/assignment_writer.h"

#include <utility>

#include "arserver/expression_fields.h"
#include "arserver/expression_words.h"
#include "arserver/qualification_writer.h"
#include "arserver/value_text.h"
#include "arvocab/ar_quoting.h"

namespace arserver {

using arapi::ARAssignStruct;

namespace {

constexpr std::string_view kProcess = "$PROCESS$";
constexpr int kAtom = 4;

// Anything but arithmetic ranks as an atom, so a value, field or function call is compared with
// the operator around it by kAtom.
int Precedence(const ARAssignStruct& assignment) {
  return assignment.assignType == arapi::AR_ASSIGN_TYPE_ARITH
             ? ArithmeticPrecedence(assignment.operation)
             : kAtom;
}

}  // namespace

AssignmentWriter::AssignmentWriter(const FieldCatalog& catalog, AssignmentForms forms)
    : m_catalog(catalog), m_forms(std::move(forms)) {}

std::string AssignmentWriter::Text(const ARAssignStruct& assignment) const {
  if (assignment.assignType == arapi::AR_ASSIGN_TYPE_NONE) return {};
  // A process that is the whole assignment is written unquoted, because the reader takes the rest
  // of the text as its command. Inside a larger expression Nested quotes it instead, so that its
  // end can be found.
  if (assignment.assignType == arapi::AR_ASSIGN_TYPE_PROCESS) {
    std::string text(kProcess);
    if (!assignment.process.empty()) text += " " + assignment.process;
    return text;
  }
  std::string text;
  Nested(assignment, false, text);
  return text;
}

// The string must be the whole text written so far, not a fragment to be joined later: the process
// case tests whether it is empty to learn if it stands at the very start.
void AssignmentWriter::Nested(const ARAssignStruct& assignment, bool parenthesise,
                              std::string& out) const {
  if (parenthesise) out += '(';
  switch (assignment.assignType) {
    case arapi::AR_ASSIGN_TYPE_VALUE:
      out += ValueText(assignment.value);
      break;
    case arapi::AR_ASSIGN_TYPE_FIELD:
      Field(assignment.field, out);
      break;
    case arapi::AR_ASSIGN_TYPE_PROCESS:
      // A text that starts with $PROCESS$ is read as one whole process command, so a process
      // that starts a longer text stands in parentheses.
      {
        // For a process plus 1 the text is still empty here, giving ($PROCESS$ "command")+1 apart
        // from operator spacing. As a function argument, or after a bracket or minus sign,
        // something precedes it and no extra pair is added.
        const bool first = out.empty();
        if (first) out += '(';
        out += std::string(kProcess) + " " + arapi::QuoteString(assignment.process);
        if (first) out += ')';
        break;
      }
    case arapi::AR_ASSIGN_TYPE_ARITH:
      Arithmetic(assignment, out);
      break;
    case arapi::AR_ASSIGN_TYPE_FUNCTION:
      Function(assignment, out);
      break;
    case arapi::AR_ASSIGN_TYPE_DDE:
      Dde(assignment.dde, out);
      break;
    case arapi::AR_ASSIGN_TYPE_SQL:
      Sql(assignment.sql, out);
      break;
    case arapi::AR_ASSIGN_TYPE_FILTER_API:
      FilterApi(assignment, out);
      break;
    default:
      out += kNotWritable;
      break;
  }
  if (parenthesise) out += ')';
}

void AssignmentWriter::Arithmetic(const ARAssignStruct& assignment, std::string& out) const {
  const int precedence = ArithmeticPrecedence(assignment.operation);
  const auto& operands = assignment.operands;
  if (assignment.operation == arapi::AR_ARITH_OP_NEGATE && operands.size() == 1) {
    // As in a qualification: the negation of a number is spelt apart from a negative number.
    const ARAssignStruct& inner = operands[0];
    out += '-';
    if (inner.assignType == arapi::AR_ASSIGN_TYPE_VALUE && IsPlainNumber(inner.value)) {
      out += NegatedNumberText(inner.value);
      return;
    }
    // An operand of equal precedence needs no parentheses, so a negation inside a negation is
    // written as two minus signs, which the grammar's unary rule accepts.
    Nested(inner, Precedence(inner) < precedence, out);
    return;
  }
  // Precedence 0 marks an operation without an operator. A negation gets here only with an operand
  // count other than one, and it has no binary form to fall back on.
  if (precedence == 0 || assignment.operation == arapi::AR_ARITH_OP_NEGATE ||
      operands.size() != 2) {
    out += kNotWritable;
    return;
  }
  // The reader groups from the left, so the two sides are compared differently. (a - b) - c has
  // equal precedence on its left and is written without parentheses, while a - (b - c) has it on
  // its right and keeps them; dropping those would change the result.
  Nested(operands[0], Precedence(operands[0]) < precedence, out);
  out += ArithmeticOperatorText(assignment.operation);
  Nested(operands[1], Precedence(operands[1]) <= precedence, out);
}

void AssignmentWriter::Function(const ARAssignStruct& assignment, std::string& out) const {
  const auto name = FunctionName(assignment.operation);
  if (!name) {
    out += kNotWritable;
    return;
  }
  out += std::string(*name) + "(";
  for (std::size_t i = 0; i < assignment.operands.size(); ++i) {
    if (i > 0) out += ", ";
    // Commas and the closing bracket delimit an argument, so even a sum needs no parentheses of
    // its own.
    Nested(assignment.operands[i], false, out);
  }
  out += ')';
}

void AssignmentWriter::Field(const arapi::ARAssignFieldStruct& field, std::string& out) const {
  const bool plain = field.tag == arapi::AR_FIELD || field.tag == arapi::AR_FIELD_TRAN ||
                     field.tag == arapi::AR_FIELD_DB;
  if (!plain) {
    out += kNotWritable;
    return;
  }
  // Names are looked up in the form that the schema stands for, which for "*", "@" and "" is not
  // the schema text itself.
  const FieldResolver fields(m_catalog, FieldScope::Form(m_forms.FormOf(field.schema)));
  if (field.schema == "*" && field.tag == arapi::AR_FIELD) {
    out += fields.ScreenText(field.fieldId);
  } else {
    // The prefix is left out just for the source form, since the reader takes a lone quoted name
    // as a field of that form.
    if (field.schema != m_forms.sourceForm) out += arapi::QuoteName(field.schema) + ".";
    out += fields.Text({field.tag, field.fieldId});
  }
  FieldClauses(field, out);
}

void AssignmentWriter::FieldClauses(const arapi::ARAssignFieldStruct& field,
                                    std::string& out) const {
  if (!field.server.empty()) out += " SERVER " + arapi::QuoteString(field.server);
  if (field.qualifier.operation != arapi::AR_COND_OP_NONE) {
    // Inside the condition the plain names belong to the form being read, not to the assignment's
    // source form, so a second resolver is built with the current screen as its other form.
    const FieldResolver fields(
        m_catalog, FieldScope{m_forms.FormOf(field.schema), m_forms.targetForm, std::nullopt});
    out += " WHERE (";
    QualificationWriter(fields).Condition(field.qualifier, out);
    out += ')';
  }
  if (field.noMatchOption != 0) out += " NOMATCH " + std::to_string(field.noMatchOption);
  if (field.multiMatchOption != 0) out += " MULTIMATCH " + std::to_string(field.multiMatchOption);
}

// Trailing parts at their defaults are left out; the reader fills them in.
void AssignmentWriter::Sql(const arapi::ARAssignSQLStruct& sql, std::string& out) const {
  out += "$SQL$(" + std::to_string(sql.valueIndex) + ", " + arapi::QuoteString(sql.sqlCommand);
  // The parts are positional, so the last one that differs from its default decides how many are
  // written. With an empty server, noMatch 0 and multiMatch 2, parts is 3 and the tail becomes ,
  // "", 0, 2.
  int parts = 0;
  if (!sql.server.empty()) parts = 1;
  if (sql.noMatchOption != 0) parts = 2;
  if (sql.multiMatchOption != 0) parts = 3;
  if (parts >= 1) out += ", " + arapi::QuoteString(sql.server);
  if (parts >= 2) out += ", " + std::to_string(sql.noMatchOption);
  if (parts >= 3) out += ", " + std::to_string(sql.multiMatchOption);
  out += ')';
}

void AssignmentWriter::FilterApi(const ARAssignStruct& assignment, std::string& out) const {
  out += "$FILTERAPI$(" + std::to_string(assignment.filterApi.valueIndex) + ", " +
         arapi::QuoteString(assignment.filterApi.serviceName);
  for (const ARAssignStruct& input : assignment.filterApiInputs) {
    out += ", ";
    Nested(input, false, out);
  }
  out += ')';
}

void AssignmentWriter::Dde(const arapi::ARDDEStruct& dde, std::string& out) const {
  const std::string parts[] = {
      arapi::QuoteString(dde.serviceName),   arapi::QuoteString(dde.topic),
      arapi::QuoteString(dde.item),          std::to_string(dde.action),
      arapi::QuoteString(dde.pathToProgram), arapi::QuoteString(dde.command)};
  const bool given[] = {true,
                        !dde.topic.empty(),
                        !dde.item.empty(),
                        dde.action != 0,
                        !dde.pathToProgram.empty(),
                        !dde.command.empty()};
  // The service name is always written, and count ends just after the last part given. With a
  // service and an item but no topic, count is 3 and the topic appears as "" to keep the item in
  // third place.
  std::size_t count = 1;
  for (std::size_t i = 0; i < std::size(given); ++i) {
    if (given[i]) count = i + 1;
  }
  out += "$DDE$(";
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0) out += ", ";
    out += parts[i];
  }
  out += ')';
}

}  // namespace arserver
