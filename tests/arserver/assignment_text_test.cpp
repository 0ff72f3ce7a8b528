/*
 * Pins down the text form of assignments in both directions: text is parsed into an
 * ARAssignStruct, and the record is formatted back into one canonical text. Both directions share
 * the form pair and the field catalog, since names in the text stand for field ids in the record.
 * Texts already in canonical form must survive unchanged, and other spellings must settle on that
 * form. The remaining tests cover the record layout, the position and reason of errors, the
 * nesting limits, and records that no text can express.
 */
#include <gtest/gtest.h>

#include "arserver/expression_parser.h"
#include "arserver/expression_text.h"
#include "expression_fixture.h"

namespace arserver {
namespace {

using arapi::ARAssignStruct;
using testing::kHelpDesk;
using testing::kWorklog;
using testing::Repeat;

// Set Fields on Help Desk from Worklog: $name$ is a field of Help Desk, 'name' one of Worklog.
class AssignmentText : public ::testing::Test {
 protected:
  ParseResult<ARAssignStruct> Parse(std::string_view text) const {
    return ParseAssignment(text, kHelpDesk, kWorklog, m_catalog);
  }
  std::string Format(const ARAssignStruct& assignment) const {
    return FormatAssignment(assignment, kHelpDesk, kWorklog, m_catalog);
  }
  // A text that fails to parse is reported here and replaced by an empty record, so a loop over
  // many texts goes on to the next one. EXPECT is needed because a fatal ASSERT cannot be used in
  // a function that returns a value.
  ARAssignStruct Read(std::string_view text) const {
    auto parsed = Parse(text);
    EXPECT_TRUE(parsed) << text << " -> " << parsed.error.position << ": " << parsed.error.reason;
    return parsed.value.value_or(ARAssignStruct{});
  }

