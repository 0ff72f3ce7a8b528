/*
 * Runs the menu export against the demo server and reads back the pages it leaves in a temporary
 * folder. One test exports menus by name and checks their attribute rows, the list page and the
 * tally; the other exports the menus that a form's fields use. The home link tells the two apart:
 * it leads to ~menus.html in the first and to ~Home.html in the second.
 */
#include "htmldoc/menu_pages.h"

#include <gtest/gtest.h>

#include "htmldoc/page_names.h"
#include "support/demo_server_suite.h"
#include "support/html_sample_server.h"
#include "support/scripted_ui.h"
#include "support/temp_folder.h"

namespace veltrane {
namespace {

using testing::AttributeRows;

class MenuPagesTest : public testing::DemoServerSuite {
 protected:
  static arapi::ARControlStruct Control() { return testing::AdministratorControl("demo"); }
  std::string Folder() const { return m_folder.Path().string() + "/"; }
  std::string Page(const std::string& name) const {
    return testing::ReadFileBytes(m_folder.File(name));
  }

  testing::ScriptedUi ui;
  // Declared after ui, so it is destroyed before the object it refers to.
  ScopedUi installed{ui};

 private:
  testing::TempFolder m_folder;
};

// A menu of each type, with its refresh; a name the server does not have gets no row.
TEST_F(MenuPagesTest, ListExportOfEveryType) {
  const std::vector<std::pair<std::string, std::string>> menus = {
      {"HD Categories", "Character"},      {"HD Customer Companies", "Search"},
      {"HD Resolution Codes", "File"},     {"HD Open Incidents SQL", "SQL"},
      {"HD Form List", "Data Dictionary"}, {"HD Old Priorities", "Character"}};
  // The missing name goes first, so that a row class that moved on for it would show at the first
  // real menu.
  std::vector<std::string> names = {"Gone Menu"};
  for (const auto& [name, type] : menus) names.push_back(name);
  ExportFolder folder(Folder());
  ASSERT_EQ(WriteMenusHTML(folder, Control(), names, HtmlSettings()), 1);
  EXPECT_EQ(folder.Tally().namesMissing, std::vector<std::string>{"Gone Menu"});
  for (const auto& [name, type] : menus) {
    const std::vector<std::string> rows =
        AttributeRows(Page(ObjectPageName(ObjectType::Menus, name)));
    ASSERT_EQ(rows.size(), 4u) << name;
    EXPECT_EQ(rows[0], "Type: " + type) << name;
  }
  // Row 0 is the type and row 1 the refresh, so index 1 picks out the refresh.
  EXPECT_EQ(AttributeRows(Page("menu_HD Categories.html"))[1], "Refresh: Open");
  EXPECT_EQ(AttributeRows(Page("menu_HD Old Priorities.html"))[1], "Refresh: Interval");
  const std::string categories = Page("menu_HD Categories.html");
  EXPECT_NE(categories.find("The categories an incident is filed under."), std::string::npos);
  EXPECT_EQ(categories.find("permissionsbox"), std::string::npos);
  EXPECT_NE(categories.find("href=\"~menus.html\">HOME</a>"), std::string::npos);
  const std::string list = Page("~menus.html");
  EXPECT_NE(list.find("<th>Name</th>\r\n<th>Type</th>\r\n<th>Refresh</th>\r\n<th>Modified</th>"),
            std::string::npos);
  EXPECT_NE(list.find("<td colspan=\"100\">Menus on demo</td>"), std::string::npos);
  // The rows alternate from the first menu found, without a gap for the missing one.
  EXPECT_NE(list.find("<tr class=\"listtablesodd\">\r\n<td class=\"listtables\"><a "
                      "class=\"listtables\" href=\"menu_HD%20Categories.html\">"),
            std::string::npos);
  // The total is of the names asked for: six menus and the missing one make 7.
  EXPECT_EQ(ui.progresses.front().texts.front(), "Writing menu 1 of 7");
  EXPECT_TRUE(testing::ValidXhtmlFolder(Folder()));
}

TEST_F(MenuPagesTest, FormListOfTheMenusItsFieldsUse) {
  ExportFolder folder(Folder());
  ASSERT_EQ(WriteFormMenusHTML(folder, "menus", Control(), {"HD Incident"}, 0, HtmlSettings()), 1);
  const std::string list = Page("menus.html");
  EXPECT_NE(list.find("href=\"~Home.html\">HOME</a>"), std::string::npos);
  EXPECT_NE(list.find(">HD Staff Menu</a>"), std::string::npos);
  EXPECT_NE(Page("menu_HD Staff Menu.html").find("href=\"~Home.html\">HOME</a>"),
            std::string::npos);
  // With no form found the result is 0, and no list page is left under the base name passed in,
  // which would have become none.html.
  EXPECT_EQ(WriteFormMenusHTML(folder, "none", Control(), {"Gone Form"}, 0, HtmlSettings()), 0);
  EXPECT_FALSE(folder.HasPage("none.html"));
}

}  // namespace
}  // namespace veltrane
