/*
 * Builds random records for round-trip tests: literals, operands, conditions and assignments, all
 * drawn from the generator in m_random. The three recursive builders pass depth - 1 downwards and,
 * at depth 1 or less, draw only from their first cases, which do not recurse; that is what ends
 * them. The order of the cases is therefore part of the logic, and repeated case labels make a
 * choice more frequent. Conditions contain operands, and assignments may contain conditions and
 * further assignments.
 */
#include "random_expressions.h"

#include <limits>

#include "arserver/expression_words.h"
#include "expression_fixture.h"

namespace arserver::testing {

using arapi::ARAssignStruct;
using arapi::ARFieldValueOrArithStruct;
using arapi::ARQualifierStruct;
using arapi::ARValueStruct;

namespace {

// Any form other than the Worklog and the quoted one gets the first list. The vectors are static,
// so the returned reference stays valid and they are built only once.
const std::vector<std::uint32_t>& FieldIds(const std::string& form) {
  static const std::vector<std::uint32_t> helpDesk = {
      1,         2,         3,         7,         8,         15,
      536870913, 536870914, 536870915, 536870916, 536870917, 536870918,
      536870919, 536870920, 536870921, 536870922, 536870923, 536870924};
  static const std::vector<std::uint32_t> worklog = {1, 7, 8, 536870913};
  static const std::vector<std::uint32_t> quoted = {1, 536870913};
  if (form == kWorklog) return worklog;
  if (form == kQuotedForm) return quoted;
  return helpDesk;
}

}  // namespace

std::uint32_t RandomExpressions::FieldOf(const std::string& form) {
  const auto& ids = FieldIds(form);
  // The drawn number is used as an index without a check, so the lists must not be empty and Below
  // must stay under its argument.
  return ids[Below(static_cast<std::uint32_t>(ids.size()))];
}

std::string RandomExpressions::Text() {
  // The pieces are chosen to upset quoting: both kinds of quotes, a backslash, line breaks,
  // wildcards, characters beyond ASCII and a text that looks like a keyword.
  static const char* pieces[] = {"New",    "a", "O'Brien", "say \"hi\"", "100%", "_", "\n",
                                 "\t",     "ß", "日本",    "$USER$",     "\\",   " ", "1-Critical",
                                 "Closed", ""};
  std::string text;
  // Below is called once for the count, so a text has 0 to 3 pieces. It may still be empty when
  // pieces are drawn, because one of them is the empty string.
  for (std::uint32_t i = Below(4); i > 0; --i) text += pieces[Below(std::size(pieces))];
  return text;
}

ARValueStruct RandomExpressions::Literal(bool inValueSet) {
  // Inside a value set only cases 0 to 7 can be drawn, which leaves out the integer beyond 32
  // bits, the unsigned number and the time of day. A new kind must be placed before or after that
  // border accordingly.
  switch (Below(inValueSet ? 8 : 11)) {
    case 0: {
      static const std::int32_t edges[] = {0,
                                           1,
                                           -1,
                                           2,
                                           -5,
                                           std::numeric_limits<std::int32_t>::max(),
                                           std::numeric_limits<std::int32_t>::min()};
      // Half of the integers come from the edge list and the others are an arbitrary 32-bit
      // pattern, negative numbers included.
      return ARValueStruct::Integer(OneIn(2) ? edges[Below(std::size(edges))]
                                             : static_cast<std::int32_t>(m_random()));
    }
    case 1: {
      static const double edges[] = {0.0, -0.0, 1.5, -2.5, 1e300, -2.5e-07, 0.1};
      return ARValueStruct::Real(edges[Below(std::size(edges))]);
    }
    case 2:
      return ARValueStruct::Char(Text());
    case 3:
      return ARValueStruct::Null();
    case 4: {
      const auto keywords = Keywords();
      return ARValueStruct::Number(
          arapi::AR_DATA_TYPE_KEYWORD,
          keywords[Below(static_cast<std::uint32_t>(keywords.size()))].code);
    }
    case 5:
      // Gives 0 to 3, or one of 0, 1000, 2000 and 3000, so that small numbers and far larger ones
      // both occur.
      return ARValueStruct::Number(arapi::AR_DATA_TYPE_ENUM, Below(4) * (OneIn(2) ? 1 : 1000));
    case 6:
      // The type and the content are drawn separately, so a decimal or a currency may also hold a
      // text that is no number at all.
      return ARValueStruct::Text(
          OneIn(2) ? arapi::AR_DATA_TYPE_DECIMAL : arapi::AR_DATA_TYPE_CURRENCY,
          OneIn(2) ? "1.50" : Text());
    case 7:
      return ARValueStruct::Number(OneIn(2) ? arapi::AR_DATA_TYPE_TIME : arapi::AR_DATA_TYPE_DATE,
                                   1700000000 + Below(1000));
    case 8:
      return ARValueStruct::Number(arapi::AR_DATA_TYPE_INTEGER, 99999999999LL);
    case 9:
      return ARValueStruct::Unsigned(m_random());
    default:
      return ARValueStruct::Number(arapi::AR_DATA_TYPE_TIME_OF_DAY, Below(86400));
  }
}

ARFieldValueOrArithStruct RandomExpressions::Operand(const std::string& form,
                                                     const std::string& screen, int depth) {
  ARFieldValueOrArithStruct operand;
  // At the bottom only cases 0 to 4 remain: two in five operands are fields, two are values and
  // one is a query or a status history. Higher up, three in eight are arithmetic. Depth 0 does
  // occur, since a condition at depth 1 passes it down.
  const std::uint32_t choice = depth <= 1 ? Below(5) : Below(8);
  switch (choice) {
    case 0:
    case 1: {
      static const std::uint32_t tags[] = {arapi::AR_FIELD, arapi::AR_FIELD_TRAN,
                                           arapi::AR_FIELD_DB, arapi::AR_FIELD_CURRENT};
      operand.tag = tags[Below(std::size(tags))];
      // A current-screen field belongs to the form on the screen, the other three kinds to the
      // form being searched. The tag must be drawn first because the choice of form depends on it.
      operand.fieldId = FieldOf(operand.tag == arapi::AR_FIELD_CURRENT ? screen : form);
      return operand;
    }
    case 2:
    case 3:
      operand.tag = arapi::AR_VALUE;
      operand.value = Literal(false);
      return operand;
    case 4:
      if (OneIn(2)) {
        operand.tag = arapi::AR_QUERY;
      } else {
        operand.tag = arapi::AR_STAT_HISTORY;
        operand.statHistory.enumVal = Below(5);
        operand.statHistory.userOrTime =
            OneIn(2) ? arapi::AR_STAT_HISTORY_USER : arapi::AR_STAT_HISTORY_TIME;
      }
      return operand;
    case 5:
      operand.tag = arapi::AR_ARITHMETIC;
      operand.arithOperation = arapi::AR_ARITH_OP_NEGATE;
      operand.arithOperands.push_back(Operand(form, screen, depth - 1));
      return operand;
    default:
      operand.tag = arapi::AR_ARITHMETIC;
      // Relies on the five binary operators having consecutive codes from AR_ARITH_OP_ADD on.
      // Negation has a case of its own because it takes a single operand.
      operand.arithOperation = arapi::AR_ARITH_OP_ADD + Below(5);
      operand.arithOperands.push_back(Operand(form, screen, depth - 1));
      operand.arithOperands.push_back(Operand(form, screen, depth - 1));
      return operand;
  }
}

ARQualifierStruct RandomExpressions::Condition(const std::string& form, const std::string& screen,
                                               int depth) {
  ARQualifierStruct condition;
  // At the bottom one in three conditions is a field and two are comparisons. AND and OR double
  // the branches on each level, so depth 9 can lead to 2 to the power of 8, or 256, conditions at
  // depth 1.
  const std::uint32_t choice = depth <= 1 ? Below(3) : Below(7);
  switch (choice) {
    case 0:
      condition.operation = arapi::AR_COND_OP_FROM_FIELD;
      condition.fieldId = FieldOf(screen);
      return condition;
    case 1:
    case 2:
    case 3: {
      condition.operation = arapi::AR_COND_OP_REL_OP;
      condition.relOp.operation = arapi::AR_REL_OP_EQUAL + Below(8);
      condition.relOp.operand1 = Operand(form, screen, depth - 1);
      // IN takes a set on its right side, here with 0 to 3 literals, so the empty set is covered
      // too. The other operators take an ordinary operand.
      if (condition.relOp.operation == arapi::AR_REL_OP_IN) {
        condition.relOp.operand2.tag = arapi::AR_VALUE_SET;
        for (std::uint32_t i = Below(4); i > 0; --i) {
          condition.relOp.operand2.valueSet.push_back(Literal(true));
        }
      } else {
        condition.relOp.operand2 = Operand(form, screen, depth - 1);
      }
      return condition;
    }
    case 4:
      condition.operation = arapi::AR_COND_OP_NOT;
      condition.operands.push_back(Condition(form, screen, depth - 1));
      return condition;
    default:
      condition.operation = OneIn(2) ? arapi::AR_COND_OP_AND : arapi::AR_COND_OP_OR;
      condition.operands.push_back(Condition(form, screen, depth - 1));
      condition.operands.push_back(Condition(form, screen, depth - 1));
      return condition;
  }
}

ARAssignStruct RandomExpressions::Assignment(const std::string& target, const std::string& source,
                                             int depth) {
  ARAssignStruct assignment;
  // At the bottom only a value, a field or the process case can be drawn; calls, arithmetic and
  // the rest need depth 2 or more.
  const std::uint32_t choice = depth <= 1 ? Below(3) : Below(10);
  switch (choice) {
    case 0:
      assignment.assignType = arapi::AR_ASSIGN_TYPE_VALUE;
      assignment.value = Literal(false);
      return assignment;
    case 1: {
      static const char* schemas[] = {"*", "", "@"};
      const std::uint32_t pick = Below(6);
      auto& field = assignment.field;
      // Picks 0 to 2 take one of the special names, 3 the source form, 4 the target and 5 the
      // quoted form.
      field.schema = pick < 3    ? schemas[pick]
                     : pick == 3 ? source
                     : pick == 4 ? target
                                 : kQuotedForm;
      // With a special name the field is looked up in the target form. The reference may point at
      // field.schema itself, so the schema has to be set before this line and left alone after it.
      const std::string& form = pick < 3 ? target : field.schema;
      static const std::uint32_t tags[] = {arapi::AR_FIELD, arapi::AR_FIELD_TRAN,
                                           arapi::AR_FIELD_DB};
      field.tag = tags[Below(std::size(tags))];
      field.fieldId = FieldOf(form);
      if (depth > 1 && OneIn(3)) field.server = Text();
      // The condition searches the form the field is read from, with the target as its screen
      // form. The test on depth comes first, so a field at the bottom has neither a server nor a
      // condition.
      if (depth > 1 && OneIn(3)) field.qualifier = Condition(form, target, depth - 1);
      if (OneIn(4)) field.noMatchOption = Below(5);
      if (OneIn(4)) field.multiMatchOption = Below(5);
      assignment.assignType = arapi::AR_ASSIGN_TYPE_FIELD;
      return assignment;
    }
    case 2:
      assignment.assignType = arapi::AR_ASSIGN_TYPE_PROCESS;
      // The text is drawn before the depth is looked at. Near the bottom it is then kept as a
      // character value, and the process member is cleared so that the value does not carry it
      // along.
      assignment.process = Text();
      // A process alone is the rest of the text; inside arithmetic or a call it is quoted.
      if (depth > 2) return assignment;
      assignment.assignType = arapi::AR_ASSIGN_TYPE_VALUE;
      assignment.value = ARValueStruct::Char(assignment.process);
      assignment.process.clear();
      return assignment;
    case 3:
      assignment.assignType = arapi::AR_ASSIGN_TYPE_ARITH;
      assignment.operation = arapi::AR_ARITH_OP_NEGATE;
      assignment.operands.push_back(Assignment(target, source, depth - 1));
      return assignment;
    case 4:
    case 5:
      assignment.assignType = arapi::AR_ASSIGN_TYPE_ARITH;
      assignment.operation = arapi::AR_ARITH_OP_ADD + Below(5);
      assignment.operands.push_back(Assignment(target, source, depth - 1));
      assignment.operands.push_back(Assignment(target, source, depth - 1));
      return assignment;
    case 6: {
      const auto functions = Functions();
      assignment.assignType = arapi::AR_ASSIGN_TYPE_FUNCTION;
      assignment.operation = functions[Below(static_cast<std::uint32_t>(functions.size()))].code;
      // The number of arguments, 0 to 3, is independent of the function drawn, so calls with an
      // unusual number of arguments occur as well.
      for (std::uint32_t i = Below(4); i > 0; --i) {
        assignment.operands.push_back(Assignment(target, source, depth - 1));
      }
      return assignment;
    }
    case 7:
      assignment.assignType = arapi::AR_ASSIGN_TYPE_SQL;
      assignment.sql.valueIndex = Below(5);
      assignment.sql.sqlCommand = Text();
      // The optional members are filled only some of the time, so records with and without them
      // are both produced. The same holds for the DDE case below.
      if (OneIn(2)) assignment.sql.server = Text();
      if (OneIn(3)) assignment.sql.noMatchOption = Below(3);
      if (OneIn(3)) assignment.sql.multiMatchOption = Below(3);
      return assignment;
    case 8:
      assignment.assignType = arapi::AR_ASSIGN_TYPE_FILTER_API;
      assignment.filterApi.valueIndex = Below(5);
      assignment.filterApi.serviceName = Text();
      // Up to two inputs, each a full assignment one level down, which allows arithmetic or
      // another call among them.
      for (std::uint32_t i = Below(3); i > 0; --i) {
        assignment.filterApiInputs.push_back(Assignment(target, source, depth - 1));
      }
      return assignment;
    default:
      assignment.assignType = arapi::AR_ASSIGN_TYPE_DDE;
      assignment.dde.serviceName = Text();
      if (OneIn(2)) assignment.dde.topic = Text();
      if (OneIn(2)) assignment.dde.action = Below(4);
      if (OneIn(3)) assignment.dde.command = Text();
      return assignment;
  }
}

}  // namespace arserver::testing
