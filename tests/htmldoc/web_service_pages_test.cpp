/*
 * Exports web services of the sample server to HTML and reads the written pages back. One test
 * starts from a list of web service names, the other from a list of forms, and both look at the
 * attribute rows of the same web service page. The fixture supplies the folder, the connection,
 * the groups and the recorded progress texts.
 */
#include "htmldoc/web_service_pages.h"

#include <gtest/gtest.h>

#include "htmldoc/page_names.h"
#include "support/html_sample_server.h"

namespace veltrane {
namespace {

using testing::AttributeRows;

class WebServicePagesTest : public testing::HtmlExportTest {
 protected:
  static std::string ServicePage() {
    return ObjectPageName(ObjectType::WebServices, testing::kScriptWebService);
  }
};

TEST_F(WebServicePagesTest, ListExportWithPermissions) {
  ExportFolder folder(Folder());
  // The result is 1 although two names are passed, so it is not the number of web services
  // written. The assertion stops the test here, because everything below reads the pages of this
  // call.
  ASSERT_EQ(WriteWebServicesHTML(folder, Control(), {"Bare WS", testing::kScriptWebService},
                                 HtmlSettings(), Groups()),
            1);
  const std::string page = Page(ServicePage());
  // The whole list is compared, which fixes the order of the rows and rules out further ones.
  // Angle brackets are escaped, while the apostrophe and the percent sign stay. Both forms are
  // plain text here; the next test shows one as a link.
  EXPECT_EQ(AttributeRows(page), (std::vector<std::string>{
                                     "Label: WS label",
                                     "Description: Serves &lt;xml&gt;",
                                     "Attached to Form: HD Incident",
                                     "Attached to Form: It's 100% Form",
                                     "Modified: 2023/11/15 12:28:20 AM",
                                     "Modified By: Demo",
                                 }));
  EXPECT_NE(page.find("Support &lt;Tier 1&gt; &amp; &quot;Co&quot; (Visible); Night Shift "
                      "(Hidden)"),
            std::string::npos);
  // Without label, description and forms the first row is "Modified"; no permissions box.
  const std::string bare = Page("ws_Bare WS.html");
  EXPECT_EQ(AttributeRows(bare)[0], "Modified: 2023/11/15 12:30:00 AM");
  EXPECT_EQ(bare.find("permissionsbox"), std::string::npos);
  const std::string list = Page("~webservices.html");
  // The links write the space of a name as %20, while the file on disk keeps it, as in "ws_Bare
  // WS.html". The list shows "Bare WS" before the other web service.
  EXPECT_LT(list.find("ws_Bare%20WS.html"), list.find("ws_WS%20"));
  EXPECT_NE(list.find("<td colspan=\"100\">Web Services on html</td>"), std::string::npos);
  EXPECT_EQ(ui.progresses.front().texts.front(), "Writing web service 1 of 2");
  EXPECT_TRUE(testing::ValidXhtmlFolder(Folder()));
}

TEST_F(WebServicePagesTest, FormListLinksItsOwnForm) {
  ExportFolder folder(Folder());
  // Gives the folder a page for the second form before the export, which is the page the link
  // below leads to.
  PageFile formPage(folder, "form_It's 100% Form.html");
  // The 1 is the place of kQuotedForm in the list, counted from 0; that form becomes the link and
  // the other one stays text.
  ASSERT_EQ(WriteFormWebServicesHTML(folder, "wss", Control(),
                                     {testing::kIncidentForm, testing::kQuotedForm}, 1,
                                     HtmlSettings(), Groups()),
            1);
  const std::vector<std::string> rows = AttributeRows(Page(ServicePage()));
  EXPECT_EQ(rows[2], "Attached to Form: HD Incident");
  // In the address the spaces become %20 and the percent sign becomes %25, while the visible text
  // keeps the name as it is.
  EXPECT_EQ(rows[3],
            "Attached to Form: <a class=\"attributes\" href=\"form_It's%20100%25%20Form.html\">"
            "It's 100% Form</a>");
  // No web service is found for this form, so the result is 0 and the page "none.html" is not
  // begun.
  EXPECT_EQ(WriteFormWebServicesHTML(folder, "none", Control(), {testing::kThirdForm}, 0,
                                     HtmlSettings(), Groups()),
            0);
  EXPECT_FALSE(folder.HasPage("none.html"));
}

}  // namespace
}  // namespace veltrane
