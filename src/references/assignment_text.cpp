/*
 * Writes an assignment record as text by walking it recursively. Assignment picks a writer by
 * type; Arithmetic and Function call it back for their operands with the depth raised by one,
 * while the other writers end the branch. Everything is appended to one string, so the order of
 * the calls is the order of the text.
 */
#include "references/assignment_text.h"

#include <string_view>

#include "references/qualifier_text.h"

namespace veltrane {
namespace {

void AppendLine(std::string_view label, const std::string& text, std::string& out) {
  if (text.empty()) return;
  out += label;
  out += text;
  out += "<br/>\n";
}

// The writers of nested assignments carry the depth, counted as the server counts it, so a
// record deeper than the server accepts is cut short instead of exhausting the stack.
void Assignment(const arapi::ARAssignStruct& assignment, int depth, std::string& out);

void Arithmetic(const arapi::ARAssignStruct& assignment, int depth, std::string& out) {
  const auto& operands = assignment.operands;
  if (assignment.operation == arapi::AR_ARITH_OP_NEGATE) {
    out += " -";
    // Takes the last operand, so the right value is negated whether the record holds one operand
    // or two.
    if (!operands.empty()) Assignment(operands.back(), depth + 1, out);
    return;
  }
  const std::string_view text = ArithmeticOperatorText(assignment.operation);
  // An operator without a text drops the whole expression, operands included, so fields read
  // inside it do not appear.
  if (text.empty()) return;
  out += '(';
  if (!operands.empty()) Assignment(operands[0], depth + 1, out);
  out += text;
  // A missing operand is skipped, but the operator and both brackets are still written.
  if (operands.size() > 1) Assignment(operands[1], depth + 1, out);
  out += ')';
}

void Function(const arapi::ARAssignStruct& function, int depth, std::string& out) {
  out += "Function(";
  bool first = true;
  for (const arapi::ARAssignStruct& parameter : function.operands) {
    if (!first) out += " ,";
    first = false;
    Assignment(parameter, depth + 1, out);
  }
  out += ')';
}

void Assignment(const arapi::ARAssignStruct& assignment, int depth, std::string& out) {
  // Tested before the type is looked at, so the deepest record written is at kMaxRecordDepth - 1
  // and anything below it is replaced by the notice.
  if (depth >= kMaxRecordDepth) {
    out += kTooDeeplyNested;
    return;
  }
  switch (assignment.assignType) {
    case arapi::AR_ASSIGN_TYPE_VALUE:
      AssignValue(assignment.value, out);
      return;
    case arapi::AR_ASSIGN_TYPE_FIELD:
      AssignField(assignment.field, out);
      return;
    case arapi::AR_ASSIGN_TYPE_PROCESS:
      AssignProcess(assignment.process, out);
      return;
    case arapi::AR_ASSIGN_TYPE_ARITH:
      Arithmetic(assignment, depth, out);
      return;
    case arapi::AR_ASSIGN_TYPE_FUNCTION:
      Function(assignment, depth, out);
      return;
    case arapi::AR_ASSIGN_TYPE_DDE:
      AssignDDE(assignment.dde, out);
      return;
    case arapi::AR_ASSIGN_TYPE_SQL:
      AssignSQL(assignment.sql, out);
      return;
    case arapi::AR_ASSIGN_TYPE_FILTER_API:
      AssignFilterApi(assignment.filterApi, out);
      return;
    default:
      return;
  }
}

}  // namespace

void CheckAssignment(const arapi::ARAssignStruct& assignment, std::string& out) {
  Assignment(assignment, 0, out);
}

void AssignValue(const arapi::ARValueStruct& value, std::string& out) {
  // The two tests exclude each other, and any other data type appends nothing.
  if (value.dataType == arapi::AR_DATA_TYPE_NULL) out += "$NULL$";
  if (value.dataType == arapi::AR_DATA_TYPE_KEYWORD) out += "$KEYWORD$";
}

void AssignField(const arapi::ARAssignFieldStruct& field, std::string& out) {
  // The sign on both sides keeps ids apart: field 18 gives "$18$", which does not contain "$8$".
  out += '$' + std::to_string(field.fieldId) + '$';
}

void AssignProcess(const std::string& command, std::string& out) {
  if (command.empty()) return;
  out += "$PROCESS$";
  out += command;
  out += '\n';
}

void AssignDDE(const arapi::ARDDEStruct& dde, std::string& out) {
  AppendLine("Command: ", dde.command, out);
  AppendLine("Item: ", dde.item, out);
  AppendLine("Path to Program: ", dde.pathToProgram, out);
  AppendLine("Server Name: ", dde.serviceName, out);
  AppendLine("Topic: ", dde.topic, out);
}

void AssignSQL(const arapi::ARAssignSQLStruct& sql, std::string& out) {
  out += "SQL column " + std::to_string(sql.valueIndex);
}

void AssignFilterApi(const arapi::ARAssignFilterApiStruct& filterApi, std::string& out) {
  out += "Filter API value " + std::to_string(filterApi.valueIndex);
}

void AssignFunction(const arapi::ARAssignStruct& function, std::string& out) {
  // Starts at depth 0 with the parameters at 1, just as when CheckAssignment meets a function at
  // the top.
  Function(function, 0, out);
}

std::string AssignmentText(const arapi::ARAssignStruct& assignment) {
  std::string text;
  CheckAssignment(assignment, text);
  return text;
}

}  // namespace veltrane
