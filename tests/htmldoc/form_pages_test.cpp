/*
 * Exports forms into linked sites and checks the files, the text of the pages and the links
 * between them. WriteFormsHTML goes through the names for cross-references, then writes the pages
 * of the forms found with their lists and a home page; WriteFormPagesHTML writes form pages
 * without a home page. A home page already in the folder turns a forms export away, so a test that
 * exports twice uses a second folder or expects nothing new. The largest test exports the whole
 * demo server, adds the support files and checks the site as one.
 */
#include "htmldoc/form_pages.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "arapi/ar_operations.h"
#include "common/messages.h"
#include "common/ui_port.h"
#include "htmldoc/html_export_commands.h"
#include "htmldoc/page_names.h"
#include "htmldoc/support_files.h"
#include "support/demo_server_suite.h"
#include "support/html_link_check.h"
#include "support/html_sample_server.h"

namespace veltrane {
namespace {

using testing::AttributeRows;

class FormPagesTest : public testing::HtmlExportTest {
 protected:
  std::string FormPage(const std::string& form) const {
    return Page(ObjectPageName(ObjectType::Forms, form));
  }
  static std::string Navigation(const std::string& page) {
    // The closing tag is left out of the result, so the expected texts below end after the last
    // entry. A page without the menu ends the test, because substr throws when start is npos.
    const std::size_t start = page.find("<ul id=\"navigationmenu\">");
    return page.substr(start, page.find("</ul>", start) - start);
  }
  static std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    // The search goes on one character behind each hit. The part may also be the start of a longer
    // text: the listtables prefix used below counts even and odd rows alike.
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
      ++count;
    }
    return count;
  }
};

