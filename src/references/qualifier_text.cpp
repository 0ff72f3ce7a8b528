/*
 * Turns a qualification tree into text by recursive descent, so that searches can look for field
 * ids in a string. The public functions differ in two ways: whether they start at a qualification
 * or at a single operand, and whether the current screen's fields become 'id' (Write) or $id$
 * (Render). All of them append through one QualifierWriter, which carries the output string and
 * that choice down the tree. RenderedQualifier and WrittenQualifier start from an empty string,
 * while the others keep what out already holds.
 */
#include "references/qualifier_text.h"

#include <fmt/format.h>

#include <string_view>

namespace veltrane {
namespace {

// An unknown operator gives empty text, so the two operands are still written, side by side, and
// their field ids stay findable.
std::string_view RelationText(std::uint32_t operation) {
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
    default:
      return "";
  }
}

void AppendValue(const arapi::ARValueStruct& value, std::string& out) {
  switch (value.dataType) {
    case arapi::AR_DATA_TYPE_NULL:
      out += "$NULL$";
      return;
    // Which keyword it is does not matter to a search for field ids.
    case arapi::AR_DATA_TYPE_KEYWORD:
      out += "$KEYWORD$";
      return;
    case arapi::AR_DATA_TYPE_INTEGER:
    case arapi::AR_DATA_TYPE_ENUM:
    case arapi::AR_DATA_TYPE_TIME:
      out += std::to_string(value.intVal);
      return;
    case arapi::AR_DATA_TYPE_REAL:
      // The g format keeps six significant digits: 1234567.0 is written as 1.23457e+06.
      out += fmt::format("{:g}", value.realVal);
      return;
    case arapi::AR_DATA_TYPE_CHAR:
      out += '"';
      out += value.charVal;
      out += '"';
      return;
    case arapi::AR_DATA_TYPE_DECIMAL:
      out += value.charVal;
      return;
    default:
      out += "n/a";
      return;
  }
}

// One writer for both families: they differ only in how a field of the current screen reads.
// Every record level counts once against the server's nesting limit, as the server counts it,
// so that whatever the server stores is written whole and nothing deeper can exhaust the stack.
class QualifierWriter {
 public:
  // Keeps a reference to out, so the string must outlive the writer; the functions below use it
  // only as a temporary.
  QualifierWriter(std::string& out, bool screenAsDollar)
      : m_out(out), m_screenAsDollar(screenAsDollar) {}

  void Qualifier(const arapi::ARQualifierStruct& qualifier, int depth) {
    // Levels 0 to 1999 are written. A comparison at level 1999 hands level 2000 to both operands,
    // so each becomes the replacement text around the operator.
    if (depth >= kMaxRecordDepth) {
      m_out += kTooDeeplyNested;
      return;
    }
    const auto& operands = qualifier.operands;
    switch (qualifier.operation) {
      case arapi::AR_COND_OP_AND:
      case arapi::AR_COND_OP_OR:
        m_out += '(';
        // The size tests let a record with missing operands through: an AND with none is written
        // as "() AND ()". For '8' = 1 and '7' = 2 the result is "('8' = 1) AND ('7' = 2)".
        if (!operands.empty()) Qualifier(operands[0], depth + 1);
        m_out += qualifier.operation == arapi::AR_COND_OP_AND ? ") AND (" : ") OR (";
        if (operands.size() > 1) Qualifier(operands[1], depth + 1);
        m_out += ')';
        return;
      case arapi::AR_COND_OP_NOT:
        m_out += "NOT (";
        if (!operands.empty()) Qualifier(operands[0], depth + 1);
        m_out += ')';
        return;
      case arapi::AR_COND_OP_REL_OP:
        Operand(qualifier.relOp.operand1, depth + 1);
        m_out += RelationText(qualifier.relOp.operation);
        Operand(qualifier.relOp.operand2, depth + 1);
        return;
      case arapi::AR_COND_OP_FROM_FIELD:
        // Uses dollars in both families, whatever m_screenAsDollar says, so a search for 'id' does
        // not find this field.
        m_out += "EXTERNAL ($" + std::to_string(qualifier.fieldId) + "$)";
        return;
      default:
        return;
    }
  }

