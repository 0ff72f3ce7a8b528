/*
 * Searches for what refers to a form, in a sequence of 16 stages, and checks the merged rows, the
 * progress window and the ways a search can end. Tests on a small imported server fix exact rows;
 * those on the demo server look for known objects. A row holds reference, object type, name, form
 * and help text in that order, and an object found more than once keeps its first reference. Stop
 * keeps what was found so far, Cancel drops it, and a refused stage is noted while the search goes
 * on.
 */
#include "references/indirectly_related.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "arapi/ar_operations.h"
#include "common/operation_flags.h"
#include "common/ui_port.h"
#include "support/demo_server_suite.h"
#include "support/scripted_ui.h"

namespace veltrane {
namespace {

using testing::AdministratorControl;
using Row = std::vector<std::string>;
using Rows = std::vector<Row>;

// Forms whose names differ in an underscore; workflow that pushes to one of them twice, pushes
// to and sets fields from it, is attached to it, and pushes to the other.
constexpr const char* kReferences = R"(begin form
  name : HD_Case
  type : 1
  begin field
    id : 8
    name : Short Description
    entry mode : 1
    begin limit
      data type : 4
    end
  end
end
begin form
  name : HDXCase
  type : 1
  begin field
    id : 8
    name : Short Description
    entry mode : 1
    begin limit
      data type : 4
    end
  end
end
begin form
  name : Lonely
  type : 1
end
begin active link
  name : Twice
  order : 1
  form : Lonely
  execute mask : 4
  begin action
    type : 7
    sample form : HD_Case
    begin push
      form : HD_Case
      field : 8
      value : "first"
    end
  end
  begin action
    type : 7
    sample form : HD_Case
    begin push
      form : HD_Case
      field : 8
      value : "second"
    end
  end
end
begin active link
  name : Push And Set
  order : 1
  form : HDXCase
  execute mask : 4
  begin action
    type : 7
    sample form : HD_Case
    begin push
      form : HD_Case
      field : 8
      value : $Short Description$
    end
  end
  begin action
    type : 2
    sample form : HD_Case
    begin set
      field : 8
      value : 'Short Description'
    end
  end
end
begin active link
  name : Case Own
  order : 1
  form : HD_Case
  execute mask : 4
  begin action
    type : 2
    begin set
      field : 8
      value : "x"
    end
  end
  help text : Attached to the case.
end
begin active link
  name : Other Form
  order : 1
  form : Lonely
  execute mask : 4
  begin action
    type : 7
    sample form : HDXCase
    begin push
      form : HDXCase
      field : 8
      value : "other"
    end
  end
end
)";

class IndirectlyRelatedTest : public testing::DemoServerSuite {
 protected:
  // Hides the base class's function of the same name, so the base has to be called explicitly, and
  // before the shared servers are used. The import runs once for the suite, which is enough
  // because the tests just read from the server.
  static void SetUpTestSuite() {
    DemoServerSuite::SetUpTestSuite();
    testing::SharedDemoServer::Servers().CreateServer("indirectly");
    arapi::ARControlStruct control = AdministratorControl("indirectly");
    arapi::ARStatusList status;
    ASSERT_EQ(arapi::ARImport(&control, kReferences, &status), arapi::AR_RETURN_OK)
        << (status.empty() ? "" : status.statusList.front().appendedText.value_or(""));
  }

  FormReferencesResult Search(const std::string& server, const std::string& form) {
    return SearchFormReferences(AdministratorControl(server), form);
  }

  // Gives a pointer into rows, or nullptr when nothing matches, so the rows must outlive the
  // result. Type and name identify the object; the reference in column 0 is left for the caller to
  // compare.
  static const Row* Find(const Rows& rows, const std::string& type, const std::string& name) {
    const auto it = std::find_if(rows.begin(), rows.end(),
                                 [&](const Row& row) { return row[1] == type && row[2] == name; });
    return it == rows.end() ? nullptr : &*it;
  }