// The five form types, a join whose primary form is among the exported forms and whose
// secondary form is not, a form without views and a name the server does not have.
TEST_F(FormPagesTest, FormsExportOfEveryType) {
  // The order matters: Gone Form is sixth and HD Incident seventh, which the row class, the last
  // progress text and the join's link below rely on.
  const std::vector<std::string> names = {
      testing::kIndexedForm, testing::kJoinedForm, testing::kViewlessForm, "Vendor Form",
      "View Form",           "Gone Form",          testing::kIncidentForm};
  ExportFolder folder(Folder());
  ASSERT_EQ(WriteFormsHTML(folder, Control(), names, HtmlSettings(), Groups()), 1);
  EXPECT_EQ(folder.Tally().namesMissing, (std::vector<std::string>{"Gone Form"}));
  // Two passes run over the names, the cross-reference first and the information after it, and
  // both count the missing form in their total of 7.
  EXPECT_EQ(ui.progresses.front().texts.front(), "Writing cross-reference for form 1 of 7");
  EXPECT_EQ(ui.progresses.front().texts.back(), "Writing information for form 7 of 7");

  const std::string home = Page(kHomePage);
  EXPECT_NE(home.find("<title>Form List</title>"), std::string::npos);
  EXPECT_NE(home.find("<th>Name</th>\r\n<th>ID</th>\r\n<th>Type</th>\r\n<th>Modified</th>\r\n"
                      "<th>Modified By</th>\r\n<th>Fields</th>\r\n<th>Views</th>"),
            std::string::npos);
  EXPECT_NE(home.find("<td colspan=\"100\">Forms on html</td>"), std::string::npos);
  EXPECT_EQ(Count(home, "<tr class=\"listtables"), 6u);
  // The row of the seventh name keeps the class of its place though the sixth is missing.
  EXPECT_NE(home.find("<tr class=\"listtablesodd\">\r\n<td class=\"listtables\"><a "
                      "class=\"listtables\" href=\"form_HD%20Incident.html\">"),
            std::string::npos);
  for (const char* type : {"Regular", "Join", "Display-Only", "Vendor", "View"}) {
    EXPECT_NE(home.find(std::string("<td class=\"listtables\">") + type + "</td>"),
              std::string::npos)
        << type;
  }

  const std::string indexed = FormPage(testing::kIndexedForm);
  const std::vector<std::string> rows = AttributeRows(indexed);
  ASSERT_GE(rows.size(), 6u);
  EXPECT_TRUE(rows[0].starts_with("ID: ")) << rows[0];
  EXPECT_NE(rows[0], "ID: ");
  EXPECT_EQ(rows[1], "Form Type: Regular");
  EXPECT_EQ(rows[2], "Fields: 3");
  EXPECT_EQ(rows[3], "Modified: 2023/11/14 10:20:00 PM");
  EXPECT_EQ(rows[4], "Modified By: Demo");
  // An index gives a Unique row followed by a row for each of its fields found on the form: rows 5
  // to 7 are the first index with two fields, rows 8 and 9 the second with Count.
  EXPECT_EQ(rows[5], "Unique: Yes");
  EXPECT_EQ(rows[6],
            "Field: <a class=\"attributes\" href=\"fld_Indexed%206Form7_Request%20ID."
            "html\">Request ID</a>");
  EXPECT_EQ(rows[7],
            "Field: <a class=\"attributes\" href=\"fld_Indexed%206Form7_Menu%20%26%20"
            "6Field7.html\">Menu &amp; &lt;Field&gt;</a>");
  EXPECT_EQ(rows[8], "Unique: No");
  // Field 999 is not on the form: no row.
  EXPECT_EQ(rows[9],
            "Field: <a class=\"attributes\" href=\"fld_Indexed%206Form7_Count.html\">"
            "Count</a>");
  EXPECT_EQ(rows.size(), 10u);
  EXPECT_NE(indexed.find("<p class=\"indextitle\">Index 1 of 2</p>"), std::string::npos);
  EXPECT_NE(indexed.find("</table>\r\n\r\n\r\n<br /><br />\r\n<p class=\"indextitle\">Index 2 of "
                         "2</p>"),
            std::string::npos);
  EXPECT_NE(indexed.find("<tr>\r\n<td class=\"views\">Web &lt;Rel&gt;</td>\r\n<td "
                         "class=\"views\">536870920</td>\r\n<td class=\"views\">Web (Fields "
                         "Relative Position)</td>\r\n</tr>"),
            std::string::npos);
  // A view of type 7 has no type cell.
  EXPECT_NE(indexed.find("<td class=\"views\">Odd</td>\r\n<td class=\"views\">536870921</td>\r\n"
                         "</tr>"),
            std::string::npos);
  EXPECT_NE(indexed.find("Support &lt;Tier 1&gt; &amp; &quot;Co&quot; (Visible)"),
            std::string::npos);
  EXPECT_NE(indexed.find("Indexed &amp; viewed"), std::string::npos);
  // The object options are on, yet Fields is the one list named: an option alone gives no entry in
  // the menu.
  EXPECT_EQ(Navigation(indexed),
            "<ul id=\"navigationmenu\">\r\n<li class=\"navigation\"><a class=\"navigation\" "
            "href=\"~Home.html\">HOME</a></li>\r\n<li class=\"navigation\"><a "
            "class=\"navigation\" href=\"form_Indexed%206Form7_fields.html\">Fields</a></li>\r\n");

  const std::vector<std::string> join = AttributeRows(FormPage(testing::kJoinedForm));
  EXPECT_EQ(join[1], "Form Type: Join");
  EXPECT_EQ(join[2], "Join Type: Outer");
  // HD Incident stands behind the join in the names and is linked all the same, so the link does
  // not depend on the place in the list.
  EXPECT_EQ(join[3],
            "Primary Form: <a class=\"attributes\" href=\"form_HD%20Incident.html\">"
            "HD Incident</a>");
  // A link here would have no page behind it, which the link check at the end would find.
  EXPECT_EQ(join[4], "Secondary Form: It's 100% Form");

  // A form without views: its counts come from its own row, and it has no views box.
  const std::string viewless = FormPage(testing::kViewlessForm);
  const std::vector<std::string> viewlessRows = AttributeRows(viewless);
  EXPECT_NE(viewlessRows[0], "ID: ");
  EXPECT_EQ(viewlessRows[2], "Fields: 1");
  EXPECT_EQ(viewless.find("viewsbox"), std::string::npos);
  EXPECT_EQ(viewless.find("indexbox"), std::string::npos);

  // A form the server keeps no time for shows none, on its page and in its home page row.
  const std::vector<std::string> vendor = AttributeRows(FormPage("Vendor Form"));
  EXPECT_NE(std::find(vendor.begin(), vendor.end(), "Modified: "), vendor.end());
  EXPECT_NE(home.find("<td class=\"listtables\">Vendor</td>\r\n<td class=\"listtables\"></td>"),
            std::string::npos);

  const std::string incident = Navigation(FormPage(testing::kIncidentForm));
  EXPECT_NE(incident.find("href=\"form_HD%20Incident_activelinks.html\">Active Links</a>"),
            std::string::npos);
  EXPECT_NE(incident.find("href=\"form_HD%20Incident_activelinkguides.html\">Active Link "
                          "Guides</a>"),
            std::string::npos);
  EXPECT_TRUE(folder.HasPage("form_HD Incident_fields.html"));
  EXPECT_TRUE(folder.HasPage("fld_HD Incident_Go & 6Search7.html"));

  EXPECT_TRUE(testing::ValidXhtmlFolder(Folder()));
  EXPECT_TRUE(testing::AllLinksResolve(Folder()));
}

