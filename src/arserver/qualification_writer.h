#pragma once
// Writes a qualification record as text, with the fewest parentheses that read back as the
// same record: NOT binds tighter than AND, AND tighter than OR; a comparison tighter than
// all three; * / % tighter than + -, and a minus sign tightest.

#include <string>

#include "arvocab/ar_qualifier.h"
#include "arserver/expression_fields.h"

namespace arserver {

class QualificationWriter {
 public:
  explicit QualificationWriter(const FieldResolver& fields) : m_fields(fields) {}

  /// Appends the text of a qualification (nothing for an empty one).
  void Condition(const arapi::ARQualifierStruct& qualifier, std::string& out) const;
  /// Appends the text of an operand.
  void Operand(const arapi::ARFieldValueOrArithStruct& operand, std::string& out) const;

 private:
  void Nested(const arapi::ARQualifierStruct& qualifier, bool parenthesise, std::string& out) const;
  void Comparison(const arapi::ARRelOpStruct& relOp, std::string& out) const;
  void ComparedValue(const arapi::ARFieldValueOrArithStruct& value,
                     const arapi::ARFieldValueOrArithStruct& other, std::string& out) const;
  void Arithmetic(const arapi::ARFieldValueOrArithStruct& operand, std::string& out) const;
  void NestedOperand(const arapi::ARFieldValueOrArithStruct& operand, bool parenthesise,
                     std::string& out) const;
  void StatusHistory(const arapi::ARStatHistoryValue& history, std::string& out) const;

  const FieldResolver& m_fields;
};

/// How tightly an arithmetic operator binds: 1 for + -, 2 for * / %, 3 for a minus sign,
/// 4 for anything that is no arithmetic; 0 for an unknown operator.
int ArithmeticPrecedence(std::uint32_t operation);

/// The text of a comparison operator (" = ", " LIKE ", " IN ", ...); null for unknown ones.
const char* RelationalOperatorText(std::uint32_t operation);

/// The text of an arithmetic operator (" + ", ...); empty for negation and unknown ones.
const char* ArithmeticOperatorText(std::uint32_t operation);

}  // namespace arserver