  void Operand(const arapi::ARFieldValueOrArithStruct& operand, int depth) {
    if (depth >= kMaxRecordDepth) {
      m_out += kTooDeeplyNested;
      return;
    }
    const std::string id = std::to_string(operand.fieldId);
    switch (operand.tag) {
      case arapi::AR_FIELD:
        m_out += "'" + id + "'";
        return;
      case arapi::AR_FIELD_CURRENT:
        // The one place where the two families part: field 8 of the screen reads $8$ when rendered
        // and '8' when written.
        m_out += m_screenAsDollar ? "$" + id + "$" : "'" + id + "'";
        return;
      case arapi::AR_FIELD_TRAN:
        // The prefix stands inside the quotes, so 'TR.8' does not contain '8' with its opening
        // quote, and a search for that form passes it by. The same holds for 'DB.8'.
        m_out += "'TR." + id + "'";
        return;
      case arapi::AR_FIELD_DB:
        m_out += "'DB." + id + "'";
        return;
      case arapi::AR_VALUE:
        AppendValue(operand.value, m_out);
        return;
      case arapi::AR_ARITHMETIC:
        // Passes its own depth on, because Arithmetic belongs to the same record level; only the
        // operands below it count one more.
        Arithmetic(operand, depth);
        return;
      case arapi::AR_STAT_HISTORY:
        // The number written is the status value, not a field id, and it stands without quotes or
        // dollars so that it cannot pass for one.
        m_out += "Status History." + std::to_string(operand.statHistory.enumVal);
        if (operand.statHistory.userOrTime == arapi::AR_STAT_HISTORY_USER) m_out += ".USER";
        if (operand.statHistory.userOrTime == arapi::AR_STAT_HISTORY_TIME) m_out += ".TIME";
        return;
      case arapi::AR_QUERY:
        m_out += "*QUERY*";
        return;
      default:
        return;
    }
  }

 private:
  void Arithmetic(const arapi::ARFieldValueOrArithStruct& operand, int depth) {
    const auto& operands = operand.arithOperands;
    if (operand.arithOperation == arapi::AR_ARITH_OP_NEGATE) {
      m_out += " -";
      // Negation has a single operand and takes the last in the list, so it is found whether the
      // record holds one or two.
      if (!operands.empty()) Operand(operands.back(), depth + 1);
      return;
    }
    const std::string_view text = ArithmeticOperatorText(operand.arithOperation);
    // An unknown operator drops the whole expression, operands included, unlike an unknown
    // comparison operator.
    if (text.empty()) return;
    m_out += '(';
    if (!operands.empty()) Operand(operands[0], depth + 1);
    m_out += text;
    if (operands.size() > 1) Operand(operands[1], depth + 1);
    m_out += ')';
  }

  std::string& m_out;
  bool m_screenAsDollar;
};

}  // namespace

// Also serves as the test for a known binary operator: empty means unknown. Negation is unary and
// gives empty text as well, so callers must handle it first.
std::string_view ArithmeticOperatorText(std::uint32_t operation) {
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

void WriteQualifier(const arapi::ARQualifierStruct* qualifier, std::string& out) {
  // A null qualification leaves out untouched, just as an unknown operation at the top does.
  if (qualifier != nullptr) QualifierWriter(out, false).Qualifier(*qualifier, 0);
}

void WriteQualOperand(const arapi::ARFieldValueOrArithStruct& operand, std::string& out) {
  QualifierWriter(out, false).Operand(operand, 0);
}

void RenderQualifier(const arapi::ARQualifierStruct* qualifier, std::string& out) {
  if (qualifier != nullptr) QualifierWriter(out, true).Qualifier(*qualifier, 0);
}

void RenderOperand(const arapi::ARFieldValueOrArithStruct& operand, std::string& out) {
  QualifierWriter(out, true).Operand(operand, 0);
}

std::string RenderedQualifier(const arapi::ARQualifierStruct& qualifier) {
  std::string text;
  RenderQualifier(&qualifier, text);
  return text;
}

std::string WrittenQualifier(const arapi::ARQualifierStruct& qualifier) {
  std::string text;
  WriteQualifier(&qualifier, text);
  return text;
}

}  // namespace veltrane
