/*
 * Builds assignment records of each kind and compares the text that AssignmentText writes for
 * them. Most cases sit in one table of record and expected text; a separate test covers nesting
 * beyond the depth limit. Nested assignments are written from the inside out, so a part without
 * text leaves a gap in the text around it.
 */
#include "references/assignment_text.h"

#include <gtest/gtest.h>

#include "references/qualifier_text.h"
#include "support/qualifier_records.h"

namespace veltrane {
namespace {

using namespace veltrane::testing;
using arapi::ARValueStruct;

// Takes the struct by value and moves it in, so a case can pass a braced list of its parts.
arapi::ARAssignStruct Dde(arapi::ARDDEStruct dde) {
  arapi::ARAssignStruct assignment;
  assignment.assignType = arapi::AR_ASSIGN_TYPE_DDE;
  assignment.dde = std::move(dde);
  return assignment;
}

TEST(AssignmentTextTest, WritesEveryAssignmentType) {
  struct Case {
    const char* what;
    arapi::ARAssignStruct assignment;
    std::string text;
  };
  // These two records are filled in by hand; type 42 stands for a type the writer does not know
  // and must give empty text.
  arapi::ARAssignStruct filterApi;
  filterApi.assignType = arapi::AR_ASSIGN_TYPE_FILTER_API;
  filterApi.filterApi.valueIndex = 2;
  arapi::ARAssignStruct unknown;
  unknown.assignType = 42;
  // Operator codes 1 to 5 write +, -, *, / and %. The outer 3 over an inner 1 gives (($7$ + $8$) *
  // $9$). A literal writes nothing, so field 3 modulo the literal 2 becomes "($3$ % )" with the
  // operand missing. Code 8 is no known operator and drops the whole expression, operands
  // included.
  const Case cases[] = {
      {"null", AssignValueOf(ARValueStruct::Null()), "$NULL$"},
      {"keyword", AssignValueOf(ARValueStruct::Number(arapi::AR_DATA_TYPE_KEYWORD, 9)),
       "$KEYWORD$"},
      {"a literal leaves no text", AssignValueOf(ARValueStruct::Char("$12$")), ""},
      {"a field, whatever its form", AssignFieldOf(12, "Other Form", {}, "srv"), "$12$"},
      {"process", AssignProcessOf("Application-Get-Next $8$"),
       "$PROCESS$Application-Get-Next $8$\n"},
      {"process without a command", AssignProcessOf(""), ""},
      {"arithmetic",
       AssignArith(3, AssignArith(1, AssignFieldOf(7), AssignFieldOf(8)), AssignFieldOf(9)),
       "(($7$ + $8$) * $9$)"},
      {"the other operators",
       AssignArith(2, AssignArith(4, AssignFieldOf(1), AssignFieldOf(2)),
                   AssignArith(5, AssignFieldOf(3), AssignValueOf(ARValueStruct::Integer(2)))),
       "(($1$ / $2$) - ($3$ % ))"},
      {"negation", AssignNegated(AssignFieldOf(7)), " -$7$"},
      {"an unknown operator", AssignArith(8, AssignFieldOf(7), AssignFieldOf(8)), ""},
      {"function", AssignFunctionOf({AssignFieldOf(7), AssignValueOf({}), AssignFieldOf(8)}),
       "Function($7$ ,$NULL$ ,$8$)"},
      {"function without parameters", AssignFunctionOf({}), "Function()"},
      {"dde, every part", Dde({"svc", "top", "itm", 0, "/bin/p", "cmd"}),
       "Command: cmd<br/>\nItem: itm<br/>\nPath to Program: /bin/p<br/>\nServer Name: svc<br/>\n"
       "Topic: top<br/>\n"},
      {"dde, the service only", Dde({"svc", "", "", 0, "", ""}), "Server Name: svc<br/>\n"},
      // A column number is no field id: column 3 must not read as field 3.
      {"sql", AssignSQLOf("SELECT 1", 3), "SQL column 3"},
      {"filter api", filterApi, "Filter API value 2"},
      {"unknown type", unknown, ""},
  };
  for (const Case& c : cases) {
    // Names the case in a failure message, since all cases share the one check below.
    SCOPED_TRACE(c.what);
    EXPECT_EQ(AssignmentText(c.assignment), c.text);
  }
}

TEST(AssignmentTextTest, AnAssignmentDeeperThanTheServerAcceptsIsCutShort) {
  arapi::ARAssignStruct deep = AssignFieldOf(5);
  // Each round wraps the previous record in one more function call, ending ten levels past the
  // limit.
  for (int i = 0; i < kMaxRecordDepth + 10; ++i) {
    std::vector<arapi::ARAssignStruct> parameter;
    // Moved in with push_back because a braced list would copy the whole nested record in each
    // round.
    parameter.push_back(std::move(deep));
    deep = AssignFunctionOf(std::move(parameter));
  }
  const std::string text = AssignmentText(deep);
  EXPECT_NE(text.find(kTooDeeplyNested), std::string::npos);
  // The innermost field lies below the cut, so its text must not appear; the marker stands in its
  // place.
  EXPECT_EQ(text.find("$5$"), std::string::npos);
}

}  // namespace
}  // namespace veltrane
