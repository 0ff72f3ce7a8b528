/*
 * Checks two reads from the demo server, the list of forms and the record count of one form. An
 * answer without a value is a failure, and the two reads report it differently: a failed form list
 * shows the server's status list and leaves the failure text empty, while a failed count shows no
 * status list and is told in the count message.
 */
#include "serverwindow/server_reads.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "common/ui_port.h"
#include "support/demo_server_suite.h"
#include "support/scripted_ui.h"

namespace veltrane {
namespace {

class ServerReadsTest : public testing::DemoServerSuite {
 protected:
  static ServerConnection Connection(const arapi::ARControlStruct& control) {
    ServerConnection connection;
    connection.control = control;
    return connection;
  }

  // The id of a demo form, as the View By list reads it.
  std::string IdOf(const std::string& name) {
    const auto forms = ReadServerForms(m_admin);
    // A failed read becomes an empty list here and so ends in the failure below. The vector that
    // value_or returns is a temporary, which the loop keeps alive until it ends.
    for (const FormRow& form : forms.value.value_or(std::vector<FormRow>{})) {
      if (form.name == name) return form.id;
    }
    ADD_FAILURE() << "no form " << name;
    return {};
  }

  ServerConnection m_admin = Connection(testing::AdministratorControl("demo"));
  // Declared before the object that refers to it, since members are initialised in order and
  // destroyed in reverse: the scripted interface is there first and goes last.
  testing::ScriptedUi m_ui;
  ScopedUi m_installed{m_ui};
};

TEST_F(ServerReadsTest, FormsComeInNameOrderWithTheirIds) {
  const ServerAnswer<std::vector<FormRow>> forms = DefaultServerReads().readForms(m_admin);
  ASSERT_TRUE(forms.value.has_value()) << forms.failure;
  const std::vector<FormRow>& rows = *forms.value;
  ASSERT_GE(rows.size(), 7u);
  EXPECT_TRUE(std::is_sorted(rows.begin(), rows.end(),
                             [](const FormRow& a, const FormRow& b) { return a.name < b.name; }));
  EXPECT_TRUE(std::any_of(rows.begin(), rows.end(),
                          [](const FormRow& row) { return row.name == "HD Incident"; }));
  // Ties the two reads together: each id the form list delivers must be one that a count statement
  // can be built from.
  for (const FormRow& row : rows) EXPECT_TRUE(CountStatement(row.id).has_value()) << row.name;
  EXPECT_TRUE(m_ui.statusLists.empty());
}

TEST_F(ServerReadsTest, FormsThatCannotBeReadShowTheServersMessages) {
  const auto forms = ReadServerForms(Connection(testing::UserControl("demo")));
  EXPECT_FALSE(forms.value.has_value());
  EXPECT_TRUE(forms.failure.empty());  // the status list said why
  EXPECT_EQ(m_ui.statusLists.size(), 1u);
}

TEST_F(ServerReadsTest, CountOfRegularAndJoinForms) {
  const ServerReads reads = DefaultServerReads();
  const struct {
    const char* form;
    const char* message;
  } cases[] = {{"HD Incident", "4 - record(s)"},
               {"HD Customer", "3 - record(s)"},
               {"HD Incident Customer", "4 - record(s)"}};
  for (const auto& c : cases) {
    const ServerAnswer<std::string> count = reads.countRecords(m_admin, IdOf(c.form));
    ASSERT_TRUE(count.value.has_value()) << c.form << ": " << count.failure;
    EXPECT_EQ(RecordCountMessage(count), c.message) << c.form;
  }
  EXPECT_TRUE(m_ui.statusLists.empty());
}

TEST_F(ServerReadsTest, CountWhoseStatementFailsSaysSo) {
  // View and vendor forms keep no records of their own: there is no table to count.
  const struct {
    const char* what;
    ServerConnection connection;
    std::string formId;
  } cases[] = {
      {"a view form", m_admin, IdOf("HD Incident Archive")},
      {"a vendor form", m_admin, IdOf("HD Asset Vendor")},
      {"a user who may not run SQL", Connection(testing::UserControl("demo")), IdOf("HD Task")},
      {"an id that is no number", m_admin, "4 OR 1=1"},
  };
  for (const auto& c : cases) {
    // The last id begins with a digit, so it shows that the whole text has to be a number and not
    // just its start.
    const ServerAnswer<std::string> count = CountFormRecords(c.connection, c.formId);
    EXPECT_FALSE(count.value.has_value()) << c.what;
    const std::string message = RecordCountMessage(count);
    EXPECT_TRUE(message.starts_with(kCountUnreadable)) << c.what << ": " << message;
    // A failed count must not pass for a form that has no records.
    EXPECT_EQ(message.find("0 - record(s)"), std::string::npos) << c.what;
  }
  EXPECT_TRUE(m_ui.statusLists.empty());  // Count shows no status list
}

}  // namespace
}  // namespace veltrane
