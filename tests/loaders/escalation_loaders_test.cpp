/*
 * Runs the escalation loaders against the demo server and checks the rows, the messages and the
 * number of server calls they make. Each load replaces the rows of the one before, so a test can
 * call several loaders in a row and read Names() after each. Cells are indexed with the list's
 * column constants, while rows fetched directly with Query use those of the statement. Failing
 * loads are made by swapping the control in a copy of the target for that of an ordinary user.
 */
#include "loaders/escalation_loaders.h"

#include <gtest/gtest.h>

#include "common/ar/ar_access.h"
#include "common/operation_flags.h"
#include "loaders/escalation_lookups.h"
#include "loaders/escalation_statements.h"
#include "support/loader_fixture.h"

namespace veltrane {
namespace {

using testing::DemoLoaderTest;
namespace Column = EscalationListColumn;

using NameList = std::vector<std::string>;

// The quote in the name sends it through the quoting of typed text, and the escalation is also the
// one on two forms, so several tests rely on it.
constexpr const char* kReview = "HD:O'Brien's Review";

class EscalationLoadersTest : public DemoLoaderTest {
 protected:
  // Set in the constructor because the framework calls SetUp before the test body, where it would
  // be too late.
  EscalationLoadersTest() { objectType = ObjectType::Escalations; }
};

TEST_F(EscalationLoadersTest, AllListsEveryEscalationOnceWithItsColumns) {
  EXPECT_EQ(LoadEscalations(Target(), "All", "").end, LoadEnd::Listed);
  // The escalation on two forms appears once, and the list is in name order.
  EXPECT_EQ(Names(), (NameList{"HD:Close Resolved Tasks", "HD:Customer Inactive",
                               "HD:Escalate Overdue", "HD:Month End Archive", kReview,
                               "HD:Weekday Morning Check", "HD:Weekly Sunday Report"}));
  const auto overdue = RowNamed("HD:Escalate Overdue");
  // Ends the test on a short row before the cells are read by index.
  ASSERT_EQ(overdue.size(), 11u);
  EXPECT_EQ(overdue[Column::Enabled], "Yes");
  EXPECT_EQ(overdue[Column::PrimaryForm], "HD Incident");
  EXPECT_EQ(overdue[Column::ModifiedBy], "Demo");
  EXPECT_EQ(overdue[Column::TimeInterval], "Interval");
  EXPECT_EQ(overdue[Column::TimeCriteria], "0 Day(s), 1 Hour(s) and 0 Minute(s)");
  // Several actions are joined in one cell with a comma and a blank, If and Else actions apart.
  EXPECT_EQ(overdue[Column::IfActions], "Set Fields, Notify");
  EXPECT_EQ(overdue[Column::ElseActions], "Log to File");
  EXPECT_FALSE(overdue[Column::RunIf].empty());
  EXPECT_EQ(overdue[Column::HelpText],
            "Raises overdue incidents to critical every hour and alerts their assignee.");
  EXPECT_EQ(RowNamed("HD:Customer Inactive")[Column::Enabled], "No");
  EXPECT_EQ(RowNamed("HD:Customer Inactive")[Column::IfActions], "Service, Notify");
  EXPECT_TRUE(ui.messages.empty());
}

// Each row's text describes its own schedule only, whatever the row before it had.
TEST_F(EscalationLoadersTest, EachRowHasTheTimeCriteriaOfItsOwnSchedule) {
  // Four time schedules of different shapes are listed one after another, so text carried over
  // from the row before would show in at least one of them.
  LoadEscalations(Target(), "Escalation Type", "Time Based");
  EXPECT_EQ(Names(), (NameList{"HD:Month End Archive", kReview, "HD:Weekday Morning Check",
                               "HD:Weekly Sunday Report"}));
  const std::pair<const char*, const char*> cases[] = {
      {"HD:Month End Archive", "The last day of every month at 11:30 PM"},
      {kReview, "The 1st and 15th of every month at 01:05 PM"},
      {"HD:Weekday Morning Check",
       "Every Monday, Tuesday, Wednesday, Thursday and Friday at 08:15 AM and 01:15 PM"},
      {"HD:Weekly Sunday Report", "Every Sunday at 02:00 AM"},
  };
  // Times are shown on a 12-hour clock with two-digit hours, as in 08:15 AM and 01:15 PM, and
  // several days or times are joined with "and" before the last.
  for (const auto& [name, criteria] : cases) {
    const auto row = RowNamed(name);
    EXPECT_EQ(row[Column::TimeInterval], "Time") << name;
    EXPECT_EQ(row[Column::TimeCriteria], criteria) << name;
  }
}

TEST_F(EscalationLoadersTest, AnEscalationOnTwoFormsShowsItsFirstRow) {
  LoadEscalationsByName(Target(), "HD:O'Brien%");
  ASSERT_EQ(Names(), NameList{kReview});
  // Runs the loader's own statement with no form condition, to have the raw rows to compare with.
  const auto rows = Query(WithViewByCondition(EscalationByNameStatement("HD:O'Brien%").text, ""));
  // Proves that the statement returns two rows, without which the single name above would say
  // nothing about folding. It also guards rows[0] below.
  ASSERT_EQ(rows.size(), 2u);
  const auto row = RowNamed(kReview);
  // The qualification is formatted with the form of the same raw row. Taking the form from one row
  // and the qualification from the other could resolve field ids on the wrong form.
  EXPECT_EQ(row[Column::RunIf], FormatQualification(testing::AdministratorControl("demo"),
                                                    rows[0][EscalationColumn::FormName],
                                                    rows[0][EscalationColumn::Qualification]));
  EXPECT_EQ(row[Column::PrimaryForm], "HD Incident");
  EXPECT_EQ(row[Column::IfActions], "Run Process");
  EXPECT_EQ(GetEscalationPrimaryForm(testing::AdministratorControl("demo"), {}, kReview),
            "HD Incident");
  // An unknown name gives an empty string and not a failure.
  EXPECT_EQ(GetEscalationPrimaryForm(testing::AdministratorControl("demo"), {}, "No Such"), "");
}

TEST_F(EscalationLoadersTest, ListChoicesAndActions) {
  struct Case {
    const char* criterion;
    const char* text;
    std::vector<std::string> found;
  };
  // The criterion is spelled "Log To File", while the column shows "Log to File", so the text of a
  // cell cannot be passed back as a criterion unchanged. Disabled needs no second text.
  const Case cases[] = {
      {"Escalation Type",
       "Interval Based",
       {"HD:Close Resolved Tasks", "HD:Customer Inactive", "HD:Escalate Overdue"}},
      {"Disabled", "", {"HD:Customer Inactive"}},
      {"Action", "Log To File", {"HD:Escalate Overdue", "HD:Weekday Morning Check"}},
      {"Action", "Direct SQL", {"HD:Month End Archive"}},
      {"Action", "Push Fields", {"HD:Month End Archive"}},
      {"Action", "Run Process", {kReview, "HD:Weekly Sunday Report"}},
      {"Action", "Service", {"HD:Customer Inactive"}},
      {"Action", "Set Fields", {"HD:Close Resolved Tasks", "HD:Escalate Overdue"}},
      {"Action",
       "Notify",
       {"HD:Close Resolved Tasks", "HD:Customer Inactive", "HD:Escalate Overdue",
        "HD:Weekday Morning Check", "HD:Weekly Sunday Report"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LoadEscalations(Target(), c.criterion, c.text).end, LoadEnd::Listed) << c.text;
    EXPECT_EQ(Names(), c.found) << c.criterion << " " << c.text;
  }
  LoadEscalations(Target(), "Enabled", "");
  // Seven escalations in all, less the disabled HD:Customer Inactive.
  EXPECT_EQ(list.RowCount(), 6);
}

TEST_F(EscalationLoadersTest, ViewByRestrictsEveryStatementOnItsAlias) {
  const std::string clause = "((schemaId = " + FormId("HD Task") + "))";
  // Three loads with the same clause go through the type, action and text searches, whose
  // statements differ. Without the clause this one finds three escalations.
  LoadEscalations(Target(clause), "Escalation Type", "Interval Based");
  EXPECT_EQ(Names(), NameList{"HD:Close Resolved Tasks"});
  LoadEscalations(Target(clause), "Action", "Run Process");
  // HD:Weekly Sunday Report also runs a process but is not on this form, so it drops out.
  EXPECT_EQ(Names(), NameList{kReview});
  LoadEscalationsByText(Target(clause), "tasks", "Help Text");
  EXPECT_EQ(Names(), (NameList{"HD:Close Resolved Tasks", kReview}));
}

TEST_F(EscalationLoadersTest, TypedCriteria) {
  LoadEscalationsModifiedBy(Target(), "O'Brien");
  EXPECT_EQ(Names(), NameList{kReview});
  // The text is typed in capitals to show that the search ignores case.
  LoadEscalationsByText(Target(), "EVERY HOUR INSTEAD", "Change History");
  EXPECT_EQ(Names(), NameList{"HD:Escalate Overdue"});
  LoadEscalationsModifiedSince(Target(), 1700400600);
  EXPECT_EQ(Names(), (NameList{"HD:Weekday Morning Check", "HD:Weekly Sunday Report"}));
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_TRUE(ui.statusLists.empty());
}

TEST_F(EscalationLoadersTest, HiddenColumnsCostNothing) {
  for (int column : {Column::PrimaryForm, Column::TimeCriteria, Column::IfActions,
                     Column::ElseActions, Column::RunIf}) {
    HideColumn(column);
  }
  LoadEscalations(Target(), "All", "");
  // One statement fills the whole list: the hidden columns would otherwise need object reads and
  // formatted qualifications for the rows.
  EXPECT_EQ(counts.statements, 1);
  EXPECT_EQ(counts.objectReads, 0);
  EXPECT_EQ(counts.qualifications, 0);
  const auto row = RowNamed("HD:Escalate Overdue");
  // The interval column was not hidden and is still filled, although the time criteria beside it
  // stay blank.
  EXPECT_EQ(row[Column::TimeInterval], "Interval");
  EXPECT_EQ(row[Column::TimeCriteria], "");
  EXPECT_EQ(row[Column::IfActions], "");
}

TEST_F(EscalationLoadersTest, FailuresSaySoAndEmptyTheList) {
  FillEarlierRow();
  LoaderTarget target = Target();
  target.control = testing::UserControl("demo");
  EXPECT_EQ(LoadEscalations(target, "All", "").end, LoadEnd::Failed);
  // Rows from an earlier search must not stay, or they would pass for the result of the failed
  // one.
  EXPECT_TRUE(Names().empty());
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text.rfind("The search of Escalations failed", 0), 0u);
  // The text searches show the server's messages.
  FillEarlierRow();
  // The earlier row is put back first, since the failure above has already emptied the list.
  EXPECT_EQ(LoadEscalationsByText(target, "x", "Help Text").end, LoadEnd::Failed);
  // The records are not cleared in between, so a count of one also shows that the first failure
  // gave no status list.
  EXPECT_EQ(ui.statusLists.size(), 1u);
  EXPECT_TRUE(Names().empty());
  // Uses the working control again, so the refusal comes from the unknown type and not from the
  // login.
  EXPECT_EQ(LoadEscalations(Target(), "Escalation Type", "Yearly").end, LoadEnd::Refused);
}

TEST_F(EscalationLoadersTest, EveryLoaderClearsTheFlags) {
  // Set beforehand to stand for a stop left over from an earlier operation; the load has to take
  // it back to 0.
  SetStopFlag(1);
  LoadEscalationsByName(Target(), "HD:%");
  EXPECT_EQ(GetStopFlag(), 0);
}

}  // namespace
}  // namespace veltrane
