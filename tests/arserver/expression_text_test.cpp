/*
 * Tests the two directions of the qualification language: text parsed into records, and records
 * formatted as text. Most tests go through Read and Format of the QualificationText fixture, which
 * fix the form and the field catalog, while tests of mistakes use Parse to see the error. A text
 * usually goes both ways, so a change to the parser or to the formatter alone shows up as a
 * difference. The join tests add a second member form, and others cover nesting limits and records
 * that have no spelling.
 */
#include "arserver/expression_text.h"

#include <gtest/gtest.h>

#include "arserver/expression_parser.h"
#include "expression_fixture.h"

namespace arserver {
namespace {

using arapi::ARFieldValueOrArithStruct;
using arapi::ARQualifierStruct;
using arapi::ARValueStruct;
using testing::Compare;
using testing::FailsWith;
using testing::Field;
using testing::kHelpDesk;
using testing::kWorklog;
using testing::Logical;
using testing::Repeat;
using testing::Value;

// Fixes Help Desk as the form, so that a test names nothing but the text or the record it is
// about.
class QualificationText : public ::testing::Test {
 protected:
  // Hands back the result with its error, for tests that expect a failure. Tests that expect
  // success use Read.
  ParseResult<ARQualifierStruct> Parse(std::string_view text) const {
    return ParseQualification(text, kHelpDesk, m_catalog);
  }
  std::string Format(const ARQualifierStruct& qualifier) const {
    return FormatQualification(qualifier, kHelpDesk, m_catalog);
  }
  // A failed reading is recorded with its position and reason, then an empty qualification is
  // returned, so a loop over many texts goes on and reports the other failures too.
  ARQualifierStruct Read(std::string_view text) const {
    auto parsed = Parse(text);
    EXPECT_TRUE(parsed) << text << " -> " << parsed.error.position << ": " << parsed.error.reason;
    return parsed.value.value_or(ARQualifierStruct{});
  }

