/*
 * Runs the whole field reference search and compares its hits, its notes on what was not read and
 * its count of server calls. The first fixture searches a small server for fields of FR Ticket,
 * where complete hit lists can be written out; the second searches the demo server, where most
 * tests look for particular hits among others. Ticks choose the stages, a scripted UI records
 * progress windows and status lists and can cancel, and ReferencesFoundText turns the result into
 * a sentence. A search cut short or refused must say "At least", so that a partial count is not
 * taken for the final one.
 */
#include "references/field_ref_search.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "support/demo_server_suite.h"
#include "support/field_ref_fixture.h"
#include "support/scripted_ui.h"

namespace veltrane {

// Hits as a failing expectation shows them.
void PrintTo(const CRefActiveLinks& hit, std::ostream* out) {
  *out << "{" << hit.objectName << ", " << hit.result << "}";
}
void PrintTo(const CRefFilters& hit, std::ostream* out) {
  *out << "{" << hit.objectName << ", " << hit.result << ", " << hit.objectType << "}";
}

namespace {

using testing::FieldRefFixtureTest;
using AL = CRefActiveLinks;
using FL = CRefFilters;

FieldRefChecks Ticked(std::initializer_list<int> rows) {
  // The braces set the whole array to false, so rows that are not named stay unticked.
  FieldRefChecks checks{};
  for (const int row : rows) checks[static_cast<std::size_t>(row)] = true;
  return checks;
}

FieldRefChecks All() {
  // Declared without a value, so nothing may read it before fill has set its elements.
  FieldRefChecks checks;
  checks.fill(true);
  return checks;
}

// Searches for fields of FR Ticket. The UI is installed just for the length of a Search call, but
// its records and the counts are members and stay readable afterwards.
class FieldRefSearchTest : public FieldRefFixtureTest {
 protected:
  FieldRefHits Search(const char* field, const FieldRefChecks& checks,
                      const arapi::ARControlStruct& control =
                          testing::AdministratorControl(testing::kFieldRefServer)) {
    ScopedUi scoped(m_ui);
    // A test may search several times; the reset keeps the counts of an earlier search out of the
    // next one's expectations.
    m_counts = {};
    return SearchFieldReferences(control, FieldRefSubject("FR Ticket", "Owner", field), checks,
                                 &m_counts);
  }

