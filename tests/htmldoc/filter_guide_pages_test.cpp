/*
 * Exports filter guides as a list of named guides and as the list of one form, and compares how
 * the two treat attached forms. The list export names them as plain text whatever the folder
 * holds; the form list links a form when its page is there or open for writing. The tests put form
 * pages into the folder by hand through PageFile before the export runs.
 */
#include "htmldoc/filter_guide_pages.h"

#include <gtest/gtest.h>

#include "htmldoc/page_names.h"
#include "support/html_link_check.h"
#include "support/html_sample_server.h"

namespace veltrane {
namespace {

using testing::AttributeRows;

class FilterGuidePagesTest : public testing::HtmlExportTest {
 protected:
  static std::string GuidePage() {
    return ObjectPageName(ObjectType::FilterGuides, testing::kScriptFilterGuide);
  }
};

TEST_F(FilterGuidePagesTest, ListExportLinksNothing) {
  ExportFolder folder(Folder());
  {
    // A form page in the folder is still not linked from a list export.
    PageFile form(folder, "form_HD Incident.html");
    form.Write("x");
    form.Commit();
  }
  // Two of the three names give no guide; both are tallied in the order given and the result stays
  // 1.
  ASSERT_EQ(WriteFilterGuidesHTML(folder, Control(),
                                  {testing::kScriptFilterGuide, testing::kScriptGuide, "Gone"},
                                  HtmlSettings()),
            1);
  EXPECT_EQ(folder.Tally().namesMissing, (std::vector<std::string>{testing::kScriptGuide, "Gone"}));
  const std::string page = Page(GuidePage());
  EXPECT_EQ(AttributeRows(page), (std::vector<std::string>{
                                     "Label: FG &lt;label&gt;",
                                     "Description: Filters &amp; co",
                                     "Attached to Form: HD Incident",
                                     "Attached to Form: Third Form",
                                     "Modified: 2023/11/15 12:26:40 AM",
                                     "Modified By: Demo",
                                 }));
  EXPECT_EQ(page.find("permissionsbox"), std::string::npos);
  EXPECT_NE(page.find("FG &lt;help&gt;"), std::string::npos);
  EXPECT_NE(page.find("<p class=\"changehistorytext\">Guided."), std::string::npos);
  // HOME leads to the list itself here, while in a form's list it leads to the site's home page.
  EXPECT_NE(page.find("href=\"~filterguides.html\">HOME</a>"), std::string::npos);
  const std::string list = Page("~filterguides.html");
  EXPECT_NE(list.find("<title>Filter Guide List</title>"), std::string::npos);
  EXPECT_NE(list.find("<td colspan=\"100\">Filter Guides on html</td>"), std::string::npos);
  EXPECT_EQ(ui.progresses.front().texts.front(), "Writing filter guide 1 of 3");
  // The page placed above holds a bare x, which is no valid XHTML, and has to go before the folder
  // is checked.
  std::filesystem::remove(Folder() + "form_HD Incident.html");
  EXPECT_TRUE(testing::ValidXhtmlFolder(Folder()));
}

// In a form's list a guide links the form pages that are there (or being written) when it is.
TEST_F(FilterGuidePagesTest, FormListLinksTheFormPagesThere) {
  ExportFolder folder(Folder());
  // This page is not committed: the open PageFile alone makes the export treat the form page as
  // there, so it has to live until the export is done.
  PageFile formPage(folder, "form_HD Incident.html");
  ASSERT_EQ(
      WriteFormFilterGuidesHTML(folder, "fgs", Control(),
                                {testing::kIncidentForm, testing::kThirdForm}, 0, HtmlSettings()),
      1);
  const std::vector<std::string> rows = AttributeRows(Page(GuidePage()));
  EXPECT_EQ(rows[2],
            "Attached to Form: <a class=\"attributes\" href=\"form_HD%20Incident.html\">HD "
            "Incident</a>");
  EXPECT_EQ(rows[3], "Attached to Form: Third Form");
  EXPECT_NE(Page("fgs.html").find("href=\"~Home.html\">HOME</a>"), std::string::npos);
  // The incident form also owns "Not A Guide".
  EXPECT_TRUE(folder.HasPage("fg_Not A Guide.html"));
  // A form without guides gives 0 and no list page.
  EXPECT_EQ(WriteFormFilterGuidesHTML(folder, "none", Control(), {testing::kQuotedForm}, 0,
                                      HtmlSettings()),
            0);
  EXPECT_FALSE(folder.HasPage("none.html"));
}

}  // namespace
}  // namespace veltrane
