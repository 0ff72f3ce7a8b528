/*
 * Checks how the source of a Set Fields action is worked out: the current screen, another form or
 * an SQL command. Action packs a list of assignments into an action, and CheckFieldAssignments
 * goes through them and fills the SetFieldsSource given by the caller. Nested assignments in
 * arithmetic and functions count like those at the top. An action without assignments leaves the
 * caller's source untouched.
 */
#include "references/set_fields_sources.h"

#include <gtest/gtest.h>

#include "support/qualifier_records.h"

namespace veltrane {
namespace {

using namespace veltrane::testing;
using arapi::ARValueStruct;

// Gives the assignments consecutive target fields from 536870913 on; the targets play no part in
// the expected sources.
arapi::ARSetFieldsActionStruct Action(std::vector<arapi::ARAssignStruct> assignments) {
  arapi::ARSetFieldsActionStruct action;
  std::uint32_t target = 536870913;
  for (auto& assignment : assignments)
    action.fieldList.push_back({target++, std::move(assignment)});
  // No expected source contains this text, so taking the form's name from here would make the
  // cases fail.
  action.sampleSchema = "not read";
  return action;
}

TEST(SetFieldsSourcesTest, TellsWhereAnActionReadsItsValues) {
  const arapi::ARQualifierStruct qual = Compare(1, FormField(1), ScreenField(12));  // '1' = $12$
  struct Case {
    const char* what;
    arapi::ARSetFieldsActionStruct action;
    // In order: the form read, or _SQL_; the text shown for it; the server; and the qualification
    // or SQL command, which ends with a line break unless it is empty.
    SetFieldsSource source;
  };
  // Assignments are taken in order, and a later field, SQL or process item replaces the whole
  // source, while a plain value leaves it. So SELECT 1 followed by the value 1 stays SQL, but
  // followed by a process it becomes the current screen with server @. With values alone the
  // result is the current screen too.
  const Case cases[] = {
      {"the current screen",
       Action({AssignFieldOf(7, "*", {}, "@")}),
       {"HD Incident", "CURRENT SCREEN", "@", ""}},
      {"another form, with its qualification",
       Action({AssignFieldOf(7, "HD People", qual, "srv")}),
       {"HD People", "HD People", "srv", "'1' = $12$\n"}},
      {"the last field item decides",
       Action({AssignFieldOf(7, "HD People", qual), AssignValueOf(ARValueStruct::Integer(1)),
               AssignFieldOf(8, "HD Task")}),
       {"HD Task", "HD Task", "", ""}},
      {"values only",
       Action({AssignValueOf(ARValueStruct::Integer(1)), AssignValueOf({})}),
       {"HD Incident", "CURRENT SCREEN", "@", ""}},
      {"sql only",
       Action({AssignSQLOf("SELECT name FROM t WHERE id = $1$", 1)}),
       {"_SQL_", "SQL", "@", "SELECT name FROM t WHERE id = $1$\n"}},
      {"sql without a command", Action({AssignSQLOf("", 1)}), {"_SQL_", "SQL", "@", ""}},
      {"a value does not overwrite a source found before",
       Action({AssignSQLOf("SELECT 1", 1), AssignValueOf(ARValueStruct::Integer(1))}),
       {"_SQL_", "SQL", "@", "SELECT 1\n"}},
      {"a process after sql",
       Action({AssignSQLOf("SELECT 1", 1), AssignProcessOf("cmd")}),
       {"HD Incident", "CURRENT SCREEN", "@", ""}},
      {"a nested field decides",
       Action({AssignArith(1, AssignValueOf(ARValueStruct::Integer(1)),
                           AssignFieldOf(7, "HD People", qual, "srv"))}),
       {"HD People", "HD People", "srv", "'1' = $12$\n"}},
      {"a function's last parameter decides",
       Action({AssignFunctionOf({AssignFieldOf(7, "HD People"), AssignSQLOf("SELECT 2", 1)})}),
       {"_SQL_", "SQL", "@", "SELECT 2\n"}},
      {"a negated field",
       Action({AssignNegated(AssignFieldOf(7, "HD Task"))}),
       {"HD Task", "HD Task", "", ""}},
      // "@" is the current form wherever it stands, as the server reads it.
      {"@ at the top",
       Action({AssignFieldOf(7, "@", {}, "srv")}),
       {"HD Incident", "CURRENT SCREEN", "srv", ""}},
      {"@ nested",
       Action({AssignNegated(AssignFieldOf(7, "@", {}, "srv"))}),
       {"HD Incident", "CURRENT SCREEN", "srv", ""}},
      {"an empty form name",
       Action({AssignFieldOf(7, "")}),
       {"HD Incident", "CURRENT SCREEN", "", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new source for each case, because the function can leave what it is given unchanged.
    SetFieldsSource source;
    CheckFieldAssignments(c.action, "HD Incident", source);
    EXPECT_EQ(source, c.source);
  }
}

TEST(SetFieldsSourcesTest, AnEmptyActionLeavesTheSourceAsItWas) {
  SetFieldsSource source{"a", "b", "c", "d"};
  CheckFieldAssignments({}, "HD Incident", source);
  EXPECT_EQ(source, (SetFieldsSource{"a", "b", "c", "d"}));
}

}  // namespace
}  // namespace veltrane