  testing::ScriptedUi m_ui;
  FieldRefSearchCounts m_counts;
};

// Pins the complete result for field 12. Comparing whole vectors checks the order too: the
// workflow of the field's own form comes first, then the foreign stage, and in the filter list the
// menus come last.
TEST_F(FieldRefSearchTest, EveryRowFindsEveryPlaceInTheOrderOfTheStages) {
  const FieldRefHits hits = Search("12", All());
  // Action 2 of FR Moves gives two identical entries, because a hit names the action and the place
  // but not the item that matched. Owner is the target of one assignment there and the source of
  // the other.
  const std::vector<AL> activeLinks = {
      {"FR Moves", "If Action 1: Set Fields (Qualification)"},
      {"FR Moves", "If Action 2: Set Fields (Assignment)"},
      {"FR Moves", "If Action 2: Set Fields (Assignment)"},
      {"FR Moves", "If Action 3: Set Fields (Assignment)"},
      {"FR Moves", "If Action 4: Push Fields (Qualification)"},
      {"FR Moves", "If Action 6: Push Fields (Qualification)"},
      {"FR Runtime Window", "If Action 1: Open Window (Runtime Server Value)"},
      {"FR Runtime Window", "If Action 1: Open Window (Runtime Form Value)"},
      {"FR Runtime Window", "If Action 1: Open Window (Runtime Form View Value)"},
      {"FR Simple", "Trigger: Control Field"},
      {"FR Simple", "Trigger: Focus Field"},
      {"FR Simple", "Runif"},
      {"FR Simple", "If Action 1: Run Process"},
      {"FR Simple", "If Action 2: Message"},
      {"FR Simple", "If Action 3: Go To (Field with Execution Order)"},
      {"FR Simple", "If Action 5: Direct SQL Command"},
      {"FR Simple", "If Action 6: DDE Command"},
      {"FR Simple", "If Action 6: DDE Topic"},
      {"FR Simple", "If Action 7: Run Macro Paramater first"},
      {"FR Simple", "If Action 7: Run Macro Paramater third"},
      {"FR Simple", "If Action 8: Change Field"},
      {"FR Windows", "If Action 1: Open Window (Target Location)"},
      {"FR Windows", "If Action 1: Open Window (No Match Message)"},
      {"FR Windows", "If Action 1: Open Window (Report Type)"},
      {"FR Windows", "If Action 1: Open Window (Report Destination)"},
      {"FR Windows", "If Action 1: Open Window (On Dialog Open Action)"},
      {"FR Windows", "If Action 1: Open Window (Qualification)"},
      // The foreign stage: the workflow of FR Person.
      {"FR Person Moves", "If Action 1: Set Fields (Qualification) - Foreign Workflow"},
      {"FR Person Windows", "If Action 1: Open Window (On Dialog Open Action) - Foreign Workflow"},
      {"FR Person Windows", "If Action 1: Open Window (Qualification) - Foreign Workflow"},
  };
  EXPECT_EQ(hits.activeLinks, activeLinks);
  const std::string f = "Filter";
  // Filters, escalations and menus share this list and are told apart by the third value. Else
  // actions have their own numbering, so Else Action 1 of FR Escalation follows its If Action 2.
  const std::vector<FL> filters = {
      {"FR Filter Notify", "Runif", f},
      {"FR Filter Notify", "If Action 1: Notify (Reference Field)", f},
      {"FR Filter Notify", "If Action 1: Notify (User)", f},
      {"FR Filter Notify", "If Action 1: Notify (Text)", f},
      {"FR Filter Notify", "If Action 1: Notify (Fields)", f},
      {"FR Filter Notify", "If Action 2: Notify (Mailbox Name)", f},
      {"FR Filter Notify", "If Action 2: Notify (from)", f},
      {"FR Filter Notify", "If Action 2: Notify (Reply To)", f},
      {"FR Filter Notify", "If Action 2: Notify (cc)", f},
      {"FR Filter Notify", "If Action 2: Notify (bcc)", f},
      {"FR Filter Notify", "If Action 2: Notify (Organization)", f},
      {"FR Filter Notify", "If Action 2: Notify (Header Template)", f},
      {"FR Filter Notify", "If Action 2: Notify (Content Template)", f},
      {"FR Filter Notify", "If Action 2: Notify (Footer Template)", f},
      {"FR Filter Notify", "If Action 3: Message", f},
      {"FR Filter Notify", "If Action 4: Go To (Field with Execution Order)", f},
      {"FR Filter Notify", "If Action 5: Run Process", f},
      {"FR Filter Notify", "If Action 6: Direct SQL Command", f},
      {"FR Filter Notify", "If Action 7: Set Fields (Assignment)", f},
      {"FR Filter Notify", "If Action 8: Push Fields (Qualification)", f},
      {"FR Escalation", "Runif", "Escalation"},
      {"FR Escalation", "If Action 2: Run Process", "Escalation"},
      {"FR Escalation", "Else Action 1: Direct SQL Command", "Escalation"},
      {"FR Person Filter", "If Action 1: Set Fields (Qualification) - Foreign Workflow", f},
      {"FR Owners", "Qualification", "Menu"},
      {"FR Owners", "Label Field", "Menu"},
      {"FR Owners", "Value Field", "Menu"},
      {"FR SQL Menu", "SQL Command", "Menu"},
  };
  EXPECT_EQ(hits.filters, filters);
  EXPECT_TRUE(hits.unread.empty());
  // 30 active link hits and 28 in the filter list make 58. Nothing is unread and nothing ended
  // early, so the text has no "At least".
  EXPECT_EQ(ReferencesFoundText(hits), "58 reference(s) found.");
  // One list and one get-several call per form and kind, one statement, and the menus.
  EXPECT_EQ(m_counts.statements, 1);
  // The sums are 8 list calls and 6 get-several calls. Reading the objects one at a time would
  // leave the hits right, so these counts are what guards the number of round trips.
  EXPECT_EQ(m_counts.listCalls, 3 + 3 + 2);
  EXPECT_EQ(m_counts.getSeveralCalls, 3 + 2 + 1);
  // The four stages that show progress share one window whose bar only moves forward, to its
  // end, each stage under its own text, so that a note on a stage ended early says which one it
  // was; Stop and Cancel were not pressed.
  ASSERT_EQ(m_ui.progresses.size(), 1u);
  const testing::ProgressRecord& progress = m_ui.progresses.front();
  EXPECT_EQ(progress.texts,
            (std::vector<std::string>{"Searching Related Workflow", "Searching Foreign Active Links",
                                      "Searching Foreign Filters", "Searching Foreign Escalations"}));
  ASSERT_FALSE(progress.positions.empty());
  // is_sorted accepts equal neighbours, so the bar may stand still between two updates but may not
  // go back.
  EXPECT_TRUE(std::is_sorted(progress.positions.begin(), progress.positions.end()));
  EXPECT_EQ(progress.positions.front(), progress.lower);
  EXPECT_EQ(progress.positions.back(), progress.upper);
  EXPECT_TRUE(progress.destroyed);
}

TEST_F(FieldRefSearchTest, OnlyTheTickedRowsAreReadAndScanned) {
  FieldRefHits hits = Search("12", Ticked({}));
  EXPECT_EQ(hits.Count(), 0u);
  EXPECT_EQ(ReferencesFoundText(hits), "0 reference(s) found.");
  // Without a tick the server is not asked at all; one sum covers the three counts.
  EXPECT_EQ(m_counts.listCalls + m_counts.getSeveralCalls + m_counts.statements, 0);

  // Row 0: the field's form's active links, for their trigger fields and Run If only.
  hits = Search("12", Ticked({checklist::kActiveLinkRunIf}));
  // The full search finds twelve places in FR Simple. Three of them belong to row 0, and the hits
  // in its actions must be missing here.
  EXPECT_EQ(hits.activeLinks, (std::vector<AL>{{"FR Simple", "Trigger: Control Field"},
                                               {"FR Simple", "Trigger: Focus Field"},
                                               {"FR Simple", "Runif"}}));
  EXPECT_TRUE(hits.filters.empty());
  EXPECT_EQ(m_counts.listCalls, 1);
  EXPECT_EQ(m_counts.getSeveralCalls, 1);
  EXPECT_EQ(m_counts.statements, 0);

  // Row 22: the other forms' statement, the field's form's and the other forms' escalations.
  hits = Search("12", Ticked({checklist::kEscalationPushFields}));
  // Field 12 is in no escalation's Push Fields, so the hits cannot show that the stage ran; the
  // counts below do.
  EXPECT_EQ(hits.Count(), 0u);
  EXPECT_EQ(m_counts.statements, 1);
  EXPECT_EQ(m_counts.listCalls, 2);

  // Row 19: the escalations' Run If only.
  hits = Search("12", Ticked({checklist::kEscalationRunIf}));
  // The full search finds three places in FR Escalation; the two in its actions must be missing
  // here.
  EXPECT_EQ(hits.filters, (std::vector<FL>{{"FR Escalation", "Runif", "Escalation"}}));
}

TEST_F(FieldRefSearchTest, AFieldUsedNowhereHasNoReferences) {
  const FieldRefHits hits = Search("536870999", All());
  EXPECT_EQ(hits.Count(), 0u);
  // The empty unread list is what makes the 0 an answer and not the result of a failed read.
  EXPECT_TRUE(hits.unread.empty());
  EXPECT_EQ(ReferencesFoundText(hits), "0 reference(s) found.");
}

TEST_F(FieldRefSearchTest, CancelEndsOnlyTheActiveLinkStageAndTheOthersStillRun) {
  // Cancel is scripted at position 0, so it comes early in the first progress window.
  m_ui.progressScript.cancelAt = 0;
  const FieldRefHits hits = Search("12", All());
  // An uncancelled search finds 30 active link hits. How many are found before Cancel takes effect
  // is not fixed, so just the upper bound is tested, while the 28 hits of the filter list must be
  // complete.
  EXPECT_LT(hits.activeLinks.size(), 30u);
  EXPECT_EQ(hits.filters.size(), 28u);
  // The one other form was read whole before Cancel could end its stages.
  EXPECT_EQ(hits.endedEarly, std::vector<std::string>{"Searching Related Workflow"});
  // rfind with start 0 can match at index 0 alone, which makes it a starts-with test; the tests
  // below use it the same way.
  EXPECT_EQ(ReferencesFoundText(hits).rfind("At least ", 0), 0u);
  // Cancel closed the window; the next stages came with a new one, its bar going on from
  // where the first one's was.
  ASSERT_EQ(m_ui.progresses.size(), 2u);
  const testing::ProgressRecord& first = m_ui.progresses.front();
  const testing::ProgressRecord& second = m_ui.progresses.back();
  EXPECT_TRUE(first.cancelled);
  ASSERT_FALSE(second.positions.empty());
  // The new window may start at the position where the old one ended or after it, but not before
  // it, so the user does not see the progress begin again.
  EXPECT_GE(second.positions.front(), first.positions.back());
  EXPECT_EQ(second.positions.back(), second.upper);
}

// A failed read gives no hits, just as a field without references does. The unread list keeps the
// two apart, and the text must show it twice: by "At least" and by naming what was not read.
TEST_F(FieldRefSearchTest, AServerThatCannotBeReadIsNeverTakenForNoReferences) {
  const FieldRefHits hits = Search("12", All(), testing::AdministratorControl("no-such-server"));
  EXPECT_EQ(hits.Count(), 0u);
  ASSERT_FALSE(hits.unread.empty());
  // Just the start of the note is compared; the reason after the colon is left open.
  EXPECT_EQ(hits.unread.front().rfind("the active links of FR Ticket: ", 0), 0u);
  const std::string text = ReferencesFoundText(hits);
  EXPECT_EQ(text.rfind("At least 0 reference(s) found.", 0), 0u) << text;
  EXPECT_NE(text.find("the filters of FR Ticket"), std::string::npos) << text;
  // The other forms' statement shows the server's messages.
  EXPECT_EQ(m_ui.statusLists.size(), 1u);
}

// Finding the other forms takes an SQL statement, which this user is refused, while the active
// links of FR Ticket can still be read. The result is therefore partial: four hits, from actions
// 1, 2 (twice) and 3 of FR Moves, and one note.
TEST_F(FieldRefSearchTest, AUserWhoMayNotRunSqlIsToldTheOtherFormsWereNotSearched) {
  const FieldRefHits hits = Search("12", Ticked({checklist::kActiveLinkSetFields}),
                                   testing::UserControl(testing::kFieldRefServer));
  EXPECT_EQ(hits.activeLinks.size(), 4u);  // FR Moves, the field's form's own
  ASSERT_EQ(hits.unread.size(), 1u);
  EXPECT_EQ(hits.unread.front().rfind("the other forms' workflow: ", 0), 0u);
  EXPECT_EQ(ReferencesFoundText(hits).rfind("At least 4 reference(s) found.", 0), 0u);
}

// The demo server's workflow, searched with every row ticked.
class FieldRefDemoSearchTest : public testing::DemoServerSuite {
 protected:
  // The field is given by its id with an empty name, and no counts are asked for.
  FieldRefHits Search(const char* form, const char* field) {
    ScopedUi scoped(m_ui);
    return SearchFieldReferences(testing::AdministratorControl("demo"),
                                 FieldRefSubject(form, "", field), All());
  }

