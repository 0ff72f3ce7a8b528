/*
 * Walks a qualification record from the top down and appends SQL text to one clause string as it
 * goes. Each literal or keyword that is reached adds a "?" to the text and its value to the
 * parameter list in the same step, so the two stay in the same order. Conditions lead to
 * comparisons, comparisons to operands, and arithmetic operands back to operands. A false return
 * means that a reason has been stored, and each caller must pass it straight up. The clause, the
 * parameters and the reason belong to one SqlWriter, which serves a single Write because nothing
 * resets them.
 */
#include "arserver/qualification_sql.h"

#include <utility>

#include "arserver/expression_words.h"
#include "arserver/qualification_writer.h"

namespace arserver {

using arapi::ARFieldValueOrArithStruct;
using arapi::ARQualifierStruct;
using arapi::ARValueStruct;

namespace {

// Sees a literal null alone. A keyword whose looked-up value is null passes this test and is
// refused later, in Parameter.
bool IsNull(const ARFieldValueOrArithStruct& operand) {
  return operand.tag == arapi::AR_VALUE && operand.value.dataType == arapi::AR_DATA_TYPE_NULL;
}

// Writes one clause; the first failure stops the rest.
class SqlWriter {
 public:
  SqlWriter(const KeywordValues& keywords, const ColumnNames& columns)
      : m_keywords(keywords), m_columns(columns) {}

  ParseResult<SqlWhere> Write(const ARQualifierStruct& qualifier) {
    ParseResult<SqlWhere> result;
    // An empty qualification is accepted here, at the top, and leaves the clause empty. The same
    // operation nested under AND, OR or NOT reaches the default case of Condition and fails.
    if (qualifier.operation == arapi::AR_COND_OP_NONE || Condition(qualifier)) {
      result.value = std::move(m_where);
    } else {
      // A clause that was half written when the failure came stays in m_where and is not handed
      // out.
      result.error = {0, m_reason};
    }
    return result;
  }

 private:
  bool Fail(std::string reason) {
    m_reason = std::move(reason);
    return false;
  }

  // Every part goes in parentheses, so that SQL's own precedence never matters.
  bool Condition(const ARQualifierStruct& q) {
    // The parentheses come from the enclosing operator, not from the part itself: (a AND b) OR NOT
    // c becomes "((a) AND (b)) OR (NOT (c))", and a lone comparison gets none.
    std::string& out = m_where.clause;
    switch (q.operation) {
      case arapi::AR_COND_OP_AND:
      case arapi::AR_COND_OP_OR:
        if (q.operands.size() != 2) return Fail("an AND or OR without two sides");
        out += '(';
        if (!Condition(q.operands[0])) return false;
        out += q.operation == arapi::AR_COND_OP_AND ? ") AND (" : ") OR (";
        if (!Condition(q.operands[1])) return false;
        out += ')';
        return true;
      case arapi::AR_COND_OP_NOT:
        if (q.operands.size() != 1) return Fail("a NOT without its condition");
        out += "NOT (";
        if (!Condition(q.operands[0])) return false;
        out += ')';
        return true;
      case arapi::AR_COND_OP_REL_OP:
        return Comparison(q.relOp);
      case arapi::AR_COND_OP_FROM_FIELD:
        return Fail("EXTERNAL() takes its qualification from a screen, which a search has not");
      default:
        return Fail("unknown operation " + std::to_string(q.operation));
    }
  }

  bool Comparison(const arapi::ARRelOpStruct& relOp) {
    std::string& out = m_where.clause;
    // Nulls are sorted out before the operator is looked at, because SQL's "= NULL" is never true
    // and Parameter refuses a null. A null left of IN therefore fails in NullComparison.
    const bool null1 = IsNull(relOp.operand1);
    const bool null2 = IsNull(relOp.operand2);
    if (null1 || null2) return NullComparison(relOp, null1 && null2);
    // IN has an operator text too, but its right side is a list, which Operand would refuse, so it
    // must branch off before the general path.
    if (relOp.operation == arapi::AR_REL_OP_IN) {
      if (!Operand(relOp.operand1)) return false;
      return ValueSet(relOp.operand2);
    }
    const char* text = RelationalOperatorText(relOp.operation);
    if (text == nullptr) return Fail("unknown comparison " + std::to_string(relOp.operation));
    if (!Operand(relOp.operand1)) return false;
    out += text;
    return Operand(relOp.operand2);
  }

  // As on the server, = $NULL$ asks whether a field is empty and != $NULL$ whether it is not.
  bool NullComparison(const arapi::ARRelOpStruct& relOp, bool both) {
    const bool equal = relOp.operation == arapi::AR_REL_OP_EQUAL;
    if (!equal && relOp.operation != arapi::AR_REL_OP_NOT_EQUAL) {
      return Fail("$NULL$ can only be compared with = or !=");
    }
    // With null on both sides there is no column to test, so the answer is written as a constant
    // condition.
    if (both) {
      m_where.clause += equal ? "1 = 1" : "1 = 0";
      return true;
    }
    // Writes the side that is not null, whichever it is: 'x' = $NULL$ and $NULL$ = 'x' give the
    // same text, such as "C8 IS NULL" for field 8.
    if (!Operand(IsNull(relOp.operand1) ? relOp.operand2 : relOp.operand1)) return false;
    m_where.clause += equal ? " IS NULL" : " IS NOT NULL";
    return true;
  }

