/*
 * Tests the exports of the result list: the file names for each type, and the pairs of object type
 * and object name that a definition export is asked for. Pairs come from the selected rows alone,
 * or, for forms with related objects, from the selected forms followed by the workflow that
 * statements find on the demo server. The form tests need the form id in the second cell of each
 * row and a control on the connection before the pairs are built.
 */
#include "serverwindow/result_exports.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "common/list/list_model.h"
#include "serverwindow/result_columns.h"
#include "support/loader_fixture.h"

namespace veltrane {
namespace {

TEST(ResultExportsTest, FileNamesByType) {
  EXPECT_EQ(CsvFileName(ObjectType::Forms), "Forms.csv");
  // The CSV and definition names are spelled differently: "Activelinks.csv" here, but
  // "ActiveLinks.def" below. Neither can be derived from the other.
  EXPECT_EQ(CsvFileName(ObjectType::ActiveLinks), "Activelinks.csv");
  EXPECT_EQ(CsvFileName(ObjectType::ActiveLinkGuides), "ActivelinkGuides.csv");
  EXPECT_EQ(CsvFileName(ObjectType::SqlResults), "SQL.csv");
  EXPECT_EQ(CsvFileName(ObjectType::None), "");
  EXPECT_EQ(DefinitionFileName(ObjectType::ActiveLinks), "ActiveLinks.def");
  EXPECT_EQ(DefinitionFileName(ObjectType::WebServices), "WebServices.def");
  // Types whose objects have no definition of their own to export give nullopt, not an empty name.
  EXPECT_EQ(DefinitionFileName(ObjectType::Fields), std::nullopt);
  EXPECT_EQ(DefinitionFileName(ObjectType::SqlResults), std::nullopt);
}

TEST(ResultExportsTest, PairsOfTheSelectedRows) {
  ListModel guides;
  guides.AppendRow({"Guide A"});
  guides.AppendRow({"Guide B"});
  guides.SetSelected(1, true);
  DefinitionPairs pairs = SelectedDefinitionPairs(ObjectType::FilterGuides, guides);
  // Guides are exported under the type "Container", and the row that is not selected adds nothing.
  EXPECT_EQ(pairs.objectTypes, std::vector<std::string>{"Container"});
  EXPECT_EQ(pairs.objectNames, std::vector<std::string>{"Guide B"});

  // A message's object is the workflow that holds it; two messages of one active link export
  // it twice.
  ListModel messages;
  messages.AppendRow({"Active Link", "HD:Incident Escalate"});
  messages.AppendRow({"Filter", "HD:Notify"});
  messages.AppendRow({"Active Link", "HD:Incident Escalate"});
  messages.SetAllSelected(true);
  pairs = SelectedDefinitionPairs(ObjectType::Messages, messages);
  // For messages the type is taken from the first cell and the name from the second, row by row,
  // without removing repeats.
  EXPECT_EQ(pairs.objectTypes, (std::vector<std::string>{"Active Link", "Filter", "Active Link"}));
  EXPECT_EQ(pairs.objectNames[2], "HD:Incident Escalate");
  // Fields give no pairs even though all rows are selected.
  EXPECT_EQ(SelectedDefinitionPairs(ObjectType::Fields, messages).Size(), 0u);
}

class FormsWithRelatedTest : public testing::DemoLoaderTest {
 protected:
  FormsWithRelatedTest() { objectType = ObjectType::Forms; }

  // Appends a row for each form, with its name and its id on the demo server, and selects it. It
  // also logs the connection in as administrator, so a test that wants another user must set the
  // control after this call.
  void SelectForms(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
      const int row = list.AppendRow({name, FormId(name)});
      list.SetSelected(row, true);
    }
    connection.control = testing::AdministratorControl("demo");
  }

