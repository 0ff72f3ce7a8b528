/*
 * The builders return plain records by value, so calls nest the way the expression reads:
 * And(Compare(op, FormField(7), ValueOperand(v)), Not(q)) is one tree. Conditions and assignments
 * are separate families, joined where AssignFieldOf takes a condition as its qualifier.
 */
#pragma once
// Qualification and assignment records built in a line, for tests of what reads them.

#include <cstdint>
#include <string>

#include "arvocab/ar_qualifier.h"

namespace veltrane::testing {

arapi::ARFieldValueOrArithStruct FormField(std::uint32_t id);
arapi::ARFieldValueOrArithStruct ScreenField(std::uint32_t id);
// The general form behind FormField and ScreenField, for a tag chosen by the test.
arapi::ARFieldValueOrArithStruct Operand(std::uint32_t tag, std::uint32_t id);
arapi::ARFieldValueOrArithStruct ValueOperand(arapi::ARValueStruct value);
arapi::ARFieldValueOrArithStruct Arith(std::uint32_t op, arapi::ARFieldValueOrArithStruct left,
                                       arapi::ARFieldValueOrArithStruct right);
arapi::ARFieldValueOrArithStruct Negated(arapi::ARFieldValueOrArithStruct operand);

// op is a relational operator; And, Or and Not set the logical ones themselves.
arapi::ARQualifierStruct Compare(std::uint32_t op, arapi::ARFieldValueOrArithStruct left,
                                 arapi::ARFieldValueOrArithStruct right);
arapi::ARQualifierStruct And(arapi::ARQualifierStruct left, arapi::ARQualifierStruct right);
arapi::ARQualifierStruct Or(arapi::ARQualifierStruct left, arapi::ARQualifierStruct right);
arapi::ARQualifierStruct Not(arapi::ARQualifierStruct negated);
arapi::ARQualifierStruct External(std::uint32_t fieldId);

arapi::ARAssignStruct AssignValueOf(arapi::ARValueStruct value);
/// The value of field id of form (a form of "*" is the current screen), read where qual holds.
arapi::ARAssignStruct AssignFieldOf(std::uint32_t id, std::string form = "*",
                                    arapi::ARQualifierStruct qual = {}, std::string server = "");
// Operands are assignments too, so arithmetic can nest to any depth.
arapi::ARAssignStruct AssignArith(std::uint32_t op, arapi::ARAssignStruct left,
                                  arapi::ARAssignStruct right);
arapi::ARAssignStruct AssignNegated(arapi::ARAssignStruct operand);
// Parameters keep their order; the function code is the same for each call.
arapi::ARAssignStruct AssignFunctionOf(std::vector<arapi::ARAssignStruct> parameters);
arapi::ARAssignStruct AssignProcessOf(std::string command);
arapi::ARAssignStruct AssignSQLOf(std::string command, std::uint32_t column);

}  // namespace veltrane::testing