  testing::ScriptedUi m_ui;
  ScopedUi m_installed{m_ui};
};

TEST_F(IndirectlyRelatedTest, EachObjectOnceWithItsFirstReferenceAndNoOtherFormsMatch) {
  const FormReferencesResult result = Search("indirectly", "HD_Case");
  EXPECT_EQ(result.end, AnalysisEnd::Done);
  EXPECT_TRUE(result.found.unreadable.empty());
  const Rows& rows = result.found.rows;
  // Four rows for six references: Twice pushes two times and Push And Set both pushes and sets
  // fields, yet each of them gets one row.
  ASSERT_EQ(rows.size(), 4u);
  // The row of the last stage, Field, heads the list, so the list is not in the order in which the
  // stages ran.
  EXPECT_EQ(rows.front(), (Row{"Field", "Field", "Short Description", "HD_Case", ""}));
  EXPECT_EQ(rows[1], (Row{"Directly Related Workflow", "Active Link", "Case Own", "HD_Case",
                          "Attached to the case."}));
  ASSERT_NE(Find(rows, "Active Link", "Push And Set"), nullptr);
  // The stage for active link pushes is the first one, so its reference is kept over the later Set
  // Fields one. The form shown is HDXCase, which the active link is attached to, not the form
  // searched for.
  EXPECT_EQ(*Find(rows, "Active Link", "Push And Set"),
            (Row{"Push Fields Action", "Active Link", "Push And Set", "HDXCase", ""}));
  ASSERT_NE(Find(rows, "Active Link", "Twice"), nullptr);
  EXPECT_EQ((*Find(rows, "Active Link", "Twice"))[3], "Lonely");
  // "HDXCase" matches "HD_Case" as a LIKE pattern, but the name's own "_" is no wildcard.
  EXPECT_EQ(Find(rows, "Active Link", "Other Form"), nullptr);

  ASSERT_EQ(m_ui.progresses.size(), 1u);
  const testing::ProgressRecord& progress = m_ui.progresses.front();
  EXPECT_EQ(progress.title, "Progress");
  // The bar has 17 steps and 17 texts, one more than the number of stages.
  EXPECT_EQ(progress.upper, 17);
  ASSERT_EQ(progress.texts.size(), 17u);
  EXPECT_EQ(progress.texts.front(), "Searching Active Link Push Field Actions.....");
  EXPECT_EQ(progress.texts.back(), "Searching Fields.....");
  EXPECT_TRUE(progress.destroyed);
  // Two searches in a row give the same list.
  EXPECT_EQ(Search("indirectly", "HD_Case").found.rows, rows);
}

TEST_F(IndirectlyRelatedTest, EveryStageFindsItsKindOnTheDemo) {
  // Kept in a local because Find returns pointers into these rows; searching inside the loop would
  // also repeat the whole search for each expected object.
  const Rows incident = Search("demo", "HD Incident").found.rows;
  for (const auto& [reference, type, name] :
       std::vector<std::tuple<std::string, std::string, std::string>>{
           {"Action - Open Window", "Active Link", "HD:Console Search"},
           {"Action - Set Fields", "Escalation", "HD:Close Resolved Tasks"},
           {"Join Form", "Join Form", "HD Incident Customer"},
           {"Table Field", "Table Field", "Results"},
           {"Directly Related Workflow", "Filter", "HD:Incident Push Task"},
           {"Directly Related Workflow", "Escalation", "HD:Escalate Overdue"},
           {"Directly Related Workflow", "Active Link Guide", "HD Triage Guide"},
           {"Directly Related Workflow", "Filter Guide", "HD:Escalation Filter Guide"},
           {"Menu", "Menu", "HD Incident Lookup"},
           {"Field", "Field", "Assigned To"}}) {
    const Row* row = Find(incident, type, name);
    // Ends the test on a missing object, since the next line reads through the pointer.
    ASSERT_NE(row, nullptr) << type << " " << name;
    EXPECT_EQ((*row)[0], reference) << name;
  }
  const Rows task = Search("demo", "HD Task").found.rows;
  ASSERT_NE(Find(task, "Filter", "HD:Incident Push Task"), nullptr);
  // For HD Incident the same filter was listed as directly related workflow. The reference
  // describes the object's tie to the form searched for, so it changes with the form.
  EXPECT_EQ((*Find(task, "Filter", "HD:Incident Push Task"))[0], "Push Fields Action");
  ASSERT_NE(Find(task, "Table Field", "Related Tasks"), nullptr);
  EXPECT_EQ((*Find(task, "Table Field", "Related Tasks"))[3], "HD Incident");
}

TEST_F(IndirectlyRelatedTest, StopAfterTheSecondStageRunsNoLaterStage) {
  m_ui.progressScript.stopAt = 3;  // the position of the second stage's rows
  const FormReferencesResult result = Search("demo", "HD Task");
  EXPECT_EQ(result.end, AnalysisEnd::Stopped);
  // Position 3 belongs to the end of the second stage, so the stopped stage is 2 although three
  // progress texts have been shown by then.
  EXPECT_EQ(result.stoppedStage, 2);
  // The flag is kept outside the result, so it is checked on its own.
  EXPECT_EQ(GetStopFlag(), 1);
  const Rows& rows = result.found.rows;
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows.front()[1], "Filter");
  // A full search of HD Task finds this table field, as the test above shows, so its absence here
  // means that its stage did not run.
  EXPECT_EQ(Find(rows, "Table Field", "Related Tasks"), nullptr);
  EXPECT_EQ(Find(rows, "Field", "Task Notes"), nullptr);
  EXPECT_EQ(m_ui.progresses.front().texts.size(), 3u);
  EXPECT_EQ(StoppedSearchText(result),
            "The search was stopped at stage 2 of 16; the later stages did not run.");
}

