/*
 * Checks the HTML pages of active link guides, both in the export of a list of names and in the
 * documentation of whole forms. The tests export from the sample server into temporary folders,
 * read the pages back and compare the attribute rows that Rows cuts out of the markup. The second
 * test relies on the order of calls: it writes guides alone, then active links before guides in
 * another folder, to show when a row becomes a link.
 */
#include "htmldoc/active_link_guide_pages.h"

#include <gtest/gtest.h>

#include "htmldoc/active_link_pages.h"
#include "htmldoc/page_names.h"
#include "support/html_sample_server.h"

namespace veltrane {
namespace {

class ActiveLinkGuidePagesTest : public testing::HtmlExportTest {
 protected:
  // The attribute rows of a page as "header: value cell".
  static std::vector<std::string> Rows(const std::string& page) {
    std::vector<std::string> rows;
    const std::string header = "<td class=\"attributesheader\">";
    const std::string value = "<td class=\"attributes\">";
    for (std::size_t at = page.find(header); at != std::string::npos;
         at = page.find(header, at + 1)) {
      // h is the start of the header text and v that of the value cell after it; both texts run to
      // the closing tag of their cell. Entities and links are kept as written, so the expectations
      // see the escaping.
      const std::size_t h = at + header.size();
      const std::size_t v = page.find(value, h) + value.size();
      rows.push_back(page.substr(h, page.find("</td>", h) - h) + ": " +
                     page.substr(v, page.find("</td>", v) - v));
    }
    return rows;
  }
  static std::string GuidePage() {
    return ObjectPageName(ObjectType::ActiveLinkGuides, testing::kScriptGuide);
  }
};

TEST_F(ActiveLinkGuidePagesTest, ListExportOfTheGuidesAmongTheNames) {
  ExportFolder folder(Folder());
  // The result is 1 although two guide pages are written, so it is no count of guides.
  ASSERT_EQ(WriteActiveLinkGuidesHTML(folder, Control(),
                                      {testing::kScriptGuide, "Not A Guide", "Bare Guide", "Gone"},
                                      HtmlSettings(), Groups()),
            1);
  // The whole folder is compared, which also shows that the two names that are no guides left no
  // page. The list page comes last because the tilde sorts after the letters.
  EXPECT_EQ(
      testing::FolderFiles(Folder()),
      (std::vector<std::string>{"alg_Bare Guide.html", GuidePage(), "~activelinkguides.html"}));
  EXPECT_EQ(folder.Tally().namesMissing, (std::vector<std::string>{"Not A Guide", "Gone"}));
  const std::string page = Page(GuidePage());
  // Comparing the complete vector checks the order of the rows and that there are no others. A
  // header may repeat: two forms and two active links give two rows each.
  EXPECT_EQ(Rows(page),
            (std::vector<std::string>{
                "Label: Label &lt;one&gt;",
                "Description: Walks &amp; &quot;talks&quot;",
                "Attached to Form: HD Incident",
                "Attached to Form: Third Form",
                "Active Link: Step 01",
                "Active Link: AL &lt;script&gt;alert(&quot;x&quot;)&lt;/script&gt; &amp; Co",
                "Modified: 2023/11/15 12:13:20 AM",
                "Modified By: Demo",
            }));
  // The groups stand outside the attribute rows, so Rows does not return them and the raw page is
  // searched.
  EXPECT_NE(
      page.find("<br />\r\nSupport &lt;Tier 1&gt; &amp; &quot;Co&quot; (Visible); Night Shift "
                "(Hidden)\r\n"),
      std::string::npos);
  EXPECT_NE(page.find("Guide &lt;help&gt;"), std::string::npos);
  EXPECT_NE(page.find("<p class=\"changehistorytext\">Made.</p>"), std::string::npos);
  EXPECT_NE(page.find("<p id=\"attributestitle\">Active Link Guide Attributes</p>"),
            std::string::npos);
  // The Label and Description rows are missing here, not written with an empty value.
  EXPECT_EQ(Rows(Page("alg_Bare Guide.html")),
            (std::vector<std::string>{"Attached to Form: Third Form", "Active Link: Step 02",
                                      "Modified: 2023/11/15 12:15:00 AM", "Modified By: Demo"}));
  const std::string list = Page("~activelinkguides.html");
  EXPECT_NE(
      list.find("<tr>\r\n<th>Name</th>\r\n<th>Modified</th>\r\n<th>Modified By</th>\r\n</tr>"),
      std::string::npos);
  EXPECT_NE(list.find("<td colspan=\"100\">Active Link Guides on html</td>"), std::string::npos);
  // The total counts the 4 names asked for, not the 2 guides found.
  EXPECT_EQ(ui.progresses.front().texts.front(), "Writing active link guide 1 of 4");
  EXPECT_TRUE(testing::ValidXhtmlFolder(Folder()));
}

// In the documentation of whole forms a guide links the forms of the export and the pages of
// the active links written before it.
TEST_F(ActiveLinkGuidePagesTest, FormListLinksTheActiveLinkPagesAlreadyWritten) {
  // The position in this list matters: the number passed after it to the export picks the form
  // whose list is written, 0 for the third form and 1 for the quoted one.
  const std::vector<std::string> forms = {testing::kThirdForm, testing::kQuotedForm};
  ExportFolder folder(Folder());
  ASSERT_EQ(
      WriteFormActiveLinkGuidesHTML(folder, "first", Control(), forms, 0, HtmlSettings(), Groups()),
      1);
  EXPECT_NE(Page("first.html").find("href=\"~Home.html\">HOME</a>"), std::string::npos);
  std::vector<std::string> rows = Rows(Page(GuidePage()));
  // HD Incident is attached to the guide but is not in forms, so its name stays plain text, while
  // Third Form in the next row is linked.
  EXPECT_EQ(rows[2], "Attached to Form: HD Incident");
  EXPECT_EQ(
      rows[3],
      "Attached to Form: <a class=\"attributes\" href=\"form_Third%20Form.html\">Third Form</a>");
  // No active link page has been written to this folder, so there is nothing to link to.
  EXPECT_EQ(rows[4], "Active Link: Step 01");

  testing::TempFolder second;
  ExportFolder later(second.Path().string() + "/");
  // The active links must come first, into the same ExportFolder. With the two calls swapped, the
  // guide's rows would stay plain as in the first folder.
  ASSERT_EQ(WriteFormActiveLinksHTML(later, "als", Control(), forms, 0, HtmlSettings(), Groups()),
            1);
  ASSERT_EQ(
      WriteFormActiveLinkGuidesHTML(later, "algs", Control(), forms, 0, HtmlSettings(), Groups()),
      1);
  rows = Rows(testing::ReadFileBytes(second.File(GuidePage())));
  EXPECT_EQ(rows[4], "Active Link: <a class=\"attributes\" href=\"al_Step%2001.html\">Step 01</a>");
  // Only the start of the link is compared; the digits 6 and 7 stand in the page name where the
  // object name has its angle brackets.
  EXPECT_TRUE(rows[5].starts_with("Active Link: <a class=\"attributes\" href=\"al_AL%206script7"))
      << rows[5];
  EXPECT_TRUE(testing::ValidXhtmlFolder(second.Path()));

  // A form that owns no active link guide gets no list.
  EXPECT_EQ(
      WriteFormActiveLinkGuidesHTML(folder, "none", Control(), forms, 1, HtmlSettings(), Groups()),
      0);
  // Besides the result 0, no empty list page may be left behind.
  EXPECT_FALSE(folder.HasPage("none.html"));
  EXPECT_TRUE(testing::ValidXhtmlFolder(Folder()));
}

}  // namespace
}  // namespace veltrane
