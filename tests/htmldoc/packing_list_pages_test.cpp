/*
 * Exports three names as packing lists from the sample server and checks their pages, the list
 * page and the tally. One name belongs to a web service, so it must be reported as missing rather
 * than written. The other two are a packing list with label, description, help and history, and a
 * bare one that shows which parts of the page are left out.
 */
#include "htmldoc/packing_list_pages.h"

#include <gtest/gtest.h>

#include "htmldoc/page_names.h"
#include "support/html_sample_server.h"

namespace veltrane {
namespace {

using testing::AttributeRows;

class PackingListPagesTest : public testing::HtmlExportTest {};

TEST_F(PackingListPagesTest, ListExport) {
  ExportFolder folder(Folder());
  ASSERT_EQ(
      WritePackingListsHTML(folder, Control(),
                            {testing::kScriptPackingList, testing::kScriptWebService, "Bare PL"},
                            HtmlSettings()),
      1);
  EXPECT_EQ(folder.Tally().namesMissing, (std::vector<std::string>{testing::kScriptWebService}));
  const std::string page =
      Page(ObjectPageName(ObjectType::PackingLists, testing::kScriptPackingList));
  // Markup characters in the server's texts come out escaped. The rows are compared as a whole, so
  // an extra or reordered one fails.
  EXPECT_EQ(AttributeRows(page), (std::vector<std::string>{
                                     "Label: PL &lt;label&gt;",
                                     "Description: Packed &amp; sent",
                                     "Modified: 2023/11/15 12:31:40 AM",
                                     "Modified By: Demo",
                                 }));
  EXPECT_EQ(page.find("permissionsbox"), std::string::npos);
  EXPECT_NE(page.find("PL &lt;help&gt;"), std::string::npos);
  EXPECT_NE(page.find("<p class=\"changehistorytext\">Packed."), std::string::npos);
  EXPECT_NE(page.find("<p id=\"attributestitle\">Packing List Attributes</p>"), std::string::npos);
  const std::string bare = Page("pl_Bare PL.html");
  // Without a label and a description the modified date moves up to the first row.
  EXPECT_EQ(AttributeRows(bare)[0], "Modified: 2023/11/15 12:33:20 AM");
  EXPECT_EQ(bare.find("helptextbox"), std::string::npos);
  EXPECT_EQ(bare.find("changehistorybox"), std::string::npos);
  const std::string list = Page("~packinglists.html");
  EXPECT_NE(list.find("<title>Packing List List</title>"), std::string::npos);
  EXPECT_NE(list.find("<td colspan=\"100\">Packing Lists on html</td>"), std::string::npos);
  // Counts the names asked for, the missing one too.
  EXPECT_EQ(ui.progresses.front().texts.front(), "Writing packing list 1 of 3");
  EXPECT_TRUE(testing::ValidXhtmlFolder(Folder()));
}

}  // namespace
}  // namespace veltrane