// Unlike Stop, Cancel leaves neither rows nor a note about the stage, although the search had
// already begun.
TEST_F(IndirectlyRelatedTest, CancelKeepsNothing) {
  m_ui.progressScript.cancelAt = 2;
  const FormReferencesResult result = Search("demo", "HD Task");
  EXPECT_EQ(result.end, AnalysisEnd::Cancelled);
  EXPECT_TRUE(result.found.rows.empty());
  EXPECT_EQ(GetCancelFlag(), 1);
  EXPECT_TRUE(StoppedSearchText(result).empty());
}

TEST_F(IndirectlyRelatedTest, RefusedStagesAreShownAndNamed) {
  const FormReferencesResult result =
      SearchFormReferences(testing::UserControl("demo"), "HD Incident");
  // A refusal does not end the search. The 16 stages are still tried, each leaves a status list
  // and an entry in unreadable, and the end is Done, so callers have to look at unreadable to know
  // that the empty list is no answer.
  EXPECT_EQ(result.end, AnalysisEnd::Done);
  EXPECT_TRUE(result.found.rows.empty());
  EXPECT_EQ(result.found.unreadable.size(), 16u);
  EXPECT_EQ(m_ui.statusLists.size(), 16u);
  // The note names what could not be read, not the progress text of its stage.
  EXPECT_EQ(result.found.unreadable[8], "the table fields");
  const std::string note = UnreadableText(result.found.unreadable);
  EXPECT_EQ(note.rfind("Could not be read from the server: the active links' Push Fields actions, "
                       "the filters' Push Fields actions, ",
                       0),
            0u)
      << note;
  // The progress texts end in a row of dots, so two dots in the note would mean that one of them
  // had slipped in.
  EXPECT_EQ(note.find(".."), std::string::npos) << note;
}

TEST(IndirectlyRelatedStages, SixteenStagesWithTheFormQuotedAndEscaped) {
  // The name holds three characters that need care: the quote, which is doubled in both kinds of
  // condition, and "_" and "%", which get a backslash where the name is part of a LIKE pattern.
  const std::vector<ReferenceStage> stages = IndirectlyRelatedStages("O'Brien_100%");
  ASSERT_EQ(stages.size(), 16u);
  EXPECT_NE(stages[0].statement.find("LIKE '%(O''Brien\\_100\\%.%' ESCAPE '\\'"), std::string::npos)
      << stages[0].statement;
  EXPECT_NE(stages[2].statement.find("c.escalationId = d.filterId"), std::string::npos);
  EXPECT_EQ(stages[2].referenceType, "Action - Push Fields");
  EXPECT_EQ(stages[0].referenceType, "Push Fields Action");
  // An equality test takes "_" and "%" literally, so here they stay as they are; a backslash would
  // make it look for a different name.
  EXPECT_NE(stages[7].statement.find("(b.memberA = 'O''Brien_100%' OR b.memberB = "
                                     "'O''Brien_100%')"),
            std::string::npos);
  EXPECT_EQ(stages[8].objectType, "Table Field");
  EXPECT_EQ(stages[8].formColumn, 2);
  EXPECT_EQ(stages[14].referenceType, "Menu");
  EXPECT_EQ(stages[15].objectType, "Field");
  for (std::size_t i = 9; i < 16; ++i) EXPECT_EQ(stages[i].formColumn, -1);
}

}  // namespace
}  // namespace veltrane
