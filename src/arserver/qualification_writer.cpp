/*
 * Turns a qualification record back into the text that the qualification parser reads. Condition
 * starts the walk, Nested follows the logical operators, and Comparison hands its two sides to the
 * operand methods, which call one another for arithmetic. Parentheses are not stored in the
 * record: they are worked out by comparing the rank of an operator with the rank of its operand, a
 * higher rank binding tighter. The methods append to the caller's string and report no failure; a
 * part that has no text form is written as kNotWritable and the walk goes on. The operator texts
 * also serve the SQL writer.
 */
#include "arserver/qualification_writer.h"

#include <limits>

#include "arserver/value_text.h"
#include "arvocab/ar_quoting.h"

namespace arserver {

using arapi::ARFieldValueOrArithStruct;
using arapi::ARQualifierStruct;

namespace {

// The field whose labels name the states in StatusHistory.
constexpr std::uint32_t kStatusField = 7;
// Must stay above the operator ranks, 1 to 3, so that a part without an operator never gets
// parentheses.
constexpr int kAtom = 4;
constexpr int kNegation = 3;

// These ranks are compared with each other alone, never with the arithmetic ones. An unknown
// operation ranks as an atom and so gets no parentheses around its placeholder.
int ConditionPrecedence(const ARQualifierStruct& qualifier) {
  switch (qualifier.operation) {
    case arapi::AR_COND_OP_OR:
      return 1;
    case arapi::AR_COND_OP_AND:
      return 2;
    case arapi::AR_COND_OP_NOT:
      return 3;
    default:
      return kAtom;
  }
}

int OperandPrecedence(const ARFieldValueOrArithStruct& operand) {
  return operand.tag == arapi::AR_ARITHMETIC ? ArithmeticPrecedence(operand.arithOperation) : kAtom;
}

// Tells whether a state label can stand without quotes: ASCII letters, digits and underscores, not
// starting with a digit. "Closed" passes; "In Progress", "2nd" and an empty label do not.
bool IsBareWord(const std::string& text) {
  if (text.empty()) return false;
  auto start = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; };
  if (!start(text[0])) return false;
  for (char c : text) {
    if (!start(c) && !(c >= '0' && c <= '9')) return false;
  }
  return true;
}

}  // namespace

// Zero marks an unknown operation, and Arithmetic relies on that to refuse it. Being below the
// real ranks, it also puts parentheses around such an operand inside other arithmetic.
int ArithmeticPrecedence(std::uint32_t operation) {
  switch (operation) {
    case arapi::AR_ARITH_OP_ADD:
    case arapi::AR_ARITH_OP_SUBTRACT:
      return 1;
    case arapi::AR_ARITH_OP_MULTIPLY:
    case arapi::AR_ARITH_OP_DIVIDE:
    case arapi::AR_ARITH_OP_MODULO:
      return 2;
    case arapi::AR_ARITH_OP_NEGATE:
      return kNegation;
    default:
      return 0;
  }
}

// Has texts for operators with two operands. Negation gets the empty text, like an unknown code,
// because its sign goes before its operand and is written by the callers themselves.
const char* ArithmeticOperatorText(std::uint32_t operation) {
  switch (operation) {
    case arapi::AR_ARITH_OP_ADD:
      return " + ";
    case arapi::AR_ARITH_OP_SUBTRACT:
      return " - ";
    case arapi::AR_ARITH_OP_MULTIPLY:
      return " * ";
    case arapi::AR_ARITH_OP_DIVIDE:
      return " / ";
    case arapi::AR_ARITH_OP_MODULO:
      return " % ";
    default:
      return "";
  }
}

// Returns null for an unknown code, so callers must test the result before appending it.
const char* RelationalOperatorText(std::uint32_t operation) {
  switch (operation) {
    case arapi::AR_REL_OP_EQUAL:
      return " = ";
    case arapi::AR_REL_OP_GREATER:
      return " > ";
    case arapi::AR_REL_OP_GREATER_EQUAL:
      return " >= ";
    case arapi::AR_REL_OP_LESS:
      return " < ";
    case arapi::AR_REL_OP_LESS_EQUAL:
      return " <= ";
    case arapi::AR_REL_OP_NOT_EQUAL:
      return " != ";
    case arapi::AR_REL_OP_LIKE:
      return " LIKE ";
    case arapi::AR_REL_OP_IN:
      return " IN ";
    default:
      return nullptr;
  }
}