  // GoogleTest makes a new fixture object for each test, so changes to this catalog would not
  // reach another test.
  veltrane::testing::MemoryFieldCatalog m_catalog = testing::ExpressionCatalog();
};

TEST_F(QualificationText, CanonicalTextsReadBackAsTheyAreWritten) {
  for (const std::string& text : testing::CanonicalQualifications()) {
    // Comparing the text, not the record, also catches a formatter that adds needless parentheses
    // or picks another spelling of the same condition.
    EXPECT_EQ(Format(Read(text)), text);
  }
}

TEST_F(QualificationText, EmptyTextIsNoQualification) {
  for (const char* text : {"", "  ", "\n\t"}) {
    // Read returns this same empty record after a failure. It is the expectation inside Read that
    // tells a blank text from a refused one.
    EXPECT_EQ(Read(text), ARQualifierStruct{});
  }
  EXPECT_EQ(Format(ARQualifierStruct{}), "");
}

TEST_F(QualificationText, RecordsHaveTheServersShape) {
  const auto status = Field(arapi::AR_FIELD, 7);
  const auto priority = Field(arapi::AR_FIELD, 536870913);
  // The text "New" compared with the selection field Status becomes the number of that state, here
  // 0, not a character value.
  const auto enumNew = Value(ARValueStruct::Number(arapi::AR_DATA_TYPE_ENUM, 0));
  const auto two = Value(ARValueStruct::Integer(2));
  const auto isNew = Compare(arapi::AR_REL_OP_EQUAL, status, enumNew);
  const auto isBig = Compare(arapi::AR_REL_OP_GREATER, priority, two);
  EXPECT_EQ(Read(R"('Status' = "New")"), isNew);
  // AND binds tighter than OR, so the root is an OR whose second operand is the AND of the last
  // two comparisons.
  EXPECT_EQ(Read(R"('Status' = "New" OR 'Priority' > 2 AND 'Status' = "New")"),
            Logical(arapi::AR_COND_OP_OR, {isNew, Logical(arapi::AR_COND_OP_AND, {isBig, isNew})}));
  EXPECT_EQ(Read(R"(NOT 'Status' = "New")"), Logical(arapi::AR_COND_OP_NOT, {isNew}));

  // A minus directly before a number belongs to the number, so -5 is one integer. The parentheses
  // in -(5) keep the minus as an operation on 5. The two are different records and must stay so.
  ARFieldValueOrArithStruct negated{.tag = arapi::AR_ARITHMETIC,
                                    .arithOperation = arapi::AR_ARITH_OP_NEGATE,
                                    .arithOperands = {Value(ARValueStruct::Integer(5))}};
  EXPECT_EQ(Read("-5 = 'Priority'"),
            Compare(arapi::AR_REL_OP_EQUAL, Value(ARValueStruct::Integer(-5)), priority));
  EXPECT_EQ(Read("-(5) = 'Priority'"), Compare(arapi::AR_REL_OP_EQUAL, negated, priority));

  // The prefix TR. and the dollar signs do not change which field is meant, only the tag: 7 is
  // still Status, and 8 is still Short Description.
  EXPECT_EQ(Read("'TR.Status' = $Short Description$"),
            Compare(arapi::AR_REL_OP_EQUAL, Field(arapi::AR_FIELD_TRAN, 7),
                    Field(arapi::AR_FIELD_CURRENT, 8)));
  // A field can be given by its number, also after the prefix DB. Between dollar signs USER is a
  // keyword, so the right side is a value and not a field of the screen.
  EXPECT_EQ(Read("'DB.7' = $USER$"),
            Compare(arapi::AR_REL_OP_EQUAL, Field(arapi::AR_FIELD_DB, 7),
                    Value(ARValueStruct::Number(arapi::AR_DATA_TYPE_KEYWORD, 1))));

  // The state name Closed is stored as its number, 3, beside the choice of TIME or USER.
  ARFieldValueOrArithStruct history{.tag = arapi::AR_STAT_HISTORY,
                                    .statHistory = {3, arapi::AR_STAT_HISTORY_TIME}};
  EXPECT_EQ(Read("'Status History'.Closed.TIME > 0"),
            Compare(arapi::AR_REL_OP_GREATER, history, Value(ARValueStruct::Integer(0))));

  // EXTERNAL has neither operands nor a comparison. The number of the field goes straight into the
  // qualification.
  ARQualifierStruct external;
  external.operation = arapi::AR_COND_OP_FROM_FIELD;
  external.fieldId = 536870924;
  EXPECT_EQ(Read("EXTERNAL($Qualification$)"), external);
}

TEST_F(QualificationText, OtherSpellingsReadAsTheCanonicalText) {
  struct Case {
    const char* typed;
    const char* written;
  };
  // The left text is what someone may type and the right one what is written for it. Some
  // differences carry meaning: 2E3 becomes 2000.0, whose decimal point keeps it a real number. For
  // --0 the inner -0 is plain zero, so the outer minus needs {INTEGER 0} to remain a negation.
  const Case cases[] = {
      {R"('Status' = "New" and 'Priority' > 2)", R"('Status' = "New" AND 'Priority' > 2)"},
      {"'Priority' = 1 && 'Urgent' = 1 || ! 'Urgent' = 2",
       "'Priority' = 1 AND 'Urgent' = 1 OR NOT 'Urgent' = 2"},
      {"((('Priority' = 1)))", "'Priority' = 1"},
      {"('Priority') * (2) = ((1))", "'Priority' * 2 = 1"},
      {"'7' = 1", "'Status' = 1"},
      {"'Priority'>2", "'Priority' > 2"},
      {" 'Priority'\n  =\t2 ", "'Priority' = 2"},
      {"'Priority' like \"a\"", "'Priority' LIKE \"a\""},
      {"'Short Description' = $LOCALE$", "'Short Description' = $LOCAL$"},
      {"'Short Description' = $GROUPIDS$", "'Short Description' = $GROUPSIDS$"},
      {"'Priority' = - 5", "'Priority' = -5"},
      {"'Priority' = 1.50", "'Priority' = 1.5"},
      {"'Priority' = 2E3", "'Priority' = 2000.0"},
      {"'Priority' = {integer 5}", "'Priority' = 5"},
      // A negated number takes the fewest levels of nesting that keep it apart from a
      // negative number, so that the text never nests deeper than the one it was read from.
      {"-(5) = 'Priority'", "-{INTEGER 5} = 'Priority'"},
      {"-(-5) = 'Priority'", "--5 = 'Priority'"},
      {"-(0) = 'Priority'", "-{INTEGER 0} = 'Priority'"},
      {"--0 = 'Priority'", "-{INTEGER 0} = 'Priority'"},
      {"'Status History'.0.USER = \"a\"", "'Status History'.New.USER = \"a\""},
      {"'15'.\"New\".time = 1", "'Status History'.New.TIME = 1"},
      {"external('Qualification')", "EXTERNAL($Qualification$)"},
      // The form has a field named "123": field 123 itself keeps a leading zero.
      {"'Priority' = $0123$", "'Priority' = $0123$"},
      {"'0123' = $123$", "'0123' = $123$"},
      {"'TR.0123' = 1", "'TR.0123' = 1"},
  };
  for (const Case& c : cases) EXPECT_EQ(Format(Read(c.typed)), c.written) << c.typed;
}

TEST_F(QualificationText, MistakesNameTheirPositionAndReason) {
  using Case = testing::FailureCase;
  // Positions count characters, not bytes. In the text with 'Bemerkung Straße' the open double
  // quote is character 22, although the ß before it takes two bytes in UTF-8. When the text ends
  // too soon the position is one past its end: 'Status' = has 10 characters and fails at 11. A
  // number that is too small is reported at its digits, after the minus sign.
  const Case cases[] = {
      {"'Statsu' = 1", 1, "unknown field 'Statsu' on form Help Desk"},
      {"'Status' = 1 AND $Statsu$ = 2", 18, "unknown field $Statsu$ on form Help Desk"},
      {"'' = 1", 1, "a field name is empty"},
      {"'Status = 1", 1, "missing closing quote"},
      {"'Bemerkung Straße' = \"abc", 22, "missing closing double quote"},
      {"$Short Description = 1", 1, "missing closing $"},
      {"('Status' = 1", 14, "expected ')' to close the '(' at position 1"},
      {"'Status' = 1)", 13, "this ')' has no matching '('"},
      {"'Status'", 1, "this is a value, not a condition"},
      {"'Status' = 1 AND 'Priority'", 18, "this is a value, not a condition"},
      {"'Status' =", 11, "the text ends where a field or a value is expected"},
      {"'Status' = 1 AND", 17, "the text ends where a field or a value is expected"},
      {"Status = 1", 1, "unknown word Status: write a field name between single quotes"},
      {"'Status' = 1 'Priority' = 2", 14, "expected AND, OR or the end of the qualification"},
      {"'Status' = 1 = 2", 14, "expected AND, OR or the end of the qualification"},
      {"'Status' = 2147483648", 12, "too large for an integer"},
      {"'Status' = -2147483649", 13, "too large for an integer"},
      {"'Status' = 1e999", 12, "out of range"},
      {"'Priority' + ('Status' = 1) = 2", 14, "a condition cannot be used in arithmetic"},
      {"('Status' = 1) = 2", 1, "a condition cannot be compared"},
      {"-('Status' = 1) = 2", 2, "a condition cannot be negated"},
      {"NOT 'Status'", 5, "this is a value, not a condition"},
      {"EXTERNAL() AND 'Status' = 1", 10, "the field that holds the qualification"},
      {"EXTERNAL($Nope$)", 10, "unknown field $Nope$"},
      {"'Priority'.New.TIME = 1", 1, "only 'Status History' is followed by a point"},
      {"'Status History'.Bogus.TIME = 1", 18, "'Status' has no state Bogus on form Help Desk"},
      {"'Status History'.New.DATE = 1", 22, "expected USER or TIME"},
      {"'Status History'.New = 1", 22, "expected '.' and USER or TIME"},
      {"'Priority' = {FOO 1}", 15, "a kind of value after '{'"},
      {"'Priority' = {TIME \"x\"}", 20, "a whole number for TIME"},
      {"'Priority' = {DECIMAL 1}", 23, "a \"text\" for DECIMAL"},
      {"'Priority' = {TIME 1", 21, "'}' to close the '{' at position 14"},
      {"'Priority' = #", 14, "the character '#' has no meaning here"},
      {"'Priority' = €", 14, "the character '€' has no meaning here"},
      {"'Priority' = \x01", 14, "the character '\\x01' has no meaning here"},
      {"'Priority' = \xff", 14, "the character '\\xff' has no meaning here"},
      {"'Priority' = $PROCESS$", 14, "$PROCESS$ cannot be used in a qualification"},
      {"'Priority' IN (1, 'Status')", 19, "expected a value"},
      {"'Priority' IN 1", 15, "'(' and the values after IN"},
      {"'Priority' IN (1 2)", 18, "',' or ')'"},
      {"'Priority' = *QUERY", 14, "expected a field, a value or '(', found '*'"},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(FailsWith(Parse(c.input), c.position, c.reason)) << c.input;
  }
}

TEST_F(QualificationText, DeepNestingIsRefusedWithAReason) {
  // Chains without parentheses are refused too, because each further AND or + puts the part before
  // it one level deeper. The last text never closes its parentheses, yet the reason must be the
  // depth, so the parser has to give up on the way down and not at the end of the text.
  const std::string tooDeep[] = {
      Repeat("(", 5000) + "'Priority' = 1" + Repeat(")", 5000),
      Repeat("NOT ", 5000) + "'Priority' = 1",
      "'Priority' = " + Repeat("-", 5000) + "'Priority'",
      "'Priority' = 1" + Repeat(" AND 'Priority' = 1", 3000),
      "'Priority' = 1" + Repeat(" + 1", 3000),
      Repeat("(", 100000),
  };
  for (const std::string& text : tooDeep) {
    // Any position will do, since the place where the limit is met depends on the construct.
    EXPECT_TRUE(FailsWith(Parse(text), 0, "nested too deeply"));
  }
}

TEST_F(QualificationText, NestingUpToTheLimitIsRead) {
  // The number is negative to show that its minus sign does not cost a level beyond the limit.
  const std::string inner = "'Priority' = -1";
  const int limit = kMaxTextNesting;
  EXPECT_TRUE(Parse(Repeat("(", limit) + inner + Repeat(")", limit)));
  // Each "NOT (" takes two levels, one for NOT and one for the parenthesis, so half the limit of
  // them is the most that fits.
  EXPECT_TRUE(Parse(Repeat("NOT (", limit / 2) + inner + Repeat(")", limit / 2)));
  EXPECT_FALSE(Parse(Repeat("(", limit + 1) + inner + Repeat(")", limit + 1)));
}

TEST_F(QualificationText, LongChainsWithinTheLimitGoEndToEnd) {
  // The first comparison and 1990 repeats make 1991, which must pass the parser, the formatter,
  // the encoder and the decoder alike. A lower limit in one of them would make a text that can be
  // read but not stored or shown.
  const std::string text = "'Priority' = 1" + Repeat(" OR 'Priority' = 1", 1990);
  const ARQualifierStruct qualifier = Read(text);
  EXPECT_EQ(Format(qualifier), text);
  const auto decoded = DecodeQualification(EncodeQualification(qualifier));
  // The next line uses the decoded value, so the test has to stop here if there is none.
  ASSERT_TRUE(decoded) << decoded.error.reason;
  EXPECT_EQ(*decoded.value, qualifier);
}

TEST_F(QualificationText, RecordsTheTextCannotSpellAreNeverReadAsOthers) {
  // The records below hold an operation, a relation, a kind of value or a kind of field that the
  // language has no words for.
  ARQualifierStruct unknownOperation;
  unknownOperation.operation = 42;
  auto unknownArithmetic = Compare(
      arapi::AR_REL_OP_EQUAL,
      ARFieldValueOrArithStruct{
          .tag = arapi::AR_ARITHMETIC,
          .arithOperation = 9,
          .arithOperands = {Value(ARValueStruct::Integer(1)), Value(ARValueStruct::Integer(2))}},
      Value(ARValueStruct::Integer(3)));
  const auto bytes = Compare(arapi::AR_REL_OP_EQUAL, Field(arapi::AR_FIELD, 8),
                             Value(ARValueStruct{.dataType = arapi::AR_DATA_TYPE_BYTES}));
  const auto localVariable = Compare(arapi::AR_REL_OP_EQUAL, Field(arapi::AR_LOCAL_VARIABLE, 1),
                                     Value(ARValueStruct::Integer(3)));
  const auto unknownRelation =
      Compare(99, Field(arapi::AR_FIELD, 8), Value(ARValueStruct::Integer(3)));
  // An empty qualification says nothing at the top level, but as one side of an AND it leaves a
  // gap that has to be visible.
  const auto absentSide = Logical(arapi::AR_COND_OP_AND, {ARQualifierStruct{}, unknownRelation});
  for (const ARQualifierStruct& q :
       {unknownOperation, unknownArithmetic, bytes, localVariable, unknownRelation, absentSide}) {
    const std::string text = Format(q);
    // The marker n/a must appear, and the text around it must not parse. Otherwise a record shown
    // as text and read again could turn into a different condition without notice.
    EXPECT_NE(text.find("n/a"), std::string::npos) << text;
    EXPECT_FALSE(Parse(text)) << text;
  }
}

// Adds a join of Help Desk as the first member and Worklog as the second. The order counts, since
// it decides which tag a field gets.
class JoinQualificationText : public QualificationText {
 protected:
  ParseResult<ARQualifierStruct> ParseJoin(std::string_view text) const {
    return ParseJoinQualification(text, kHelpDesk, kWorklog, m_catalog);
  }
};

TEST_F(JoinQualificationText, FieldsAreWrittenWithTheirMemberForm) {
  const char* texts[] = {
      R"('Help Desk'.'Request ID' = 'Worklog'.'Incident')",
      R"('Help Desk'.'Status' = "Assigned" AND 'Worklog'.'Status' = "Done")",
      R"('Help Desk'.'999' + 1 > 'Worklog'.'Request ID' OR 'Worklog'.'Short Description' = $USER$)",
  };
  for (const char* text : texts) {
    const auto parsed = ParseJoin(text);
    // The value is used right after this, so a failed reading must end the test.
    ASSERT_TRUE(parsed) << text << ": " << parsed.error.reason;
    EXPECT_EQ(FormatJoinQualification(*parsed.value, kHelpDesk, kWorklog, m_catalog), text);
  }
  const auto parsed = ParseJoin(texts[0]);
  // Records of a join hold no form names. Fields of the first member are tagged AR_FIELD and those
  // of the second AR_FIELD_CURRENT, and the formatter turns the tags back into names.
  EXPECT_EQ(parsed.value->relOp.operand1, Field(arapi::AR_FIELD, 1));
  EXPECT_EQ(parsed.value->relOp.operand2, Field(arapi::AR_FIELD_CURRENT, 536870913));
}

TEST_F(JoinQualificationText, ASelfJoinsSecondaryFieldsAreThoseOfTheScreen) {
  // Both members are the same form, so its name cannot tell them apart. Quoted names mean the
  // first member, and names between dollar signs the second.
  const char* text = R"('Worklog'.'Incident' = $Request ID$ AND $Status$ = "Done")";
  const auto parsed = ParseJoinQualification(text, kWorklog, kWorklog, m_catalog);
  ASSERT_TRUE(parsed) << parsed.error.reason;
  EXPECT_EQ(FormatJoinQualification(*parsed.value, kWorklog, kWorklog, m_catalog), text);
  const auto& first = parsed.value->operands.at(0).relOp;
  EXPECT_EQ(first.operand1, Field(arapi::AR_FIELD, 536870913));
  EXPECT_EQ(first.operand2, Field(arapi::AR_FIELD_CURRENT, 1));
  // "Done" is looked up among the states of the second member's Status field, where its number is
  // 1.
  EXPECT_EQ(parsed.value->operands.at(1).relOp.operand2,
            Value(ARValueStruct::Number(arapi::AR_DATA_TYPE_ENUM, 1)));
}

TEST_F(QualificationText, TheScreenMayBeAnotherForm) {
  // Names between single quotes belong to Help Desk and those between dollar signs to Worklog, so
  // Status means a different field on each side.
  const char* text = R"('Status' = $Incident$ AND 'Priority' > $Status$)";
  const auto parsed = ParseQualification(text, kHelpDesk, kWorklog, m_catalog);
  ASSERT_TRUE(parsed) << parsed.error.reason;
  // The number 536870913 is Incident on Worklog but Priority on Help Desk. Formatting with the
  // wrong form would give a valid text with another meaning.
  EXPECT_EQ(parsed.value->operands.at(0).relOp.operand2, Field(arapi::AR_FIELD_CURRENT, 536870913));
  EXPECT_EQ(FormatQualification(*parsed.value, kHelpDesk, kWorklog, m_catalog), text);
  // Priority exists on Help Desk, but between dollar signs it is looked up on the screen's form
  // alone.
  EXPECT_TRUE(FailsWith(ParseQualification("$Priority$ = 1", kHelpDesk, kWorklog, m_catalog), 0,
                        "unknown field $Priority$ on form Worklog"));
}

TEST_F(JoinQualificationText, FieldsOutsideTheMembersAreRefused) {
  struct Case {
    const char* text;
    const char* reason;
  };
  // Unlike a self join, a join of two different forms refuses dollar names, and a field without
  // its form is refused even where the field name exists.
  const Case cases[] = {
      {"'Status' = 1", "write each field of a join as 'form'.'field'"},
      {"'Other'.'Status' = 1", "form 'Other' is not a member of this join"},
      {"'Worklog'.'Priority' = 1", "unknown field 'Priority' on form Worklog"},
      {"$Status$ = 1", "a join has no current screen"},
      {"'Worklog'.Status = 1", "a field name between single quotes"},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(FailsWith(ParseJoin(c.text), 0, c.reason)) << c.text;
  }
}

}  // namespace
}  // namespace arserver