TEST_F(FormPagesTest, AFolderWithAHomePageTakesNothing) {
  ExportFolder first(Folder());
  ASSERT_EQ(WriteFormsHTML(first, Control(), {testing::kThirdForm}, HtmlSettings(), Groups()), 1);
  // Taken between the exports: the second one asks for a form the folder does not have yet, so one
  // more file would show that it wrote something.
  const std::vector<std::string> files = testing::FolderFiles(Folder());
  ExportFolder second(Folder());
  // Finding the home page is no failure and returns 1; the tally tells it from an export that
  // wrote pages.
  EXPECT_EQ(WriteFormsHTML(second, Control(), {testing::kThirdForm, testing::kQuotedForm},
                           HtmlSettings(), Groups()),
            1);
  EXPECT_EQ(testing::FolderFiles(Folder()), files);
  EXPECT_EQ(second.Tally().pagesExisting, (std::vector<std::string>{kHomePage}));
  EXPECT_EQ(second.Tally().pagesWritten, 0);
}

TEST_F(FormPagesTest, ObjectOptionsDecideTheLists) {
  HtmlSettings settings;
  // Eight switches go to 0 in one chain, so these objects get no lists or pages and the two forms
  // leave three files, the home page included.
  settings.activeLinks = settings.filters = settings.escalations = settings.activeLinkGuides =
      settings.filterGuides = settings.menus = settings.webServices = settings.fields = 0;
  ExportFolder folder(Folder());
  ASSERT_EQ(WriteFormsHTML(folder, Control(), {testing::kIndexedForm, testing::kIncidentForm},
                           settings, Groups()),
            1);
  EXPECT_EQ(testing::FolderFiles(Folder()),
            (std::vector<std::string>{"form_HD Incident.html", "form_Indexed 6Form7.html",
                                      "~Home.html"}));
  const std::string page = FormPage(testing::kIndexedForm);
  EXPECT_EQ(Navigation(page),
            "<ul id=\"navigationmenu\">\r\n<li class=\"navigation\"><a class=\"navigation\" "
            "href=\"~Home.html\">HOME</a></li>\r\n");
  // The index still names its fields when they have no pages, but as plain text.
  EXPECT_EQ(AttributeRows(page)[6], "Field: Request ID");
  EXPECT_TRUE(testing::AllLinksResolve(Folder()));
}

TEST_F(FormPagesTest, StopKeepsACompleteHomePageAndCancelRemovesEverything) {
  const std::vector<std::string> names = {testing::kIncidentForm, testing::kMarkupForm,
                                          testing::kThirdForm, testing::kQuotedForm,
                                          testing::kIndexedForm};
  // Steps count from 0, so a stop at 1 still lets the second form finish: five names give two
  // rows, and the third form has no page.
  ui.progressScript.stopAt = 1;
  ExportFolder stopped(Folder());
  ASSERT_EQ(WriteFormsHTML(stopped, Control(), names, HtmlSettings(), Groups()), 1);
  EXPECT_TRUE(stopped.Tally().stopped);
  const std::string home = Page(kHomePage);
  EXPECT_EQ(Count(home, "<tr class=\"listtables"), 2u);
  EXPECT_NE(home.find("</html>"), std::string::npos);
  EXPECT_FALSE(stopped.HasPage("form_Third Form.html"));

  // A new folder is needed, because the home page kept by the stop would turn this export away.
  testing::TempFolder other;
  // The -1 switches the stop off and the 1 asks for the cancel at the same step.
  ui.progressScript = {-1, 1};
  ExportFolder cancelled(other.Path().string() + "/");
  // Cancel returns 0, where stop returned 1, and leaves the folder empty, pages of finished forms
  // included.
  EXPECT_EQ(WriteFormsHTML(cancelled, Control(), names, HtmlSettings(), Groups()), 0);
  EXPECT_TRUE(cancelled.Tally().cancelled);
  EXPECT_TRUE(testing::FolderFiles(other.Path()).empty());
}

