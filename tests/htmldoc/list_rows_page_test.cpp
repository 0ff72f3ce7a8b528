/*
 * Checks the export of a message list to one HTML page, first as the string ListRowsPage returns
 * and then as the file WriteListHTML writes. The fixture fills three columns and three rows, with
 * markup characters in two cells, and leaves hiding and selection to the tests. The file tests
 * queue a save dialog answer in ui before the export asks for its path, then look at the result's
 * tally and at the folder.
 */
#include "htmldoc/list_rows_page.h"

#include <gtest/gtest.h>

#include "support/html_sample_server.h"

namespace veltrane {
namespace {

class ListRowsPageTest : public testing::HtmlExportTest {
 protected:
  void SetUp() override {
    HtmlExportTest::SetUp();
    list.AddColumn("Message Number");
    list.AddColumn("Message Type");
    list.AddColumn("Message Test");
    list.AppendRow({"1", "Note", "a < b & \"c\""});
    list.AppendRow({"2", "Error", "<script>x</script>"});
    list.AppendRow({"3", "Warning", "third"});
  }

  ListModel list;
};

TEST_F(ListRowsPageTest, ShownColumnsAndSelectedRows) {
  // Index 1 is Message Type, so the page shows columns 0 and 2. Row 1, the one with the script
  // tag, is not selected and must stay out.
  list.SetColumnHidden(1, true);
  list.SetSelected(0, true);
  list.SetSelected(2, true);
  const std::string page = ListRowsPage(list, "MessageList.html", "demo", HtmlSettings());
  EXPECT_NE(page.find("<title>MessageList.html</title>"), std::string::npos);
  EXPECT_NE(
      page.find(
          "<p id=\"title\">Action Request System</p>\n<p id=\"subtitle\">Object Reference</p>"),
      std::string::npos);
  EXPECT_NE(
      page.find(
          "<!-- Begin Navigation -->\n<div id=\"navigation\">\n</div>\n<!-- End Navigation -->"),
      std::string::npos);
  EXPECT_EQ(page.find("summary"), std::string::npos);
  EXPECT_NE(page.find("<tr>\n<th>Message Number</th>\n<th>Message Test</th>\n</tr>"),
            std::string::npos);
  EXPECT_NE(page.find("<td colspan=\"100\">Objects on demo</td>"), std::string::npos);
  // Odd and even go by the rows written, not by their place in the list: the third row is the
  // second on the page and gets the even class.
  EXPECT_NE(
      page.find(
          "<tr class=\"listtablesodd\">\n<td class=\"listtables\">1</td><td class=\"listtables\">"
          "a &lt; b &amp; &quot;c&quot;</td></tr>\n"
          "<tr class=\"listtableseven\">\n<td class=\"listtables\">3</td>"
          "<td class=\"listtables\">third</td></tr>\n</table>"),
      std::string::npos)
      << page;
}

TEST_F(ListRowsPageTest, WritesThePageWhereThePersonSaysAndValidates) {
  list.SetAllSelected(true);
  const std::string path = Folder() + "Chosen Name";
  ui.saveFileAnswers.push_back(path + ".html");
  const auto result = WriteListHTML(list, "MessageList.html", "demo");
  ASSERT_TRUE(result.has_value());
  ASSERT_EQ(ui.saveRequests.size(), 1u);
  EXPECT_EQ(ui.saveRequests[0].defaultName, "MessageList.html");
  EXPECT_EQ(ui.saveRequests[0].defaultExtension, ".html");
  EXPECT_EQ(ui.saveRequests[0].filter, "html files (*.html)|*.html||");
  EXPECT_EQ(result->folder, Folder());
  EXPECT_EQ(result->tally.pagesWritten, 1);
  const std::string page = Page("Chosen Name.html");
  // The title follows the name chosen in the dialog, not the default passed in, and the file has
  // CRLF line ends where ListRowsPage gives plain LF.
  EXPECT_NE(page.find("<title>Chosen Name.html</title>\r\n"), std::string::npos);
  EXPECT_EQ(page.find("<script"), std::string::npos);
  EXPECT_TRUE(testing::ValidXhtml({path + ".html"}));
  EXPECT_FALSE(ui.busy);
}

TEST_F(ListRowsPageTest, TheSavedBannerOptionsApply) {
  HtmlSettings settings;
  settings.includeBanner = 0;
  // WriteListHTML takes no settings, so the banner choice has to be in the options file before the
  // call.
  ASSERT_EQ(SaveHTMLOptionsTo(OptionsFile(), settings), 1);
  ui.saveFileAnswers.push_back(Folder() + "SQL.html");
  ASSERT_TRUE(WriteListHTML(list, "SQL.html", "demo").has_value());
  EXPECT_EQ(Page("SQL.html").find("<div id=\"header\">"), std::string::npos);
}

TEST_F(ListRowsPageTest, NoRowsOrACancelledDialogWriteNothing) {
  ListModel empty;
  empty.AddColumn("Image");
  EXPECT_FALSE(WriteListHTML(empty, "ImageList.html", "demo").has_value());
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "No items to export.");
  EXPECT_TRUE(ui.messages[0].isError);
  EXPECT_TRUE(ui.saveRequests.empty());

  ui.saveFileAnswers.push_back(std::nullopt);
  EXPECT_FALSE(WriteListHTML(list, "ImageList.html", "demo").has_value());
  EXPECT_TRUE(testing::FolderFiles(Folder()).empty());
}

TEST_F(ListRowsPageTest, AFileThatCannotBeWrittenIsCounted) {
  // The folder missing/ is never created. A path was chosen all the same, so a result comes back
  // with the failure in its tally, unlike a cancelled dialog, which gives no result.
  ui.saveFileAnswers.push_back(Folder() + "missing/SQL.html");
  const auto result = WriteListHTML(list, "SQL.html", "demo");
  ASSERT_TRUE(result.has_value());
  EXPECT_EQ(result->tally.pagesWritten, 0);
  ASSERT_EQ(result->tally.pagesFailed.size(), 1u);
}

}  // namespace
}  // namespace veltrane
