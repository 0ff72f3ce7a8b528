/*
 * Exercises the SQL, group list, qualification and field label helpers against a demo server,
 * checking both what they return and what they show to the user. The fixture supplies an
 * administrator's control and installs a scripted UI that records status lists, so a test can tell
 * a reported failure from a quiet one. Result rows are read back through GetSQLText and GetSQLInt.
 * Several tests first ask the server for a value, such as an encoded qualification or a view id,
 * and then feed it to the helper under test.
 */
#include "common/ar/ar_access.h"

#include <gtest/gtest.h>

#include "arapi/ar_operations.h"
#include "arserver/definition_text.h"
#include "common/ar/sql_cells.h"
#include "common/ar/sql_text.h"
#include "common/ui_port.h"
#include "support/demo_server_suite.h"
#include "support/scripted_ui.h"
#include "support/test_server.h"

namespace veltrane {
namespace {

using testing::AdministratorControl;
using testing::UserControl;

class ArAccessTest : public testing::DemoServerSuite {
 protected:
  arapi::ARControlStruct m_admin = AdministratorControl("demo");
  testing::ScriptedUi m_ui;
  // Must stay below m_ui: it is built from that object, and members are destroyed in reverse
  // order, so the installation ends while the scripted UI still exists.
  ScopedUi m_installed{m_ui};
};

TEST_F(ArAccessTest, StatementReturnsRowsWithoutDialog) {
  arapi::ARValueListList rows;
  SqlOutcome outcome;
  EXPECT_EQ(RunSQL("SELECT schemaId FROM arschema", &rows, m_admin, {}, true, &outcome), 1);
  EXPECT_GT(rows.numItems(), 0u);
  EXPECT_FALSE(outcome.failed);
  // The fifth argument, true here, lets a failure show its status list; a statement that succeeds
  // shows none even so.
  EXPECT_TRUE(m_ui.statusLists.empty());
}

TEST_F(ArAccessTest, RefusedStatementShowsStatusListOrReportsFailureQuietly) {
  const std::string bad = "SELECT nothing FROM nowhere";
  arapi::ARValueListList rows;
  // With the fifth argument true, a refused statement shows one status list, which quotes the
  // statement, and returns 0.
  EXPECT_EQ(RunSQL(bad, &rows, m_admin, {}, true), 0);
  ASSERT_EQ(m_ui.statusLists.size(), 1u);
  EXPECT_NE(m_ui.statusLists[0].find("ADDITIONAL INFORMATION - " + bad), std::string::npos);
  EXPECT_EQ(rows.numItems(), 0u);

  SqlOutcome outcome;
  // With the fifth argument false, the same refusal returns 1, just as success does, so a quiet
  // caller has to look at outcome.failed.
  EXPECT_EQ(RunSQL(bad, &rows, m_admin, {}, false, &outcome), 1);
  EXPECT_TRUE(outcome.failed);
  // The server's own reason comes with its message.
  EXPECT_EQ(outcome.message, "The SQL statement failed (near \"nothing\": syntax error)");
  // Still the one list from the first call: the quiet call added none.
  EXPECT_EQ(m_ui.statusLists.size(), 1u);
}

// A quiet failure returns 1 with no rows, exactly what a query that matched nothing would look
// like. The outcome's failed flag is what keeps a refused login or an unreachable server from
// being taken for an empty answer.
TEST_F(ArAccessTest, FailuresThatMustNotReadAsAnswers) {
  struct Case {
    const char* what;
    arapi::ARControlStruct control;
  };
  // These controls start as copies of the administrator's and differ in one field, so each fails
  // for a single reason.
  arapi::ARControlStruct unknown = m_admin;
  arapi::SetControlText(unknown.server, "no-such-server");
  arapi::ARControlStruct wrongPassword = m_admin;
  arapi::SetControlText(wrongPassword.password, "wrong");
  const Case cases[] = {{"non-administrator", UserControl("demo")},
                        {"unknown server", unknown},
                        {"wrong password", wrongPassword}};
  for (const Case& c : cases) {
    arapi::ARValueListList rows;
    SqlOutcome outcome;
    EXPECT_EQ(RunSQL("SELECT schemaId FROM arschema", &rows, c.control, {}, false, &outcome), 1)
        << c.what;
    EXPECT_TRUE(outcome.failed) << c.what;
    EXPECT_EQ(rows.numItems(), 0u) << c.what;
  }
}

TEST_F(ArAccessTest, LongStatementIsSentWhole) {
  // About 120,000 characters: far beyond the old 50,000-byte buffer.
  std::string sql = "SELECT name FROM arschema WHERE name IN ('HD Incident'";
  while (sql.size() < 120000) sql += ", 'no such form " + std::to_string(sql.size()) + "'";
  // The closing parenthesis comes last, so a statement cut short on its way would be a syntax
  // error and not merely a shorter list of names.
  sql += ")";
  arapi::ARValueListList rows;
  ASSERT_EQ(RunSQL(sql, &rows, m_admin, {}, true), 1);
  ASSERT_EQ(rows.numItems(), 1u);
  EXPECT_EQ(GetSQLText(0, 0, rows), "HD Incident");
}

TEST_F(ArAccessTest, GroupListHoldsTheServersGroups) {
  arapi::ARGroupInfoList groups;
  EXPECT_EQ(GetGroupList(m_admin, &groups), static_cast<int>(arapi::AR_RETURN_OK));
  bool administrator = false;
  for (const auto& group : groups.groupList) {
    // A group's name list may be empty, so that is checked before its first name is read; the |=
    // keeps an earlier match when later groups differ.
    administrator |=
        !group.groupName.nameList.empty() && group.groupName.nameList[0] == "Administrator";
  }
  EXPECT_TRUE(administrator);
}

TEST_F(ArAccessTest, QualificationTextFromTheServer) {
  arapi::ARValueListList rows;
  ASSERT_EQ(RunSQL("SELECT a.queryShort FROM actlink a WHERE a.name = 'HD:Customer Check Email'",
                   &rows, m_admin, {}, true),
            1);
  ASSERT_EQ(rows.numItems(), 1u);
  // The cell holds the server's encoded form of the condition, not readable text. Both formatters
  // take it together with the form name and turn it back into the condition as a user would write
  // it.
  const std::string encoded = GetSQLText(0, 0, rows);
  EXPECT_EQ(FormatQualification(m_admin, "HD Customer", encoded), "NOT 'Email' LIKE \"%@%\"");
  EXPECT_EQ(FormatFilterQualification(m_admin, "HD Customer", encoded), "NOT 'Email' LIKE \"%@%\"");
}

// Sends awkward characters on a full round trip: a form is imported, a qualification on it is
// parsed and encoded, and the formatted result must equal the text that went in. The form name has
// quotes, the field name a dollar sign, and the value a dollar sign followed by a backslash, which
// the C++ literal writes doubled.
TEST_F(ArAccessTest, QuoteInFormNameReachesTheServerIntact) {
  const std::string form = "O'Brien's Requests";
  const std::string definition =
      "begin form\n  name : " + form +
      "\n  begin field\n    id : 536870913\n    name : Dollar $ Field\n    begin limit\n"
      "      data type : 4\n    end\n  end\nend\n";
  arapi::ARStatusList status;
  ASSERT_EQ(arapi::ARImport(&m_admin, definition, &status), static_cast<int>(arapi::AR_RETURN_OK))
      << (status.empty() ? "" : status.statusList[0].messageText.value_or(""));
  arapi::ARQualifierStruct qualifier;
  ASSERT_EQ(arapi::ARLoadARQualifierStruct(&m_admin, form, nullptr,
                                           "'Dollar $ Field' = \"a $\\ b\"", &qualifier, &status),
            static_cast<int>(arapi::AR_RETURN_OK));
  std::string encoded;
  ASSERT_EQ(arapi::AREncodeARQualifierStruct(&m_admin, &qualifier, &encoded, &status),
            static_cast<int>(arapi::AR_RETURN_OK));
  EXPECT_EQ(FormatQualification(m_admin, form, encoded), "'Dollar $ Field' = \"a $\\ b\"");

  // A bare quote in the form name would end the SQL literal early. One row back shows that the
  // quoted text still equals the name the form was stored under.
  arapi::ARValueListList rows;
  ASSERT_EQ(RunSQL("SELECT name FROM arschema WHERE name = '" + SqlQuoted(form) + "'", &rows,
                   m_admin, {}, true),
            1);
  EXPECT_EQ(rows.numItems(), 1u);
}

// View 0 stands for the form's default view, and another number picks the instance with that vui.
// The instance for view 999 goes first in the list, so taking the first label found would give
// "Elsewhere" instead of "Summary".
TEST_F(ArAccessTest, FieldLabelInDefaultAndNamedView) {
  arapi::ARDisplayInstanceList instances;
  arapi::ARDisplayInstanceStruct other;
  other.vui = 999;
  other.props.props.push_back({arapi::AR_DPROP_LABEL, arapi::ARValueStruct::Char("Elsewhere")});
  instances.dInstanceList.push_back(other);

  arapi::ARValueListList rows;
  ASSERT_EQ(RunSQL("SELECT a.vuiId FROM vui a, arschema b WHERE a.schemaId = b.schemaId AND "
                   "a.vuiName = b.defaultVui AND b.name = 'HD Incident'",
                   &rows, m_admin, {}, true),
            1);
  ASSERT_EQ(rows.numItems(), 1u);
  arapi::ARDisplayInstanceStruct byDefault;
  // The server assigns the default view's id, so the test asks for it instead of assuming a
  // number.
  byDefault.vui = static_cast<std::uint32_t>(GetSQLInt(0, 0, rows));
  // An empty label ahead of the real one: the lookup has to pass over it and go on to "Summary".
  byDefault.props.props.push_back({arapi::AR_DPROP_LABEL, arapi::ARValueStruct::Char("")});
  byDefault.props.props.push_back({arapi::AR_DPROP_LABEL, arapi::ARValueStruct::Char("Summary")});
  instances.dInstanceList.push_back(byDefault);

  EXPECT_EQ(GetFieldLabel(instances, 0, "HD Incident", m_admin, {}), "Summary");
  EXPECT_EQ(GetFieldLabel(instances, 999, "HD Incident", m_admin, {}), "Elsewhere");
  // No instance has view 5, and the unknown form below has no default view to find; both give an
  // empty label, not one from another view.
  EXPECT_EQ(GetFieldLabel(instances, 5, "HD Incident", m_admin, {}), "");
  EXPECT_EQ(GetFieldLabel(instances, 0, "No Such Form", m_admin, {}), "");
}

}  // namespace
}  // namespace veltrane
