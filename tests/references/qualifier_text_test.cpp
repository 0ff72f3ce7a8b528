/*
 * Checks the two ways of turning a qualification record into text, as well as the text of single
 * operands. Each table entry is run through both the writing and the rendering functions, which
 * differ in these cases only in how a field of the current screen looks. Both work recursively
 * through nested conditions and arithmetic, so the last test builds records of great depth to
 * check that the text is cut short there. The output string is passed in by the caller, and a null
 * qualifier leaves it alone.
 */
#include "references/qualifier_text.h"

#include <gtest/gtest.h>

#include "support/qualifier_records.h"

namespace veltrane {
namespace {

using namespace veltrane::testing;
using arapi::ARValueStruct;

struct Case {
  const char* what;
  arapi::ARQualifierStruct qualifier;
  // Here a field of the current screen looks like a field of the form: '1000'.
  std::string written;   // WriteQualifier
  // Here a field of the current screen stands between dollar signs, $1000$, so the two kinds can
  // be told apart.
  std::string rendered;  // RenderQualifier
};

TEST(QualifierTextTest, WritesEveryOperationOperandAndOperator) {
  // The number of a keyword does not reach the text: 7 here and 3 in the operand table both come
  // out as $KEYWORD$.
  const ARValueStruct keyword = ARValueStruct::Number(arapi::AR_DATA_TYPE_KEYWORD, 7);
  // The first argument of Compare is the operator's code. The cases cover 1 to 7 as =, >, >=, <,
  // <=, != and LIKE; 8 has no text, so its two operands stand side by side. An empty side of an OR
  // still gets its parentheses.
  const Case cases[] = {
      {"empty", {}, "", ""},
      {"and",
       And(Compare(1, FormField(7), ValueOperand(ARValueStruct::Integer(3))),
           Compare(6, FormField(1000), ValueOperand(ARValueStruct::Null()))),
       "('7' = 3) AND ('1000' != $NULL$)", "('7' = 3) AND ('1000' != $NULL$)"},
      {"or with an empty left side",
       Or({}, Compare(2, FormField(1), ValueOperand(ARValueStruct::Integer(-4)))),
       "() OR ('1' > -4)", "() OR ('1' > -4)"},
      {"not over a character value",
       Not(Compare(1, FormField(8), ValueOperand(ARValueStruct::Char("New")))),
       "NOT ('8' = \"New\")", "NOT ('8' = \"New\")"},
      {"the current screen", Compare(1, ScreenField(1000), ValueOperand(ARValueStruct::Integer(0))),
       "'1000' = 0", "$1000$ = 0"},
      {"transaction and database fields", Compare(3, Operand(50, 1000), Operand(51, 1000)),
       "'TR.1000' >= 'DB.1000'", "'TR.1000' >= 'DB.1000'"},
      {"less", Compare(4, FormField(2), ValueOperand(keyword)), "'2' < $KEYWORD$",
       "'2' < $KEYWORD$"},
      {"less or equal", Compare(5, FormField(2), ValueOperand(ARValueStruct::Real(2.5))),
       "'2' <= 2.5", "'2' <= 2.5"},
      {"like", Compare(7, FormField(2), ValueOperand(ARValueStruct::Char("%a_"))),
       "'2' LIKE \"%a_\"", "'2' LIKE \"%a_\""},
      {"an operator with no text", Compare(8, FormField(2), ScreenField(3)), "'2''3'", "'2'$3$"},
      {"external", External(536870913), "EXTERNAL ($536870913$)", "EXTERNAL ($536870913$)"},
      {"unknown operation",
       [] {
         // Operation 9 is none that the functions know, and it yields an empty text, just like an
         // empty qualifier.
         arapi::ARQualifierStruct q;
         q.operation = 9;
         return q;
       }(),
       "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(WrittenQualifier(c.qualifier), c.written);
    EXPECT_EQ(RenderedQualifier(c.qualifier), c.rendered);
  }
  // The string starts with a content of its own, so the check would notice a null qualifier that
  // cleared or extended it.
  std::string out = "kept";
  WriteQualifier(nullptr, out);
  RenderQualifier(nullptr, out);
  EXPECT_EQ(out, "kept");
}

TEST(QualifierTextTest, WritesEveryValueTypeAndOperandTag) {
  struct OperandCase {
    arapi::ARFieldValueOrArithStruct operand;
    std::string text;
  };
  // One status history operand is copied twice below, so the three differ only in userOrTime: the
  // user, the time, and a value 3 that is neither and adds no suffix.
  arapi::ARFieldValueOrArithStruct user = Operand(arapi::AR_STAT_HISTORY, 0);
  user.statHistory = {2, arapi::AR_STAT_HISTORY_USER};
  arapi::ARFieldValueOrArithStruct time = user;
  time.statHistory.userOrTime = arapi::AR_STAT_HISTORY_TIME;
  arapi::ARFieldValueOrArithStruct other = user;
  other.statHistory.userOrTime = 3;
  // The lowest integer is spelled -2147483647 - 1 because 2147483648 does not fit a 32-bit int.
  // Reals keep six significant digits, so one third gives 0.333333 and 1e20 gives 1e+20. Value
  // types without a text form give n/a, while an unknown arithmetic operator or operand tag gives
  // nothing. Each arithmetic pair has its own parentheses, so nesting shows in the text: (('7' +
  // '8') * '9').
  const OperandCase cases[] = {
      {ValueOperand(ARValueStruct::Null()), "$NULL$"},
      {ValueOperand(ARValueStruct::Number(arapi::AR_DATA_TYPE_KEYWORD, 3)), "$KEYWORD$"},
      {ValueOperand(ARValueStruct::Integer(-2147483647 - 1)), "-2147483648"},
      {ValueOperand(ARValueStruct::Real(1.0 / 3.0)), "0.333333"},
      {ValueOperand(ARValueStruct::Real(1e20)), "1e+20"},
      {ValueOperand(ARValueStruct::Char("say \"hi\"")), "\"say \"hi\"\""},
      {ValueOperand(ARValueStruct::Number(arapi::AR_DATA_TYPE_ENUM, 2)), "2"},
      {ValueOperand(ARValueStruct::Number(arapi::AR_DATA_TYPE_TIME, 1700000000)), "1700000000"},
      {ValueOperand(ARValueStruct::Text(arapi::AR_DATA_TYPE_DECIMAL, "12.50")), "12.50"},
      {ValueOperand(ARValueStruct::Text(arapi::AR_DATA_TYPE_DIARY, "x")), "n/a"},
      {ValueOperand(ARValueStruct::Number(arapi::AR_DATA_TYPE_BITMASK, 1)), "n/a"},
      {ValueOperand(ARValueStruct::Number(arapi::AR_DATA_TYPE_BYTES, 1)), "n/a"},
      {ValueOperand(ARValueStruct::Text(arapi::AR_DATA_TYPE_CURRENCY, "1 USD")), "n/a"},
      {ValueOperand(ARValueStruct::Unsigned(5)), "n/a"},
      {Arith(1, FormField(7), ValueOperand(ARValueStruct::Integer(1))), "('7' + 1)"},
      {Arith(2, FormField(7), FormField(8)), "('7' - '8')"},
      {Arith(3, Arith(1, FormField(7), FormField(8)), FormField(9)), "(('7' + '8') * '9')"},
      {Arith(4, FormField(7), FormField(8)), "('7' / '8')"},
      {Arith(5, FormField(7), FormField(8)), "('7' % '8')"},
      {Negated(FormField(7)), " -'7'"},
      {Arith(9, FormField(7), FormField(8)), ""},
      {user, "Status History.2.USER"},
      {time, "Status History.2.TIME"},
      {other, "Status History.2"},
      {Operand(arapi::AR_QUERY, 0), "*QUERY*"},
      {Operand(arapi::AR_VALUE_SET, 0), ""},
      {Operand(arapi::AR_LOCAL_VARIABLE, 4), ""},
  };
  for (const OperandCase& c : cases) {
    // Fresh strings for each case, so that no text from the case before can remain in them.
    std::string written, rendered;
    WriteQualOperand(c.operand, written);
    RenderOperand(c.operand, rendered);
    EXPECT_EQ(written, c.text);
    EXPECT_EQ(rendered, c.text);
  }
  std::string screen;
  // The table above holds no screen field, as one expected text serves both functions there; this
  // operand is where they would part.
  RenderOperand(Arith(1, ScreenField(7), FormField(7)), screen);
  EXPECT_EQ(screen, "($7$ + '7')");
}

TEST(QualifierTextTest, ARecordDeeperThanTheServerAcceptsIsCutShort) {
  // The deepest chain the server stores is written whole; one level more is cut short.
  const auto chain = [](int levels) {
    // Builds a comparison wrapped in levels - 1 NOTs; chain(3) is NOT (NOT ('1' = '2')). The
    // innermost comparison thus shows whether the text reached the bottom.
    arapi::ARQualifierStruct q = Compare(1, FormField(1), FormField(2));
    for (int i = 1; i < levels; ++i) q = Not(std::move(q));
    return q;
  };
  const std::string whole = WrittenQualifier(chain(kMaxRecordDepth - 1));
  EXPECT_NE(whole.find("'1' = '2'"), std::string::npos);
  EXPECT_EQ(whole.find(kTooDeeplyNested), std::string::npos);

  // Far beyond the limit the marker takes the place of the deeper levels, so the comparison at the
  // bottom must be absent.
  const std::string cut = RenderedQualifier(chain(kMaxRecordDepth + 500));
  EXPECT_NE(cut.find(kTooDeeplyNested), std::string::npos);
  EXPECT_EQ(cut.find("'1' = '2'"), std::string::npos);

  arapi::ARFieldValueOrArithStruct deep = FormField(1);
  // Arithmetic operands nest without any qualifier around them, so their depth has to be limited
  // as well.
  for (int i = 0; i < kMaxRecordDepth + 10; ++i) deep = Negated(std::move(deep));
  std::string text;
  WriteQualOperand(deep, text);
  EXPECT_NE(text.find(kTooDeeplyNested), std::string::npos);
}

}  // namespace
}  // namespace veltrane