void QualificationWriter::Condition(const ARQualifierStruct& qualifier, std::string& out) const {
  // Only an empty record at the top writes nothing; one nested inside another condition comes out
  // as kNotWritable.
  if (qualifier.operation == arapi::AR_COND_OP_NONE) return;
  Nested(qualifier, false, out);
}

void QualificationWriter::Nested(const ARQualifierStruct& qualifier, bool parenthesise,
                                 std::string& out) const {
  if (parenthesise) out += '(';
  // An operand that binds looser than its operator needs parentheses. In a AND (b OR c) the OR has
  // rank 1, below 2, and keeps them; in a OR b AND c the AND has rank 2, above 1, and has none.
  const int precedence = ConditionPrecedence(qualifier);
  const auto& operands = qualifier.operands;
  switch (qualifier.operation) {
    case arapi::AR_COND_OP_AND:
    case arapi::AR_COND_OP_OR:
      if (operands.size() != 2) {
        out += kNotWritable;
        break;
      }
      // Both operators group from the left: a right operand of the same kind keeps its
      // parentheses, so that the record's shape survives.
      Nested(operands[0], ConditionPrecedence(operands[0]) < precedence, out);
      out += qualifier.operation == arapi::AR_COND_OP_AND ? " AND " : " OR ";
      Nested(operands[1], ConditionPrecedence(operands[1]) <= precedence, out);
      break;
    case arapi::AR_COND_OP_NOT:
      if (operands.size() != 1) {
        out += kNotWritable;
        break;
      }
      out += "NOT ";
      // NOT has rank 3, so an AND or OR below it is parenthesised, while a comparison (4) or a
      // second NOT (3) is not: the text reads NOT NOT a.
      Nested(operands[0], ConditionPrecedence(operands[0]) < precedence, out);
      break;
    case arapi::AR_COND_OP_REL_OP:
      Comparison(qualifier.relOp, out);
      break;
    case arapi::AR_COND_OP_FROM_FIELD:
      out += "EXTERNAL(" + m_fields.ScreenText(qualifier.fieldId) + ")";
      break;
    default:
      out += kNotWritable;
      break;
  }
  if (parenthesise) out += ')';
}

void QualificationWriter::Comparison(const arapi::ARRelOpStruct& relOp, std::string& out) const {
  // Each side is given the other as well, so that a selection value finds its field whether it
  // stands left or right of the operator.
  ComparedValue(relOp.operand1, relOp.operand2, out);
  const char* text = RelationalOperatorText(relOp.operation);
  // An unknown operator is replaced by a filler, so both operands still show in the text.
  out += text != nullptr ? text : " n/a ";
  ComparedValue(relOp.operand2, relOp.operand1, out);
}

// A selection value compared with its field is written as its label, which the reader turns
// back into the number; a text that happens to be such a label is marked as a text.
void QualificationWriter::ComparedValue(const ARFieldValueOrArithStruct& value,
                                        const ARFieldValueOrArithStruct& other,
                                        std::string& out) const {
  if (value.tag == arapi::AR_VALUE && IsFieldTag(other.tag)) {
    const FieldRef field{other.tag, other.fieldId};
    const arapi::ARValueStruct& v = value.value;
    // The range is checked before the cast, which would turn -1 into 4294967295 and look up the
    // label of another number. Values out of range go to Operand as they are.
    if (v.dataType == arapi::AR_DATA_TYPE_ENUM && v.intVal >= 0 &&
        v.intVal <= std::numeric_limits<std::uint32_t>::max()) {
      // A label that two numbers share reads back as the first of them: such a number keeps
      // its {ENUM n}.
      const auto number = static_cast<std::uint32_t>(v.intVal);
      if (auto label = m_fields.EnumLabel(field, number);
          label && m_fields.EnumValue(field, *label) == number) {
        out += arapi::QuoteString(*label);
        return;
      }
    }
    if (v.dataType == arapi::AR_DATA_TYPE_CHAR && m_fields.EnumValue(field, v.charVal)) {
      out += "{CHAR " + arapi::QuoteString(v.charVal) + "}";
      return;
    }
  }
  Operand(value, out);
}

void QualificationWriter::Operand(const ARFieldValueOrArithStruct& operand,
                                  std::string& out) const {
  // The outermost operand needs no parentheses, since arithmetic binds tighter than any
  // comparison: 'a' + 1 = 2 reads back correctly.
  NestedOperand(operand, false, out);
}

