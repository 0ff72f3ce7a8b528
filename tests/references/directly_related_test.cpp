/*
 * Loads the workflow and fields attached to a form and checks the rows, their order and what
 * happens when the server refuses. Seven statements are run, one per object kind, and their rows
 * are gathered into one list of kind, name and help text. The tests use the shared demo server, a
 * small server imported from the text below and an empty one, while a scripted UI records the
 * status lists shown. The last test examines the statements alone, without a server.
 */
#include "references/directly_related.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "arapi/ar_operations.h"
#include "common/ui_port.h"
#include "support/demo_server_suite.h"
#include "support/scripted_ui.h"

namespace veltrane {
namespace {

using testing::AdministratorControl;
using Row = std::vector<std::string>;
using Rows = std::vector<Row>;

// A form with a quote in its name, two fields and one active link.
constexpr const char* kQuotedForm = R"(begin form
  name : O'Hara Form
  type : 1
  begin field
    id : 536870913
    name : F1
    entry mode : 1
    begin limit
      data type : 4
    end
  end
  begin field
    id : 536870914
    name : F2
    entry mode : 1
    help text : The second field.
    begin limit
      data type : 4
    end
  end
end
begin active link
  name : A
  order : 1
  form : O'Hara Form
  execute mask : 4
  begin action
    type : 2
    begin set
      field : 536870913
      value : "x"
    end
  end
  help text : The only active link.
end
)";

class DirectlyRelatedTest : public testing::DemoServerSuite {
 protected:
  // This hides the base class function of the same name, so it must call it first for the shared
  // servers to exist. The import needs the new server in turn; if it fails, the first message's
  // appended text is printed.
  static void SetUpTestSuite() {
    DemoServerSuite::SetUpTestSuite();
    testing::SharedDemoServer::Servers().CreateServer("directly");
    arapi::ARControlStruct control = AdministratorControl("directly");
    arapi::ARStatusList status;
    ASSERT_EQ(arapi::ARImport(&control, kQuotedForm, &status), arapi::AR_RETURN_OK)
        << (status.empty() ? "" : status.statusList.front().appendedText.value_or(""));
  }

  // For loads that should succeed: it also fails the test if a statement was refused or a status
  // list was shown. An empty result from here therefore means that nothing was found, not that
  // reading failed.
  AnalysisRows Load(const std::string& server, const std::string& form) {
    AnalysisRows found = LoadDirectlyRelated(AdministratorControl(server), form);
    EXPECT_TRUE(found.unreadable.empty());
    EXPECT_TRUE(m_ui.statusLists.empty());
    return found;
  }

  // Reads the first two cells, the kind and the name, so that an equal name of another kind does
  // not match.
  static bool Has(const Rows& rows, const std::string& kind, const std::string& name) {
    return std::any_of(rows.begin(), rows.end(),
                       [&](const Row& row) { return row[0] == kind && row[1] == name; });
  }

