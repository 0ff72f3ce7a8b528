/*
 * Builds condition and assignment trees from the inside out: operands go into comparisons,
 * comparisons into And, Or and Not, and assignments nest in a tree of their own. A builder sets
 * the tag or type that says which members count, fills those members, and leaves the rest at their
 * defaults. Subtrees are taken by value and moved into their parent, so a nested expression of
 * calls hands its records upward without copying them. Nothing is checked, so records that make no
 * sense can be built as well.
 */
#include "support/qualifier_records.h"

#include <optional>
#include <utility>
#include <vector>

namespace veltrane::testing {

// The tag is stored as given, so a test can also build operands with tags that the named builders
// do not offer. Only the field id is filled in beside it.
arapi::ARFieldValueOrArithStruct Operand(std::uint32_t tag, std::uint32_t id) {
  arapi::ARFieldValueOrArithStruct operand;
  operand.tag = tag;
  operand.fieldId = id;
  return operand;
}

arapi::ARFieldValueOrArithStruct FormField(std::uint32_t id) {
  return Operand(arapi::AR_FIELD, id);
}

arapi::ARFieldValueOrArithStruct ScreenField(std::uint32_t id) {
  return Operand(arapi::AR_FIELD_CURRENT, id);
}

arapi::ARFieldValueOrArithStruct ValueOperand(arapi::ARValueStruct value) {
  arapi::ARFieldValueOrArithStruct operand;
  operand.tag = arapi::AR_VALUE;
  operand.value = std::move(value);
  return operand;
}

// The left operand is stored first and the right one second; the order matters for operations such
// as subtraction, and readers have nothing else to tell the two apart.
arapi::ARFieldValueOrArithStruct Arith(std::uint32_t op, arapi::ARFieldValueOrArithStruct left,
                                       arapi::ARFieldValueOrArithStruct right) {
  arapi::ARFieldValueOrArithStruct operand;
  operand.tag = arapi::AR_ARITHMETIC;
  operand.arithOperation = op;
  operand.arithOperands.push_back(std::move(left));
  operand.arithOperands.push_back(std::move(right));
  return operand;
}

// Negation shares the arithmetic tag but holds a single operand, so whoever walks the tree must
// not expect a second one here.
arapi::ARFieldValueOrArithStruct Negated(arapi::ARFieldValueOrArithStruct inner) {
  arapi::ARFieldValueOrArithStruct operand;
  operand.tag = arapi::AR_ARITHMETIC;
  operand.arithOperation = arapi::AR_ARITH_OP_NEGATE;
  operand.arithOperands.push_back(std::move(inner));
  return operand;
}

arapi::ARQualifierStruct Compare(std::uint32_t op, arapi::ARFieldValueOrArithStruct left,
                                 arapi::ARFieldValueOrArithStruct right) {
  arapi::ARQualifierStruct qualifier;
  qualifier.operation = arapi::AR_COND_OP_REL_OP;
  // Filled by position, so this depends on the members being declared as operation, left operand,
  // right operand.
  qualifier.relOp = {op, std::move(left), std::move(right)};
  return qualifier;
}

namespace {
// Moved in one by one: an initializer list would copy whole trees.
arapi::ARQualifierStruct Node(std::uint32_t op, arapi::ARQualifierStruct left,
                              std::optional<arapi::ARQualifierStruct> right = std::nullopt) {
  arapi::ARQualifierStruct qualifier;
  qualifier.operation = op;
  qualifier.operands.push_back(std::move(left));
  // And and Or give two operands, Not gives one. Nested calls are not flattened: And(And(a, b), c)
  // is a node of two operands, the first of which is itself a node of two.
  if (right) qualifier.operands.push_back(std::move(*right));
  return qualifier;
}
}  // namespace

arapi::ARQualifierStruct And(arapi::ARQualifierStruct left, arapi::ARQualifierStruct right) {
  return Node(arapi::AR_COND_OP_AND, std::move(left), std::move(right));
}

arapi::ARQualifierStruct Or(arapi::ARQualifierStruct left, arapi::ARQualifierStruct right) {
  return Node(arapi::AR_COND_OP_OR, std::move(left), std::move(right));
}

arapi::ARQualifierStruct Not(arapi::ARQualifierStruct negated) {
  return Node(arapi::AR_COND_OP_NOT, std::move(negated));
}

// Holds no condition of its own, only the id of the field to take one from; both the operands and
// the comparison stay at their defaults.
arapi::ARQualifierStruct External(std::uint32_t fieldId) {
  arapi::ARQualifierStruct qualifier;
  qualifier.operation = arapi::AR_COND_OP_FROM_FIELD;
  qualifier.fieldId = fieldId;
  return qualifier;
}

arapi::ARAssignStruct AssignValueOf(arapi::ARValueStruct value) {
  arapi::ARAssignStruct assignment;
  assignment.assignType = arapi::AR_ASSIGN_TYPE_VALUE;
  assignment.value = std::move(value);
  return assignment;
}

// With the defaults from the header, AssignFieldOf(8) reads field 8 of form "*" with an empty
// qualifier and an empty server name.
arapi::ARAssignStruct AssignFieldOf(std::uint32_t id, std::string form,
                                    arapi::ARQualifierStruct qual, std::string server) {
  arapi::ARAssignStruct assignment;
  assignment.assignType = arapi::AR_ASSIGN_TYPE_FIELD;
  assignment.field.fieldId = id;
  assignment.field.schema = std::move(form);
  assignment.field.qualifier = std::move(qual);
  assignment.field.server = std::move(server);
  return assignment;
}

arapi::ARAssignStruct AssignArith(std::uint32_t op, arapi::ARAssignStruct left,
                                  arapi::ARAssignStruct right) {
  arapi::ARAssignStruct assignment;
  assignment.assignType = arapi::AR_ASSIGN_TYPE_ARITH;
  assignment.operation = op;
  assignment.operands.push_back(std::move(left));
  assignment.operands.push_back(std::move(right));
  return assignment;
}

// The type is the same as for AssignArith; the operation and the single operand are what set it
// apart.
arapi::ARAssignStruct AssignNegated(arapi::ARAssignStruct operand) {
  arapi::ARAssignStruct assignment;
  assignment.assignType = arapi::AR_ASSIGN_TYPE_ARITH;
  assignment.operation = arapi::AR_ARITH_OP_NEGATE;
  assignment.operands.push_back(std::move(operand));
  return assignment;
}

arapi::ARAssignStruct AssignFunctionOf(std::vector<arapi::ARAssignStruct> parameters) {
  arapi::ARAssignStruct assignment;
  assignment.assignType = arapi::AR_ASSIGN_TYPE_FUNCTION;
  // The function code is fixed, so a test that needs another one changes operation on the returned
  // record. The number of parameters is not matched against it, and an empty list is stored as it
  // is.
  assignment.operation = 1;
  assignment.operands = std::move(parameters);
  return assignment;
}

arapi::ARAssignStruct AssignProcessOf(std::string command) {
  arapi::ARAssignStruct assignment;
  assignment.assignType = arapi::AR_ASSIGN_TYPE_PROCESS;
  assignment.process = std::move(command);
  return assignment;
}

arapi::ARAssignStruct AssignSQLOf(std::string command, std::uint32_t column) {
  arapi::ARAssignStruct assignment;
  assignment.assignType = arapi::AR_ASSIGN_TYPE_SQL;
  assignment.sql.sqlCommand = std::move(command);
  // The column is stored unchanged, with no shift between counting from 0 and from 1.
  assignment.sql.valueIndex = column;
  return assignment;
}

}  // namespace veltrane::testing
