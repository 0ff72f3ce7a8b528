/*
 * Runs the application export against the sample server and reads the written pages back as text.
 * WriteApplicationsHTML gets a list of names and an ExportFolder; the tests then compare its
 * return value, the folder's tally and the page bytes, which together tell a written page from a
 * name not found or a page already there. ApplicationFormsOf is tested apart, without a server, on
 * a reference list made by hand.
 */
#include "htmldoc/application_pages.h"

#include <gtest/gtest.h>

#include "htmldoc/page_names.h"
#include "support/html_link_check.h"
#include "support/html_sample_server.h"

namespace veltrane {
namespace {

using testing::AttributeRows;

class ApplicationPagesTest : public testing::HtmlExportTest {
 protected:
  static std::string AppPage() {
    return ObjectPageName(ObjectType::Applications, testing::kScriptApplication);
  }
};

// An application whose primary form is also one of its forms shows it once; its forms get
// their pages with their lists; a container of another type gets no row.
TEST_F(ApplicationPagesTest, ApplicationsWithTheirForms) {
  ExportFolder folder(Folder());
  // The result is 1 although one of the three names is no application: such a name goes into the
  // tally and does not fail the export.
  ASSERT_EQ(
      WriteApplicationsHTML(folder, Control(),
                            {testing::kScriptApplication, testing::kScriptPackingList, "Bare App"},
                            HtmlSettings(), Groups()),
      1);
  EXPECT_EQ(folder.Tally().namesMissing, (std::vector<std::string>{testing::kScriptPackingList}));
  const std::string page = Page(AppPage());
  EXPECT_EQ(AttributeRows(page),
            (std::vector<std::string>{
                "State: Production &lt;live&gt;",
                "Label: App &lt;label&gt;",
                "Description: Applies &amp; more",
                "Primary Form: <a class=\"attributes\" href=\"form_HD%20Incident.html\">HD "
                "Incident</a>",
                "Form: <a class=\"attributes\" href=\"form_Third%20Form.html\">Third Form</a>",
                "Modified: 2023/11/15 12:35:00 AM",
                "Modified By: Demo",
            }));
  EXPECT_NE(page.find("Support &lt;Tier 1&gt; &amp; &quot;Co&quot; (Visible)"), std::string::npos);
  EXPECT_NE(page.find("App &lt;help&gt;"), std::string::npos);
  EXPECT_TRUE(folder.HasPage("form_HD Incident.html"));
  EXPECT_TRUE(folder.HasPage("form_HD Incident_activelinks.html"));
  EXPECT_TRUE(folder.HasPage("form_Third Form.html"));
  // The shared third form got its page once and is not reported as found in the folder.
  EXPECT_TRUE(folder.Tally().pagesExisting.empty());
  // Bare App's form comes first because the rows for state, label, description and primary form
  // are left out, not written empty.
  EXPECT_EQ(AttributeRows(Page("app_Bare App.html"))[0],
            "Form: <a class=\"attributes\" href=\"form_Third%20Form.html\">Third Form</a>");

  const std::string home = Page(kHomePage);
  EXPECT_NE(home.find("<th>Name</th>\r\n<th>State</th>\r\n<th>Modified</th>\r\n<th>Modified "
                      "By</th>"),
            std::string::npos);
  EXPECT_NE(home.find("<td class=\"listtables\">Production &lt;live&gt;</td>"), std::string::npos);
  // Bare App, second of the applications found, has an empty state cell.
  EXPECT_NE(home.find("<tr class=\"listtableseven\">\r\n<td class=\"listtables\"><a "
                      "class=\"listtables\" href=\"app_Bare%20App.html\">Bare App</a></td>\r\n"
                      "<td class=\"listtables\"></td>"),
            std::string::npos);
  // The total is 2 for three names, since the packing list is dropped before the counting starts.
  EXPECT_EQ(ui.progresses.front().texts.front(), "Writing cross-reference for application 1 of 2");
  EXPECT_TRUE(testing::ValidXhtmlFolder(Folder()));
  EXPECT_TRUE(testing::AllLinksResolve(Folder()));
}

TEST_F(ApplicationPagesTest, WithoutTheFormsOptionTheFormsArePlainText) {
  HtmlSettings settings;
  settings.forms = 0;
  ExportFolder folder(Folder());
  ASSERT_EQ(
      WriteApplicationsHTML(folder, Control(), {testing::kScriptApplication}, settings, Groups()),
      1);
  // The exact file list proves that no form page was written, so a link on the primary form would
  // lead nowhere.
  EXPECT_EQ(testing::FolderFiles(Folder()), (std::vector<std::string>{AppPage(), kHomePage}));
  EXPECT_EQ(AttributeRows(Page(AppPage()))[3], "Primary Form: HD Incident");

  // A folder with a home page takes no further export.
  ExportFolder again(Folder());
  // The result is still 1: a folder turned away because of its home page is no failure, and the
  // tally has to be read to see that nothing was written.
  EXPECT_EQ(WriteApplicationsHTML(again, Control(), {"Bare App"}, HtmlSettings(), Groups()), 1);
  EXPECT_EQ(again.Tally().pagesWritten, 0);
  EXPECT_EQ(again.Tally().pagesExisting, std::vector<std::string>{kHomePage});
}

TEST(ApplicationFormsTest, PairsOfMarkerAndForm) {
  using arapi::ARReferenceStruct;
  arapi::ARReferenceList list;
  // A marker gives its meaning to the one form right after it. B follows a form marker, Loose
  // follows another form and is dropped, A follows the primary marker and later a form marker, and
  // the last marker has no form behind it and adds nothing.
  list.referenceList = {
      ARReferenceStruct{arapi::AR_REFERENCE_APPLICATION_FORM, "", "", ""},
      ARReferenceStruct{arapi::AR_REFERENCE_SCHEMA, "B", "", ""},
      ARReferenceStruct{arapi::AR_REFERENCE_SCHEMA, "Loose", "", ""},
      ARReferenceStruct{arapi::AR_REFERENCE_APPLICATION_PRIMARY_FORM, "", "", ""},
      ARReferenceStruct{arapi::AR_REFERENCE_SCHEMA, "A", "", ""},
      ARReferenceStruct{arapi::AR_REFERENCE_APPLICATION_FORM, "", "", ""},
      ARReferenceStruct{arapi::AR_REFERENCE_SCHEMA, "A", "", ""},
      ARReferenceStruct{arapi::AR_REFERENCE_APPLICATION_FORM, "", "", ""},
  };
  const ApplicationForms forms = ApplicationFormsOf(list);
  EXPECT_EQ(forms.primary, std::vector<std::string>{"A"});
  // A stays in both lists here, so leaving out the repeated row is left to the page writer.
  EXPECT_EQ(forms.forms, (std::vector<std::string>{"B", "A"}));
}

}  // namespace
}  // namespace veltrane