  // Must stay declared before m_installed, which is given a reference to it: members are built in
  // this order and destroyed in reverse.
  testing::ScriptedUi m_ui;
  ScopedUi m_installed{m_ui};
};

TEST_F(DirectlyRelatedTest, TheLastStatementsRowsComeFirstEachReversed) {
  const AnalysisRows found = Load("directly", "O'Hara Form");
  // The field statement runs last, so its rows come first, and within them F2 stands before F1.
  // The active link comes from the first statement and ends the list.
  EXPECT_EQ(found.rows, (Rows{{"Field", "F2", "The second field."},
                              {"Field", "F1", ""},
                              {"Active Link", "A", "The only active link."}}));
  // The busy state must be cleared again once the load has returned.
  EXPECT_FALSE(m_ui.busy);
  EXPECT_EQ(DirectlyRelatedColumns(),
            (std::vector<std::string>{"Object Type", "Object Name", "Object Help Text"}));
}

TEST_F(DirectlyRelatedTest, EachStatementFindsItsKindOnTheDemo) {
  const Rows incident = Load("demo", "HD Incident").rows;
  // One known object for each of the seven kinds, so a broken statement shows up under its own
  // kind.
  for (const auto& [kind, name] : std::vector<std::pair<std::string, std::string>>{
           {"Active Link", "HD:Incident Staff Menu"},
           {"Filter", "HD:Incident Push Task"},
           {"Escalation", "HD:Escalate Overdue"},
           {"Active Link Guide", "HD Triage Guide"},
           {"Filter Guide", "HD:Escalation Filter Guide"},
           {"Menu", "HD Incident Lookup"},
           {"Field", "Assigned To"}}) {
    EXPECT_TRUE(Has(incident, kind, name)) << kind << " " << name;
  }
  const Rows task = Load("demo", "HD Task").rows;
  ASSERT_FALSE(task.empty());
  // The ends of the list show the reversed order on a larger form: a field is first, and the last
  // row comes from the active link statement.
  EXPECT_EQ(task.front(), (Row{"Field", "Task Notes", ""}));
  EXPECT_EQ(task.back()[1], "HD:Incident Both Forms");
  EXPECT_TRUE(Has(task, "Escalation", "HD:O'Brien's Review"));
  // Loading again gives the same rows once.
  EXPECT_EQ(Load("demo", "HD Task").rows, task);
}

TEST_F(DirectlyRelatedTest, AFormWithNothingAttachedAndAnUnknownForm) {
  testing::SharedDemoServer::Servers().CreateServer("directly_empty");
  arapi::ARControlStruct control = AdministratorControl("directly_empty");
  arapi::ARStatusList status;
  // The form is imported without a field or any workflow, so that no statement has a row to
  // return.
  ASSERT_EQ(arapi::ARImport(&control, "begin form\n  name : Bare\n  type : 4\nend\n", &status),
            arapi::AR_RETURN_OK);
  EXPECT_TRUE(Load("directly_empty", "Bare").rows.empty());
  // An unknown form gives no rows and, through the checks in Load, no error either.
  EXPECT_TRUE(Load("demo", "No Such Form").rows.empty());
}

TEST_F(DirectlyRelatedTest, RefusedStatementsAreShownAndNamed) {
  // Calls the loader directly, because Load would fail on the refusals expected here. An ordinary
  // user is refused each statement, and one refusal does not stop the rest: seven kinds are named
  // and seven status lists shown.
  const AnalysisRows found = LoadDirectlyRelated(testing::UserControl("demo"), "HD Incident");
  EXPECT_TRUE(found.rows.empty());
  EXPECT_EQ(found.unreadable.size(), 7u);
  EXPECT_EQ(found.unreadable.front(), "Active Link");
  EXPECT_EQ(m_ui.statusLists.size(), 7u);
  EXPECT_EQ(UnreadableText({"Filter", "Menu"}), "Could not be read from the server: Filter, Menu.");
  EXPECT_EQ(UnreadableText({}), "");
}

TEST(DirectlyRelatedStatements, QuotesTheFormName) {
  const std::vector<RelatedStatement> statements = DirectlyRelatedStatements("O'Hara");
  // Stops the test on a wrong count, since statements[3] is read below.
  ASSERT_EQ(statements.size(), 7u);
  for (const RelatedStatement& statement : statements) {
    // A quote inside an SQL literal is written twice, so O'Hara must appear as 'O''Hara'; left
    // single, it would end the literal early.
    EXPECT_NE(statement.statement.find("'O''Hara'"), std::string::npos) << statement.kindText;
  }
  // Compared character by character, including the two spaces before the first AND.
  EXPECT_EQ(statements[3].statement,
            "SELECT a.name, a.helpText FROM arcontainer a, cntnr_ownr_obj b, arschema c WHERE "
            "a.containerType = 1 AND b.containerId = a.containerId  AND b.ownerObjId = c.schemaId "
            "AND c.name = 'O''Hara' ORDER BY a.name");
}

}  // namespace
}  // namespace veltrane