  testing::ScriptedUi m_ui;
};

TEST_F(FieldRefDemoSearchTest, RunIfAndAnOpenWindowOfAnotherForm) {
  const FieldRefHits hits = Search("HD Incident", "7");  // Status
  // Contains leaves room for further hits, so more demo workflow that uses Status would not break
  // the test.
  EXPECT_THAT(hits.activeLinks, ::testing::Contains(AL{"HD:Incident Closed Read Only", "Runif"}));
  EXPECT_THAT(
      hits.activeLinks,
      ::testing::Contains(
          AL{"HD:Console Search", "If Action 1: Open Window (Qualification) - Foreign Workflow"}));
  EXPECT_TRUE(hits.unread.empty());
}

TEST_F(FieldRefDemoSearchTest, PushFieldsOfAnotherFormsActiveLinksAndFilters) {
  const FieldRefHits hits = Search("HD Task", "536870940");  // Incident ID
  const AL qualification{"HD:Incident Escalate",
                         "If Action 1: Push Fields (Qualification) - Foreign Workflow"};
  EXPECT_THAT(hits.activeLinks, ::testing::Contains(qualification));
  // The filter is expected twice because the field is used in both halves of its push: in the
  // qualification that finds the entry and in an assignment.
  EXPECT_THAT(hits.filters,
              ::testing::IsSupersetOf(
                  {FL{"HD:Incident Push Task",
                      "If Action 1: Push Fields (Qualification) - Foreign Workflow", "Filter"},
                   FL{"HD:Incident Push Task",
                      "If Action 1: Push Fields (Assignment) - Foreign Workflow", "Filter"}}));
}

TEST_F(FieldRefDemoSearchTest, SetFieldsOfAnotherFormReadingTheFieldsForm) {
  // Attached to HD Incident and HD Task, the active link is read with the workflow of each.
  const FieldRefHits hits = Search("HD Customer", "536870950");  // Company
  const AL read{"HD:Incident Both Forms",
                "If Action 1: Set Fields (Assignment) - Foreign Workflow"};
  // A hit reached through two forms is not merged into one. Contains would accept one entry or
  // three, so the exact number is counted.
  EXPECT_EQ(std::count(hits.activeLinks.begin(), hits.activeLinks.end(), read), 2);
}

// HD:Incident Push Task is also expected in the test for HD Task. Here the form searched for is
// the filter's own, so its places carry no "Foreign Workflow" ending.
TEST_F(FieldRefDemoSearchTest, TheFieldsOfTheFormsOwnWorkflow) {
  const FieldRefHits hits = Search("HD Incident", "1");  // Request ID
  EXPECT_THAT(hits.activeLinks,
              ::testing::IsSupersetOf(
                  {AL{"HD:Incident Escalate", "If Action 1: Push Fields (Qualification)"},
                   AL{"HD:Incident Push Work Log", "If Action 1: Push Fields (Qualification)"}}));
  EXPECT_THAT(
      hits.filters,
      ::testing::IsSupersetOf(
          {FL{"HD:Incident Push Task", "If Action 1: Push Fields (Qualification)", "Filter"},
           FL{"HD:Incident Push Task", "If Action 1: Push Fields (Assignment)", "Filter"}}));
}

// The demo's definition text names the fields of its Direct SQL and Run Process actions; the
// server keeps them as ids, which is what the search looks for.
TEST_F(FieldRefDemoSearchTest, DirectSqlAndRunProcessActionsNameTheirFields) {
  const FieldRefHits hits = Search("HD Incident", "1");  // Request ID
  EXPECT_THAT(hits.activeLinks,
              ::testing::Contains(AL{"HD:Incident Direct SQL", "If Action 1: Direct SQL Command"}));
  EXPECT_THAT(hits.filters,
              ::testing::IsSupersetOf(
                  {FL{"HD:Incident Direct SQL", "If Action 1: Direct SQL Command", "Filter"},
                   FL{"HD:Incident Distribute", "If Action 1: Run Process", "Filter"},
                   FL{"HD:Incident Get Entry Log", "If Action 2: Run Process", "Filter"}}));
  EXPECT_THAT(Search("HD Incident", "536870914").activeLinks,  // Category
              ::testing::Contains(AL{"HD:Incident Refresh Category", "If Action 1: Run Process"}));
}

TEST_F(FieldRefDemoSearchTest, AFieldUsedNowhereHasNoReferencesAndSaysSo) {
  // The focus field of "HD:Incident Old Focus Field" was deleted from the form; it is still
  // named there.
  EXPECT_EQ(Search("HD Incident", "536870999").activeLinks,
            (std::vector<AL>{{"HD:Incident Old Focus Field", "Trigger: Focus Field"}}));
  // Unlike 536870999 above, this id is named by no workflow on the demo server, so the whole
  // search ends without a hit.
  const FieldRefHits hits = Search("HD Incident", "536870997");
  EXPECT_EQ(hits.Count(), 0u);
  EXPECT_EQ(ReferencesFoundText(hits), "0 reference(s) found.");
}

}  // namespace
}  // namespace veltrane