TEST_F(FormPagesTest, FormPagesOfAnApplicationHaveNoHomePage) {
  ExportFolder folder(Folder());
  ASSERT_EQ(WriteFormPagesHTML(folder, Control(), {testing::kThirdForm, testing::kThirdForm},
                               HtmlSettings(), Groups()),
            1);
  EXPECT_FALSE(folder.HasPage(kHomePage));
  EXPECT_TRUE(folder.HasPage("form_Third Form.html"));
  // The form named twice got its page once and is not reported as found in the folder.
  EXPECT_TRUE(folder.Tally().pagesExisting.empty());
  EXPECT_TRUE(ui.progresses.empty());
  // With no form found the result is 0, even though the folder holds a page from the call before.
  EXPECT_EQ(WriteFormPagesHTML(folder, Control(), {"Gone Form"}, HtmlSettings(), Groups()), 0);
}

// Every form of the demo server, with every object switch on, gives one site whose every link
// names a written page, every page valid, nothing left out.
class DemoSiteTest : public testing::DemoServerSuite {};

TEST_F(DemoSiteTest, EveryFormOfTheServerIsOneLinkedSite) {
  testing::ScriptedUi ui;
  ScopedUi installed(ui);
  arapi::ARControlStruct control = testing::AdministratorControl("demo");
  arapi::ARNameList forms;
  arapi::ARStatusList status;
  ASSERT_EQ(
      arapi::ARGetListSchema(&control, 0, arapi::AR_LIST_SCHEMA_ALL_WITH_HIDDEN, &forms, &status),
      arapi::AR_RETURN_OK);
  // Guards against a server with too few forms, for which the checks below would show little.
  ASSERT_GT(forms.nameList.size(), 5u);
  arapi::ARGroupInfoList groups;
  arapi::ARGetListGroup(&control, nullptr, nullptr, &groups, &status);

  testing::TempFolder site;
  ExportFolder folder(site.Path().string() + "/");
  ASSERT_EQ(WriteFormsHTML(folder, control, forms.nameList, HtmlSettings(), groups), 1);
  // The result of the copy goes into the tally first, because the message is built from the tally.
  folder.Tally().supportFailed = CopyHTMLSupportFiles(folder.Path()).failed;
  // Equality with the plain text for an exported folder means the tally had nothing more to
  // report, such as a missing name or a failed support file.
  EXPECT_EQ(HtmlExportMessage(folder.Tally(), folder.Path()), FolderExportedText(folder.Path()));
  EXPECT_GT(folder.Tally().pagesWritten, static_cast<int>(forms.nameList.size()) * 3);
  // A lower bound on the links keeps the link check from passing on a site that has hardly any.
  EXPECT_GT(testing::LinkCount(site.Path()), 500u);
  EXPECT_TRUE(testing::AllLinksResolve(site.Path(), true));
  EXPECT_TRUE(testing::ValidXhtmlFolder(site.Path()));
  // The incident form lists the menus its fields use, and a field's attached menu links the
  // menu's page, which that list wrote before the fields.
  EXPECT_NE(testing::ReadFileBytes(site.File("form_HD Incident.html"))
                .find("href=\"form_HD%20Incident_menus.html\">Menus</a>"),
            std::string::npos);
  EXPECT_NE(testing::ReadFileBytes(site.File("fld_HD Incident_Assigned To.html"))
                .find("href=\"menu_HD%20Staff%20Menu.html\">HD Staff Menu</a>"),
            std::string::npos);
}

TEST(ViewTypeTextTest, EveryCode) {
  // Codes come as text. An unknown code such as 7 and an empty one both give an empty text, which
  // fits the page of the indexed form, where the view of type 7 has no type cell.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"0", "None"},
      {"1", "Windows"},
      {"2", "Web (Fields Relative Position)"},
      {"3", "Web (Fields Fixed Position)"},
      {"4", "Wireless"},
      {"7", ""},
      {"", ""}};
  for (const auto& [code, text] : cases) EXPECT_EQ(ViewTypeText(code), text) << code;
}

}  // namespace
}  // namespace veltrane
