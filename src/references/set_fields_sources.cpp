/*
 * Works out which form, server and qualification supply the values of a Set Fields action. Each
 * function overwrites one shared SetFieldsSource as it meets assignments, so the order of the
 * calls decides what remains. Fields, processes, DDE values and SQL commands replace the source
 * whole, while a literal fills it only if no form is set yet.
 */
#include "references/set_fields_sources.h"

#include "references/qualifier_text.h"

namespace veltrane {
namespace {

// The server's meaning of the form names of a field assignment: "*" is the current screen,
// "@" the current form, which is what the screen shows.
bool IsCurrentForm(const std::string& form) { return form.empty() || form == "*" || form == "@"; }

// Replaces all four members, so a server or qualification from an earlier operand does not linger.
void CurrentScreen(const std::string& currentForm, SetFieldsSource& source) {
  source = {currentForm, "CURRENT SCREEN", "@", {}};
}

void Ex(const arapi::ARAssignStruct& assignment, const std::string& currentForm, int depth,
        SetFieldsSource& source) {
  if (depth >= kMaxRecordDepth) return;
  const auto& operands = assignment.operands;
  switch (assignment.assignType) {
    case arapi::AR_ASSIGN_TYPE_VALUE:
      // For a function of (field of form A, literal) the source stays A; for (literal, field of
      // form A) the literal sets the current screen first and the field then replaces it.
      if (source.sourceForm.empty()) CurrentScreen(currentForm, source);
      return;
    case arapi::AR_ASSIGN_TYPE_FIELD:
      SetFieldsCheckAssignment(assignment, currentForm, source);
      return;
    case arapi::AR_ASSIGN_TYPE_PROCESS:
    case arapi::AR_ASSIGN_TYPE_DDE:
      CurrentScreen(currentForm, source);
      return;
    case arapi::AR_ASSIGN_TYPE_ARITH:
      if (assignment.operation == arapi::AR_ARITH_OP_NEGATE) {
        if (!operands.empty()) Ex(operands.back(), currentForm, depth + 1, source);
      } else if (!ArithmeticOperatorText(assignment.operation).empty()) {
        for (std::size_t i = 0; i < operands.size() && i < 2; ++i) {
          Ex(operands[i], currentForm, depth + 1, source);
        }
      }
      return;
    case arapi::AR_ASSIGN_TYPE_FUNCTION:
      for (const arapi::ARAssignStruct& parameter : operands) {
        Ex(parameter, currentForm, depth + 1, source);
      }
      return;
    case arapi::AR_ASSIGN_TYPE_SQL:
      // An empty command still marks the source as SQL, with an empty qualification.
      source = {"_SQL_", "SQL", "@", {}};
      if (!assignment.sql.sqlCommand.empty()) {
        source.qualification = assignment.sql.sqlCommand + "\n";
      }
      return;
    default:
      return;
  }
}

}  // namespace

void SetFieldsCheckAssignment(const arapi::ARAssignStruct& assignment,
                              const std::string& currentForm, SetFieldsSource& source) {
  const arapi::ARAssignFieldStruct& field = assignment.field;
  // Clears the source before currentForm is read, so currentForm must not refer to
  // source.sourceForm.
  source = {};
  if (IsCurrentForm(field.schema)) {
    source.sourceForm = currentForm;
    source.sourceLabel = "CURRENT SCREEN";
  } else {
    source.sourceForm = field.schema;
    source.sourceLabel = field.schema;
  }
  source.server = field.server;
  RenderQualifier(&field.qualifier, source.qualification);
  // The newline is added only to real text, so that empty keeps meaning no qualification.
  if (!source.qualification.empty()) source.qualification += '\n';
}

void SetFieldsCheckAssignmentEx(const arapi::ARAssignStruct& assignment,
                                const std::string& currentForm, SetFieldsSource& source) {
  Ex(assignment, currentForm, 0, source);
}

void CheckFieldAssignments(const arapi::ARSetFieldsActionStruct& action,
                           const std::string& currentForm, SetFieldsSource& source) {
  bool anyField = false;
  for (const arapi::ARFieldAssignStruct& item : action.fieldList) {
    // Looks at the item's top type only; a field inside arithmetic or a function is left to the
    // second pass.
    if (item.assignment.assignType != arapi::AR_ASSIGN_TYPE_FIELD) continue;
    SetFieldsCheckAssignment(item.assignment, currentForm, source);
    anyField = true;
  }
  // Items reading form A, an SQL command and form B end with B. Without a field item, SQL then a
  // literal stays SQL, while SQL then a process ends as the current screen.
  if (anyField) return;
  for (const arapi::ARFieldAssignStruct& item : action.fieldList) {
    SetFieldsCheckAssignmentEx(item.assignment, currentForm, source);
  }
}

}  // namespace veltrane