  ServerConnection connection;
};

TEST_F(FormsWithRelatedTest, TheFormsThenTheirWorkflowEachOnce) {
  SelectForms({"HD Task", "HD Console"});
  // The condition joins one comparison for each selected form with OR, in list order, and has
  // outer parentheses so that it can be combined with other conditions.
  EXPECT_EQ(SelectedFormsCondition(list), "((b.schemaId = " + FormId("HD Task") +
                                              ") OR (b.schemaId = " + FormId("HD Console") + "))");
  const DefinitionPairs pairs = FormsWithRelatedPairs(list, connection);
  // Stops the test before the first two pairs are read if they are missing.
  ASSERT_GE(pairs.Size(), 2u);
  EXPECT_EQ(pairs.objectNames[0], "HD Task");
  EXPECT_EQ(pairs.objectNames[1], "HD Console");
  // The active links first, then the filters, escalations, containers and menus, each kind by
  // name.
  std::vector<std::string> links;
  std::vector<std::string> kinds;
  for (std::size_t i = 2; i < pairs.Size(); ++i) {
    // A kind is added only when it differs from the one before. A kind that came back later would
    // appear twice in the list, so the comparison below checks the grouping as well as the order.
    if (kinds.empty() || kinds.back() != pairs.objectTypes[i])
      kinds.push_back(pairs.objectTypes[i]);
    if (pairs.objectTypes[i] == "Active Link") links.push_back(pairs.objectNames[i]);
  }
  EXPECT_EQ(kinds,
            (std::vector<std::string>{"Active Link", "Filter", "Escalation", "Container", "Menu"}));
  std::vector<std::string> expected;
  for (const auto& row :
       Query("SELECT DISTINCT a.name FROM actlink a, actlink_mapping c WHERE a.actlinkId = "
             "c.actlinkId AND c.schemaId IN (" +
             FormId("HD Task") + ", " + FormId("HD Console") + ") ORDER BY a.name")) {
    expected.push_back(row[0]);
  }
  EXPECT_EQ(links, expected);
  EXPECT_EQ(std::count(links.begin(), links.end(), "HD:Shared Stamp Note"), 1);
  const auto containers =
      std::count(pairs.objectTypes.begin(), pairs.objectTypes.end(), "Container");
  EXPECT_EQ(containers, 2);  // HD Help Desk and HD Work Guide, each once
  EXPECT_TRUE(ui.statusLists.empty());
}

TEST_F(FormsWithRelatedTest, ThousandsOfSelectedFormsStillRead) {
  // A condition on more forms than SQLite's expression depth of 1,000 still runs every
  // statement; ids the server does not know add nothing.
  for (int id = 900000; id < 902000; ++id) {
    list.SetSelected(list.AppendRow({"Form " + std::to_string(id), std::to_string(id)}), true);
  }
  // The real form comes after 2,000 unknown ids, so its active links are found only if the
  // condition is evaluated to its end.
  SelectForms({"HD Task"});
  const DefinitionPairs pairs = FormsWithRelatedPairs(list, connection);
  EXPECT_TRUE(ui.statusLists.empty());
  EXPECT_GT(std::count(pairs.objectTypes.begin(), pairs.objectTypes.end(), "Active Link"), 0);
}

TEST_F(FormsWithRelatedTest, AFailingStatementShowsItsStatusAndAddsNothing) {
  SelectForms({"HD Task"});
  // Replaces the administrator control set by SelectForms; as an ordinary user the statements
  // fail.
  connection.control = testing::UserControl("demo");
  const DefinitionPairs pairs = FormsWithRelatedPairs(list, connection);
  // The form itself still appears because it is taken from the list, not from a statement.
  EXPECT_EQ(pairs.objectNames, std::vector<std::string>{"HD Task"});
  // One status for each of the five kinds: active links, filters, escalations, containers and
  // menus. A failure does not keep the next statement from running.
  EXPECT_EQ(ui.statusLists.size(), 5u);
}

}  // namespace
}  // namespace veltrane
