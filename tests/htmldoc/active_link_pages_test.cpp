/*
 * Checks the HTML pages of active links: their attribute rows, the escaping of text from the
 * server, the links between pages and a repeated export. The tests export from the sample server
 * into a temporary folder and read the written files back; Rows and Headers reduce a page to its
 * attribute table, and the parts outside that table are searched for in the raw markup. The same
 * sample active link, with markup in its name, serves the list export and the documentation of
 * forms, so its rows can be compared between the two.
 */
#include "htmldoc/active_link_pages.h"

#include <gtest/gtest.h>

#include "htmldoc/page_names.h"
#include "support/html_sample_server.h"

namespace veltrane {
namespace {

class ActiveLinkPagesTest : public testing::HtmlExportTest {
 protected:
  // The attribute rows of a page: header, value cell, one per row in order.
  static std::vector<std::pair<std::string, std::string>> Rows(const std::string& page) {
    std::vector<std::pair<std::string, std::string>> rows;
    const std::string header = "<td class=\"attributesheader\">";
    const std::string value = "<td class=\"attributes\">";
    for (std::size_t at = page.find(header); at != std::string::npos;
         at = page.find(header, at + 1)) {
      // Both positions point behind an opening tag, and the text runs from there to the next
      // closing tag of a cell. Searching for the value from h on pairs a header with the value
      // cell that follows it.
      const std::size_t h = at + header.size();
      const std::size_t v = page.find(value, h) + value.size();
      rows.emplace_back(page.substr(h, page.find("</td>", h) - h),
                        page.substr(v, page.find("</td>", v) - v));
    }
    return rows;
  }
  // For tests that care which rows exist and in which order, but not about their values.
  static std::vector<std::string> Headers(const std::string& page) {
    std::vector<std::string> headers;
    for (const auto& row : Rows(page)) headers.push_back(row.first);
    return headers;
  }
  // Uses the exporter's own naming function, so that the tests find the file; the literal name is
  // checked once, in the first test.
  static std::string ScriptPage() {
    return ObjectPageName(ObjectType::ActiveLinks, testing::kScriptActiveLink);
  }
};

// Markup and script in names, help texts, group names and diaries read as text and leave the
// pages valid.
TEST_F(ActiveLinkPagesTest, PageOfAnActiveLinkWithMarkupInEveryText) {
  ExportFolder folder(Folder());
  ASSERT_EQ(WriteActiveLinksHTML(folder, Control(), {testing::kScriptActiveLink}, HtmlSettings(),
                                 Groups()),
            1);
  // Characters unfit for a file name become digits: the angle brackets turn into 6 and 7, the
  // double quote into 9 and the slash into 2. The closing script tag in the name therefore reads
  // 62script7, while the ampersand and the spaces stay.
  EXPECT_EQ(ScriptPage(), "al_AL 6script7alert(9x9)62script7 & Co.html");
  const std::string page = Page(ScriptPage());
  // The name and the help text both contain a script tag, so one unescaped use of either would be
  // found here.
  EXPECT_EQ(page.find("<script"), std::string::npos);
  // The values are in page form: entities come from the sample texts, whereas the line break
  // between two actions is markup that the exporter adds.
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"State", "Enabled"},
      {"Order", "500"},
      {"Attached to Form", "HD Incident"},
      {"Attached to Form", "Form &lt;B&gt; &amp; &quot;C&quot;"},
      {"Attached to Form", "Third Form"},
      {"Execute On", "Button, Submit"},
      {"Button/Menu Field", "Go &amp; &lt;Search&gt;"},
      {"Field", "Notes &quot;Quoted&quot;"},
      {"Run If",
       "'Status' = &quot;New&quot; AND 'Short Description' LIKE &quot;%&lt;b&gt;&amp;%&quot;"},
      {"If Actions", "1) Set Fields<br />2) Message"},
      {"Else Actions", "1) Close Window"},
      {"Modified", "2023/11/14 11:13:20 PM"},
      {"Modified By", "Support &lt;Night&gt;"},
  };
  const auto rows = Rows(page);
  // The sizes must agree before the loop, which indexes expected by the rows of the page. On a
  // failure the whole page is printed, since a missing row would shift the ones after it.
  ASSERT_EQ(rows.size(), expected.size()) << page;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].first, expected[i].first) << i;
    EXPECT_EQ(rows[i].second, expected[i].second) << i;
  }
  EXPECT_NE(
      page.find("<title>AL &lt;script&gt;alert(&quot;x&quot;)&lt;/script&gt; &amp; Co</title>"),
      std::string::npos);
  EXPECT_NE(page.find("<p id=\"summaryobjecttype\">Object Type: Active Link</p>"),
            std::string::npos);
  EXPECT_NE(
      page.find("<br />\r\nPublic; Support &lt;Tier 1&gt; &amp; &quot;Co&quot;; Night Shift\r\n"),
      std::string::npos);
  // The help text keeps its line break as CR LF, and its single quotes stay as they are. The diary
  // below shows the other treatment: its line break becomes a break tag.
  EXPECT_NE(page.find("&lt;script&gt;alert('help')&lt;/script&gt;\r\nSecond line &amp; more"),
            std::string::npos);
  EXPECT_NE(page.find("<p class=\"changehistorytext\">Created &lt;b&gt;bold&lt;/b&gt; &amp; "
                      "&quot;quoted&quot;.<br />Second line.</p><br />"),
            std::string::npos);
  EXPECT_NE(page.find("<hr />\r\n<p class=\"changehistoryuser\">Support &lt;Night&gt;</p>"),
            std::string::npos);
  // The list export writes no links in attribute rows.
  EXPECT_EQ(page.find("class=\"attributes\" href"), std::string::npos);

  const std::string list = Page("~activelinks.html");
  EXPECT_NE(list.find("<td class=\"listtables\">Enabled</td>\r\n<td class=\"listtables\">500</td>"),
            std::string::npos);
  // In a link the file name is percent-encoded on top of the digit replacement: a space becomes
  // %20 and the ampersand %26, while the digits and parentheses stay. The visible text is the
  // escaped object name, not the file name.
  EXPECT_NE(list.find("href=\"al_AL%206script7alert(9x9)62script7%20%26%20Co.html\">AL &lt;script"),
            std::string::npos);
  EXPECT_TRUE(testing::ValidXhtmlFolder(Folder()));
}