  // Expects the left operand to be in the clause already. Two values give " IN (?, ?)" and two
  // parameters; a null among them makes the whole search fail in Parameter.
  bool ValueSet(const ARFieldValueOrArithStruct& set) {
    if (set.tag != arapi::AR_VALUE_SET) return Fail("IN needs a list of values");
    if (set.valueSet.empty()) {
      // Nothing is in an empty list.
      m_where.clause += " IN (SELECT 1 WHERE 0)";
      return true;
    }
    m_where.clause += " IN (";
    for (std::size_t i = 0; i < set.valueSet.size(); ++i) {
      if (i > 0) m_where.clause += ", ";
      if (!Parameter(set.valueSet[i])) return false;
    }
    m_where.clause += ')';
    return true;
  }

  bool Operand(const ARFieldValueOrArithStruct& operand) {
    // A caller's column naming is asked first and its text goes into the clause unchanged. When it
    // names nothing, a plain field fails here, while a field of the current screen falls through
    // to its own refusal below.
    if (m_columns && (operand.tag == arapi::AR_FIELD || operand.tag == arapi::AR_FIELD_CURRENT)) {
      if (auto column = m_columns(operand.tag, operand.fieldId)) {
        m_where.clause += *column;
        return true;
      }
      if (operand.tag == arapi::AR_FIELD) {
        return Fail("the field " + std::to_string(operand.fieldId) + " holds no values here");
      }
    }
    switch (operand.tag) {
      case arapi::AR_FIELD:
        m_where.clause += 'C' + std::to_string(operand.fieldId);
        return true;
      case arapi::AR_VALUE:
        return Parameter(operand.value);
      case arapi::AR_ARITHMETIC:
        return Arithmetic(operand);
      case arapi::AR_FIELD_CURRENT:
        return Fail("a field of the current screen has no value in a search");
      case arapi::AR_FIELD_TRAN:
      case arapi::AR_FIELD_DB:
        return Fail("'TR.' and 'DB.' values exist only in filters");
      case arapi::AR_STAT_HISTORY:
        return Fail("status history cannot be searched here");
      default:
        return Fail("this operand cannot be searched (kind " + std::to_string(operand.tag) + ")");
    }
  }

  bool Arithmetic(const ARFieldValueOrArithStruct& operand) {
    std::string& out = m_where.clause;
    const auto& operands = operand.arithOperands;
    // The parentheses keep a double negation as "-(-(C8))"; two adjacent minus signs would start
    // an SQL comment.
    if (operand.arithOperation == arapi::AR_ARITH_OP_NEGATE && operands.size() == 1) {
      out += "-(";
      if (!Operand(operands[0])) return false;
      out += ')';
      return true;
    }
    const std::string_view text = ArithmeticOperatorText(operand.arithOperation);
    // The operator text is empty for a negation as well as for an unknown code, so a negation with
    // the wrong number of operands also ends here.
    if (text.empty() || operands.size() != 2) {
      return Fail("unknown arithmetic " + std::to_string(operand.arithOperation));
    }
    out += '(';
    if (!Operand(operands[0])) return false;
    out += text;
    if (!Operand(operands[1])) return false;
    out += ')';
    return true;
  }

  bool Parameter(const ARValueStruct& value) {
    ARValueStruct bound = value;
    if (value.dataType == arapi::AR_DATA_TYPE_KEYWORD) {
      const auto code = static_cast<std::uint32_t>(value.intVal);
      // The keyword is looked up at each place it occurs, so one used twice gives two "?" marks
      // and two parameters. A missing lookup function counts as a keyword without a value.
      auto known = m_keywords ? m_keywords(code) : std::nullopt;
      if (!known) {
        const auto name = KeywordName(code);
        return Fail("the keyword " +
                    (name ? '$' + std::string(*name) + "$" : std::to_string(code)) +
                    " has no value in this search");
      }
      bound = std::move(*known);
    }
    // The kind is checked after the keyword has been replaced, so looked-up values obey the same
    // rules as literals; one that is itself a keyword ends in the default case.
    switch (bound.dataType) {
      case arapi::AR_DATA_TYPE_INTEGER:
      case arapi::AR_DATA_TYPE_REAL:
      case arapi::AR_DATA_TYPE_CHAR:
      case arapi::AR_DATA_TYPE_DIARY:
      case arapi::AR_DATA_TYPE_ENUM:
      case arapi::AR_DATA_TYPE_TIME:
      case arapi::AR_DATA_TYPE_BITMASK:
      case arapi::AR_DATA_TYPE_DECIMAL:
      case arapi::AR_DATA_TYPE_CURRENCY:
      case arapi::AR_DATA_TYPE_DATE:
      case arapi::AR_DATA_TYPE_TIME_OF_DAY:
      case arapi::AR_DATA_TYPE_ULONG:
        break;
      case arapi::AR_DATA_TYPE_NULL:
        return Fail("$NULL$ can only be compared with = or !=");
      default:
        return Fail("a value of data type " + std::to_string(bound.dataType) +
                    " cannot be searched");
    }
    // The mark and its value must be added together: one without the other would shift the binding
    // of the values that follow.
    m_where.clause += '?';
    m_where.parameters.push_back(std::move(bound));
    return true;
  }

  // Both functions are held by reference and must outlive the writer, which holds because it lives
  // within one call of QualificationToSql.
  const KeywordValues& m_keywords;
  const ColumnNames& m_columns;
  SqlWhere m_where;
  std::string m_reason;
};

}  // namespace

ParseResult<SqlWhere> QualificationToSql(const ARQualifierStruct& qualifier,
                                         const KeywordValues& keywords) {
  // An empty ColumnNames tests as false in Operand, which then names columns by field id, as C8
  // for field 8.
  return QualificationToSql(qualifier, keywords, ColumnNames());
}

ParseResult<SqlWhere> QualificationToSql(const ARQualifierStruct& qualifier,
                                         const KeywordValues& keywords,
                                         const ColumnNames& columns) {
  return SqlWriter(keywords, columns).Write(qualifier);
}

}  // namespace arserver