  // Turns field names into ids and back. Parsing and formatting must see the same catalog, or a
  // name would not return as it was typed.
  veltrane::testing::MemoryFieldCatalog m_catalog = testing::ExpressionCatalog();
};

// Only canonical spellings belong in this list. A minus directly before a number is part of the
// number, so negating a positive 5 needs "-{INTEGER 5}", while "--5" negates the number -5.
// Brackets stay where they change the result, as in "$Priority$ - (1 - 2)". An unquoted $PROCESS$
// command runs to the end of the text, trailing space included, so inside a larger expression the
// command must be quoted.
TEST_F(AssignmentText, EveryTypeReadsBackAsItIsWritten) {
  const char* texts[] = {
      // Values.
      R"("text with ""quotes"" and $USER$")",
      "5",
      "-5",
      "1.5",
      "$NULL$",
      "$USER$",
      R"({DECIMAL "2.50"})",
      "{ENUM 3}",
      // Fields of the current screen, the source form and other forms.
      "$Short Description$",
      "$536870917$",
      "'Short Description'",
      "'TR.Incident'",
      "'Help Desk'.'Priority'",
      "'@'.'Priority'",
      "''.'Priority'",
      "'Help Desk'.'O''Brien''s Note'",
      R"('Incident' SERVER "remote" WHERE ('Incident' = $Request ID$ AND 'Status' = "Done") NOMATCH 2 MULTIMATCH 3)",
      "'Incident' WHERE ('Request ID' = $Request ID$) + 1",
      // Processes.
      R"($PROCESS$ echo "hi" $USER$ 'x' \ )",
      "$PROCESS$",
      R"(UPPER($PROCESS$ "hostname"))",
      R"(($PROCESS$ "x") + 1)",
      // Arithmetic.
      "'Incident' + 1",
      "($Priority$ + 1) * 2",
      "$Priority$ - 1 - 2",
      "$Priority$ - (1 - 2)",
      "-$Priority$",
      "-{INTEGER 5}",
      "--5",
      "-(2.5)",
      "$Priority$ - -5",
      "$Priority$ % 3 * 2",
      // Functions.
      "SUBSTR($Short Description$, 0, 5)",
      R"(DATEADD("day", 1, $TIMESTAMP$))",
      "LENGTH($Short Description$) + 1",
      "UPPER()",
      "LEFT(UPPER($Short Description$), MIN(3, $Priority$))",
      // SQL, filter API, DDE.
      R"($SQL$(1, "SELECT a FROM b WHERE c = 'x'"))",
      R"($SQL$(2, "SELECT 1", "srv"))",
      R"($SQL$(2, "SELECT 1", "", 0, 3))",
      R"($FILTERAPI$(1, "Service"))",
      R"($FILTERAPI$(2, "Svc", $Short Description$, "x" + 'Incident'))",
      R"($DDE$("Excel"))",
      R"($DDE$("Excel", "", "", 2))",
      R"($DDE$("Excel", "Sheet1", "R1C1", 2, "C:\excel.exe", "cmd"))",
  };
  for (const char* text : texts) EXPECT_EQ(Format(Read(text)), text);
  // Blank text is valid input and means the empty record, which in turn is written as no text at
  // all.
  EXPECT_EQ(Read("  "), ARAssignStruct{});
  EXPECT_EQ(Format(ARAssignStruct{}), "");
}

TEST_F(AssignmentText, RecordsHaveTheServersShape) {
  // A field between dollar signs belongs to the current screen, which the record marks with the
  // schema "*" instead of the form's name.
  const ARAssignStruct screen = Read("$Short Description$");
  EXPECT_EQ(screen.assignType, arapi::AR_ASSIGN_TYPE_FIELD);
  EXPECT_EQ(screen.field.schema, "*");
  EXPECT_EQ(screen.field.tag, arapi::AR_FIELD);
  EXPECT_EQ(screen.field.fieldId, 8u);

  // A field in single quotes carries the name of the source form. Inside the condition the label
  // "Done" is resolved through the Status field to the enum value 1, so the record holds a number
  // and not the label.
  const ARAssignStruct source = Read("'Incident' WHERE ('Status' = \"Done\")");
  EXPECT_EQ(source.field.schema, kWorklog);
  EXPECT_EQ(source.field.fieldId, 536870913u);
  EXPECT_EQ(
      source.field.qualifier,
      testing::Compare(arapi::AR_REL_OP_EQUAL, testing::Field(arapi::AR_FIELD, 7),
                       testing::Value(arapi::ARValueStruct::Number(arapi::AR_DATA_TYPE_ENUM, 1))));

  const ARAssignStruct function = Read("SUBSTR($Short Description$, 0, 5)");
  EXPECT_EQ(function.assignType, arapi::AR_ASSIGN_TYPE_FUNCTION);
  EXPECT_EQ(function.operation, 16u);
  EXPECT_EQ(function.operands.size(), 3u);

  // One space after the keyword is a separator and is dropped. Everything behind it is the command
  // as typed, so the double space and the trailing space must survive.
  const ARAssignStruct process = Read("$PROCESS$ run  it ");
  EXPECT_EQ(process.assignType, arapi::AR_ASSIGN_TYPE_PROCESS);
  EXPECT_EQ(process.process, "run  it ");

  // The text gives the column first and the server third, but the record begins with the server:
  // column 2 ends up as the third member, followed by the two options 1 and 3.
  const ARAssignStruct sql = Read(R"($SQL$(2, "SELECT 1", "srv", 1, 3))");
  EXPECT_EQ(sql.sql, (arapi::ARAssignSQLStruct{"srv", "SELECT 1", 2, 1, 3}));
}

// Each typed text must be read and then written in the one canonical way. Keywords may be in lower
// case and options in any order, the source form's own name is dropped as a prefix, and needless
// brackets vanish. "-(5)" must not become "-5", because that would turn a negation into a plain
// negative number.
TEST_F(AssignmentText, OtherSpellingsReadAsTheCanonicalText) {
  struct Case {
    const char* typed;
    const char* written;
  };
  const Case cases[] = {
      {"substr( $Short Description$ ,0,5 )", "SUBSTR($Short Description$, 0, 5)"},
      {"$PROCESS$echo", "$PROCESS$ echo"},
      {R"('Incident' nomatch 2 server "a")", R"('Incident' SERVER "a" NOMATCH 2)"},
      {"'Worklog'.'Incident'", "'Incident'"},
      {"(($Priority$))", "$Priority$"},
      {"- 5", "-5"},
      {"-(5)", "-{INTEGER 5}"},
      {"-(-5)", "--5"},
      {"($PROCESS$ \"a\" + 1)", "($PROCESS$ \"a\") + 1"},
      {"(($PROCESS$ \"a\")) * 2", "($PROCESS$ \"a\") * 2"},
  };
  for (const Case& c : cases) EXPECT_EQ(Format(Read(c.typed)), c.written) << c.typed;
}

// Positions count from 1. A text that stops too early is reported one past its last character, so
// "1 +" with three characters gives 4. An unclosed quote or dollar sign is reported where it
// opens, and a repeated option at its second keyword.
TEST_F(AssignmentText, MistakesNameTheirPositionAndReason) {
  using Case = testing::FailureCase;
  const Case cases[] = {
      {"FOO(1)", 1, "unknown function FOO"},
      {"SUBSTR 1", 1, "expected '(' after SUBSTR"},
      {"1 + $Nope$", 5, "unknown field $Nope$ on form Help Desk"},
      {"'Nope'", 1, "unknown field 'Nope' on form Worklog"},
      {"'Help Desk'.'Incident'", 13, "unknown field 'Incident' on form Help Desk"},
      {"'Incident' WHERE 'Status' = 1", 18, "'(' and the condition after WHERE"},
      {"'Incident' WHERE ('Nope' = 1)", 19, "unknown field 'Nope' on form Worklog"},
      {"'Incident' WHERE ('Status' = 1", 31, "')' to close the condition after WHERE"},
      {R"('Incident' SERVER "a" SERVER "b")", 23, "SERVER is given twice"},
      {"'Incident' NOMATCH x", 20, "the no-match option"},
      {R"($SQL$("x"))", 7, "the column of the SQL result"},
      {R"($SQL$(1, "x", 2))", 15, "the server in double quotes"},
      {"$DDE$(1)", 7, "the DDE service in double quotes"},
      {R"($FILTERAPI$(1))", 14, "',' and the service name"},
      {"$SQL$ 1", 7, "'(' after $SQL$"},
      {"1 +", 4, "the text ends where a field or a value is expected"},
      {"\"abc", 1, "missing closing double quote"},
      {"UPPER($PROCESS$ x)", 17, "the command of $PROCESS$ in double quotes"},
      {"1 2", 3, "expected an operator (+ - * / %) or the end"},
      {"'Incident' = 1", 12, "expected an operator (+ - * / %) or the end"},
      {"UPPER(1", 8, "',' or ')' in the parameters of UPPER"},
      {"$NULL", 1, "missing closing $"},
      {"#", 1, "the character '#' has no meaning here"},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(testing::FailsWith(Parse(c.input), c.position, c.reason)) << c.input;
  }
}

TEST_F(AssignmentText, DeepNestingIsRefusedWithAReason) {
  // One level more than the parser accepts. Function calls, brackets, minus signs and the brackets
  // of a condition each have to reach the limit on their own.
  const int deep = kMaxTextNesting + 1;
  // The last text has no brackets at all. Operators group from the left, so each further "+ 1"
  // wraps the sum before it and deepens the record by one level; this is why chains have a limit
  // of their own, kMaxExpressionDepth.
  const std::string tooDeep[] = {
      Repeat("UPPER(", deep) + "1" + Repeat(")", deep),
      Repeat("(", deep) + "1" + Repeat(")", deep),
      Repeat("-", deep) + "$Priority$",
      "'Incident' WHERE (" + Repeat("(", deep) + "'Status' = 1" + Repeat(")", deep + 1),
      '1' + Repeat(" + 1", kMaxExpressionDepth + 1),
  };
  for (const std::string& text : tooDeep) {
    EXPECT_TRUE(testing::FailsWith(Parse(text), 0, "nested too deeply"));
  }
  // Exactly kMaxTextNesting levels must still parse, which fixes the limit from below and catches
  // an off-by-one.
  EXPECT_TRUE(Parse(Repeat("UPPER(", kMaxTextNesting) + "1" + Repeat(")", kMaxTextNesting)));
}

// Formatting cannot fail, so a record without a spelling gets a text containing "n/a". The parser
// must reject that text; if it accepted it, saving the displayed text would silently replace the
// record with a different one.
TEST_F(AssignmentText, RecordsTheTextCannotSpellAreNeverReadAsOthers) {
  ARAssignStruct screenTag;
  screenTag.assignType = arapi::AR_ASSIGN_TYPE_FIELD;
  screenTag.field.tag = arapi::AR_FIELD_CURRENT;
  ARAssignStruct unknownFunction;
  unknownFunction.assignType = arapi::AR_ASSIGN_TYPE_FUNCTION;
  unknownFunction.operation = 999;
  ARAssignStruct unknownType;
  unknownType.assignType = 77;
  // Starts from a valid sum so that both operands are present and the operation code is the only
  // thing wrong.
  ARAssignStruct unknownArithmetic = Read("1 + 2");
  unknownArithmetic.operation = 9;
  for (const ARAssignStruct& a : {screenTag, unknownFunction, unknownType, unknownArithmetic}) {
    const std::string text = Format(a);
    EXPECT_NE(text.find("n/a"), std::string::npos) << text;
    EXPECT_FALSE(Parse(text)) << text;
  }
}

}  // namespace
}  // namespace arserver