TEST_F(ActiveLinkPagesTest, OptionalRowsAreLeftOutWhenEmpty) {
  ExportFolder folder(Folder());
  ASSERT_EQ(
      WriteActiveLinksHTML(folder, Control(), {"Disabled Else Only"}, HtmlSettings(), Groups()), 1);
  const std::string page = Page("al_Disabled Else Only.html");
  // Compared with the page in the test above, the rows for the button field, the field, the Run If
  // text and the If Actions are gone, with no empty row in their place.
  EXPECT_EQ(Headers(page),
            (std::vector<std::string>{"State", "Order", "Attached to Form", "Execute On",
                                      "Else Actions", "Modified", "Modified By"}));
  const auto rows = Rows(page);
  EXPECT_EQ(rows[0].second, "Disabled");
  // Execute On is not one of the optional rows: with nothing to list it says None.
  EXPECT_EQ(rows[3].second, "None");
  // The boxes for permissions, help text and change history are left out whole, so not even their
  // class names may occur on the page.
  EXPECT_EQ(page.find("permissionsbox"), std::string::npos);
  EXPECT_EQ(page.find("helptextbox"), std::string::npos);
  EXPECT_EQ(page.find("changehistorybox"), std::string::npos);
  EXPECT_NE(Page("~activelinks.html").find("<td class=\"listtables\">Disabled</td>"),
            std::string::npos);
}

// In the documentation of whole forms the rows link: a form the export documents, and the
// field pages when fields are documented.
TEST_F(ActiveLinkPagesTest, FormListLinksTheFormsOfTheExportAndTheFields) {
  // The form with markup in its name is left out on purpose: the active link is attached to it
  // too, which gives one form row that must not link.
  const std::vector<std::string> forms = {testing::kIncidentForm, testing::kThirdForm};
  for (const int fields : {1, 0}) {
    // A new folder for each pass, so that pages written with fields on cannot influence the pass
    // with fields off.
    testing::TempFolder other;
    ExportFolder folder(other.Path().string() + "/");
    HtmlSettings settings;
    settings.fields = fields;
    ASSERT_EQ(WriteFormActiveLinksHTML(folder, "form_HD Incident_activelinks", Control(), forms, 0,
                                       settings, Groups()),
              1);
    const auto rows = Rows(testing::ReadFileBytes(other.File(ScriptPage())));
    // Rows 2 to 4 are the three attached forms and row 6 is the button field, in the order of the
    // table in the first test. The form links do not depend on settings.fields, so they are
    // expected in both passes.
    EXPECT_EQ(rows[2].second,
              "<a class=\"attributes\" href=\"form_HD%20Incident.html\">HD Incident</a>");
    EXPECT_EQ(rows[3].second, "Form &lt;B&gt; &amp; &quot;C&quot;");
    EXPECT_EQ(rows[4].second,
              "<a class=\"attributes\" href=\"form_Third%20Form.html\">Third Form</a>");
    if (fields != 0) {
      // The field's page name joins the form name and the field name with an underscore. Both go
      // through the same replacement as above, so the brackets around Search become 6 and 7.
      EXPECT_EQ(rows[6].second,
                "<a class=\"attributes\" href=\"fld_HD%20Incident_Go%20%26%20"
                "6Search7.html\">"
                "Go &amp; &lt;Search&gt;</a>");
    } else {
      EXPECT_EQ(rows[6].second, "Go &amp; &lt;Search&gt;");
    }
    EXPECT_TRUE(testing::ValidXhtmlFolder(other.Path()));
  }
}

TEST_F(ActiveLinkPagesTest, ExportingTwiceWritesNothingTheSecondTime) {
  const std::vector<std::string> names = testing::HtmlSampleActiveLinks();
  ExportFolder first(Folder());
  ASSERT_EQ(WriteActiveLinksHTML(first, Control(), names, HtmlSettings(), Groups()), 1);
  const std::vector<std::string> files = testing::FolderFiles(Folder());
  EXPECT_EQ(files.size(), names.size());  // the shared page and the list page make up for it
  // A new ExportFolder on the same path has a tally of its own, which covers the second run only.
  ExportFolder second(Folder());
  EXPECT_EQ(WriteActiveLinksHTML(second, Control(), names, HtmlSettings(), Groups()), 1);
  // The export still returns 1, so the result does not tell whether files were written; the tally
  // does. Finding the same files afterwards shows that nothing was added or removed.
  EXPECT_EQ(second.Tally().pagesWritten, 0);
  EXPECT_EQ(testing::FolderFiles(Folder()), files);
  EXPECT_TRUE(testing::ValidXhtmlFolder(Folder()));
}

}  // namespace
}  // namespace veltrane
