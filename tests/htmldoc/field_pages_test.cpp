/*
 * Exports field pages from the sample server in two ways and checks the files, rows and links they
 * leave. WriteFieldsHTML takes field ids with their forms and names form and menu as plain text,
 * while WriteFormFieldsHTML takes one form out of a list and writes its fields as part of a site,
 * with links. The texts for entry modes and permissions are tested by themselves, since they need
 * no server.
 */
#include "htmldoc/field_pages.h"

#include <gtest/gtest.h>

#include "htmldoc/page_names.h"
#include "support/html_link_check.h"
#include "support/html_sample_server.h"

namespace veltrane {
namespace {

using testing::AttributeRows;

class FieldPagesTest : public testing::HtmlExportTest {
 protected:
  static std::string MenuFieldPage() {
    return FieldPageName(testing::kIndexedForm, "Menu & <Field>");
  }
};

// A field with permissions, a menu, help text and a diary; a field whose get call fails writes
// no row and no page and is named.
TEST_F(FieldPagesTest, ListExportOfTheSelectedFields) {
  ExportFolder folder(Folder());
  // The two lists run side by side: 536870915 and 4711 belong to the indexed form, 7x and 1 to the
  // incident form. A field that cannot be read still leaves the result at 1.
  ASSERT_EQ(WriteFieldsHTML(folder, Control(), {"536870915", "4711", "7x", "1"},
                            {testing::kIndexedForm, testing::kIndexedForm, testing::kIncidentForm,
                             testing::kIncidentForm},
                            HtmlSettings(), Groups()),
            1);
  EXPECT_EQ(
      testing::FolderFiles(Folder()),
      (std::vector<std::string>{"fld_HD Incident_Request ID.html", "fld_HD Incident_Status.html",
                                MenuFieldPage(), "~fields.html"}));
  ASSERT_EQ(folder.Tally().namesMissing.size(), 1u);
  EXPECT_TRUE(folder.Tally().namesMissing[0].starts_with("field 4711 of Indexed <Form>"))
      << folder.Tally().namesMissing[0];

  const std::string page = Page(MenuFieldPage());
  EXPECT_EQ(AttributeRows(page), (std::vector<std::string>{
                                     "Form: Indexed &lt;Form&gt;",
                                     "ID: 536870915",
                                     "Type: Character",
                                     "Entry Mode: Required",
                                     "Attached Menu: Field Menu",
                                     "Modified: 2023/11/14 10:20:10 PM",
                                     "Modified By: Support &lt;Night&gt;",
                                 }));
  EXPECT_NE(page.find("<br />\r\nSupport &lt;Tier 1&gt; &amp; &quot;Co&quot; (Change); Night "
                      "Shift (View)\r\n"),
            std::string::npos);
  EXPECT_NE(page.find("Pick &lt;one&gt;"), std::string::npos);
  EXPECT_NE(page.find("<p class=\"changehistorytext\">Added."), std::string::npos);
  EXPECT_NE(page.find("<p id=\"summaryobjecttype\">Object Type: Field</p>"), std::string::npos);

  const std::string list = Page("~fields.html");
  EXPECT_NE(list.find("<th>Name</th>\r\n<th>ID</th>\r\n<th>Type</th>\r\n<th>Modified</th>\r\n"
                      "<th>Modified By</th>"),
            std::string::npos);
  EXPECT_NE(list.find("<td colspan=\"100\">Fields on html</td>"), std::string::npos);
  EXPECT_NE(list.find("<td class=\"listtables\">536870915</td>\r\n<td "
                      "class=\"listtables\">Character</td>"),
            std::string::npos);
  // "7x" reads as field 7.
  EXPECT_NE(list.find(">Status</a>"), std::string::npos);
  // The total counts the ids asked for, so the failing 4711 is one of the 4.
  EXPECT_EQ(ui.progresses.front().texts.front(), "Writing field 1 of 4");
  EXPECT_TRUE(testing::ValidXhtmlFolder(Folder()));
  EXPECT_TRUE(testing::AllLinksResolve(Folder()));
}

// Every field of a form, the form row linked; the menu links its page only when it is there.
TEST_F(FieldPagesTest, FormListOfEveryField) {
  const std::vector<std::string> forms = {testing::kIncidentForm, testing::kIndexedForm,
                                          "Gone Form"};
  ExportFolder folder(Folder());
  // The 1 is an index into forms and picks the indexed form; the call with 2 further down picks
  // Gone Form.
  ASSERT_EQ(WriteFormFieldsHTML(folder, "indexed", Control(), forms, 1, HtmlSettings(), Groups()),
            1);
  const std::string list = Page("indexed.html");
  EXPECT_NE(list.find("href=\"~Home.html\">HOME</a>"), std::string::npos);
  EXPECT_NE(list.find(">Request ID</a>"), std::string::npos);
  EXPECT_NE(list.find(">Count</a>"), std::string::npos);
  std::vector<std::string> rows = AttributeRows(Page(MenuFieldPage()));
  // The link is written although this export makes no page for the form, so a link check would
  // fail here. In the file name the angle brackets turn into 6 and 7, which makes Indexed 6Form7,
  // and the link then writes the space as %20.
  EXPECT_EQ(rows[0],
            "Form: <a class=\"attributes\" href=\"form_Indexed%206Form7.html\">Indexed "
            "&lt;Form&gt;</a>");
  EXPECT_EQ(rows[4], "Attached Menu: Field Menu");
  EXPECT_EQ(AttributeRows(Page("fld_Indexed 6Form7_Count.html"))[3], "Entry Mode: Optional");

  testing::TempFolder second;
  // A second folder starts without the field page, so the menu row is decided afresh, now with a
  // menu page there.
  ExportFolder withMenu(second.Path().string() + "/");
  {
    PageFile menu(withMenu, "menu_Field Menu.html");
    menu.Write("x");
    menu.Commit();
  }
  ASSERT_EQ(WriteFormFieldsHTML(withMenu, "indexed", Control(), forms, 1, HtmlSettings(), Groups()),
            1);
  rows = AttributeRows(testing::ReadFileBytes(second.File(MenuFieldPage())));
  EXPECT_EQ(rows[4],
            "Attached Menu: <a class=\"attributes\" href=\"menu_Field%20Menu.html\">Field "
            "Menu</a>");

  // A form that gives no field returns 0 and leaves no list page behind.
  EXPECT_EQ(WriteFormFieldsHTML(folder, "gone", Control(), forms, 2, HtmlSettings(), Groups()), 0);
  EXPECT_FALSE(folder.HasPage("gone.html"));
  EXPECT_TRUE(testing::ValidXhtmlFolder(Folder()));
}

TEST(FieldTextsTest, EntryModesAndPermissions) {
  // 0 and 5 lie on either side of the known codes 1 to 4, and both read N/A.
  const std::vector<std::pair<std::uint32_t, std::string>> modes = {
      {0, "N/A"}, {1, "Required"}, {2, "Optional"}, {3, "System"}, {4, "Display Only"}, {5, "N/A"}};
  for (const auto& [mode, text] : modes) EXPECT_EQ(EntryModeText(mode), text) << mode;

  arapi::ARGroupInfoList groups;
  groups.groupList.push_back({3, 1, arapi::ARNameList{{"Three"}}});
  groups.groupList.push_back({5, 1, arapi::ARNameList{{"Five", "Alias"}}});
  arapi::ARPermissionList permissions;
  // The text follows the order of the permissions, not that of the groups, and uses a group's
  // first name. Group 9 is unknown and drops out together with its separator, which leaves 5 as
  // Five (View) and 3 as Three (Change).
  permissions.permissionList = {{5, 1}, {9, 2}, {3, 2}};
  EXPECT_EQ(FieldPermissionsText(permissions, groups), "Five (View); Three (Change)");
  EXPECT_EQ(FieldPermissionsText({}, groups), "");
  // Without groups no id has a name, so the text is empty and not a list of numbers.
  EXPECT_EQ(FieldPermissionsText(permissions, {}), "");
}

}  // namespace
}  // namespace veltrane