void QualificationWriter::NestedOperand(const ARFieldValueOrArithStruct& operand, bool parenthesise,
                                        std::string& out) const {
  if (parenthesise) out += '(';
  switch (operand.tag) {
    case arapi::AR_FIELD:
    case arapi::AR_FIELD_TRAN:
    case arapi::AR_FIELD_DB:
    case arapi::AR_FIELD_CURRENT:
      out += m_fields.Text({operand.tag, operand.fieldId});
      break;
    case arapi::AR_VALUE:
      out += ValueText(operand.value);
      break;
    case arapi::AR_ARITHMETIC:
      Arithmetic(operand, out);
      break;
    case arapi::AR_STAT_HISTORY:
      StatusHistory(operand.statHistory, out);
      break;
    // The values of a list are written without regard to the field they are compared with, so
    // selection values do not become labels here. An empty list gives "()", which the grammar
    // accepts.
    case arapi::AR_VALUE_SET:
      out += '(';
      for (std::size_t i = 0; i < operand.valueSet.size(); ++i) {
        if (i > 0) out += ", ";
        out += ValueText(operand.valueSet[i]);
      }
      out += ')';
      break;
    case arapi::AR_QUERY:
      out += "*QUERY*";
      break;
    default:
      out += kNotWritable;
      break;
  }
  if (parenthesise) out += ')';
}

void QualificationWriter::Arithmetic(const ARFieldValueOrArithStruct& operand,
                                     std::string& out) const {
  const int precedence = ArithmeticPrecedence(operand.arithOperation);
  const auto& operands = operand.arithOperands;
  if (operand.arithOperation == arapi::AR_ARITH_OP_NEGATE && operands.size() == 1) {
    // A minus sign written before a number makes a negative number, so the negation of a
    // number is spelt apart from it (and in no more levels of nesting than the reader took).
    const auto& inner = operands[0];
    out += '-';
    // Must be tested before the general path, which would write the sign directly before the
    // number and so change a negation into a negative number.
    if (inner.tag == arapi::AR_VALUE && IsPlainNumber(inner.value)) {
      out += NegatedNumberText(inner.value);
      return;
    }
    // Negation has rank 3, so a sum (1) or product (2) beneath it is parenthesised, as in -('a' +
    // 'b'), while a negation within a negation is not.
    NestedOperand(inner, OperandPrecedence(inner) < precedence, out);
    return;
  }
  // Refuses unknown operations, a negation that did not have exactly one operand, and other
  // operators without exactly two.
  if (precedence == 0 || precedence == kNegation || operands.size() != 2) {
    out += kNotWritable;
    return;
  }
  NestedOperand(operands[0], OperandPrecedence(operands[0]) < precedence, out);
  out += ArithmeticOperatorText(operand.arithOperation);
  // An equal rank on the right keeps its parentheses because these operators group from the left:
  // 'a' - ('b' - 'c') has 1 <= 1 and keeps them, since without them the text would read back as
  // ('a' - 'b') - 'c'. On the left an equal rank needs none.
  NestedOperand(operands[1], OperandPrecedence(operands[1]) <= precedence, out);
}

void QualificationWriter::StatusHistory(const arapi::ARStatHistoryValue& history,
                                        std::string& out) const {
  const char* which = history.userOrTime == arapi::AR_STAT_HISTORY_USER   ? "USER"
                      : history.userOrTime == arapi::AR_STAT_HISTORY_TIME ? "TIME"
                                                                          : nullptr;
  // Checked before anything is appended, so that an unknown code leaves no partial text.
  if (which == nullptr) {
    out += kNotWritable;
    return;
  }
  // The number stands unless a label reads back as the same number; two states sharing a label
  // would otherwise be confused. State 2 labelled Fixed gives 'Status History'.Fixed.USER, and
  // without a usable label 'Status History'.2.USER.
  std::string state = std::to_string(history.enumVal);
  const FieldRef status{arapi::AR_FIELD, kStatusField};
  if (auto label = m_fields.EnumLabel(status, history.enumVal);
      label && m_fields.EnumValue(status, *label) == history.enumVal) {
    state = IsBareWord(*label) ? *label : arapi::QuoteString(*label);
  }
  out += "'Status History'." + state + "." + which;
}

}  // namespace arserver
