// The list export and per-form list shapes, through the active link writers on the sample
// server.

#include "htmldoc/kind_pages.h"

#include <gtest/gtest.h>

#include "common/operation_flags.h"
#include "htmldoc/active_link_pages.h"
#include "htmldoc/page_names.h"
#include "support/html_sample_server.h"

namespace veltrane {
namespace {

class KindPagesTest : public testing::HtmlExportTest {
 protected:
  int Export(const std::vector<std::string>& names) {
    ExportFolder folder(Folder());
    const int result = WriteActiveLinksHTML(folder, Control(), names, HtmlSettings(), Groups());
    tally = folder.Tally();
    return result;
  }
  std::vector<std::string> Files() const { return testing::FolderFiles(Folder()); }
  static std::vector<std::string> Steps(int count) {
    std::vector<std::string> names;
    for (int i = 1; i <= count; ++i)
      names.push_back((i < 10 ? "Step 0" : "Step ") + std::to_string(i));
    return names;
  }
  // The rows of the list page, in order: the class of each and the page its name links.
  std::vector<std::string> ListRows() const {
    const std::string page = Page("~activelinks.html");
    std::vector<std::string> rows;
    for (std::size_t at = page.find("<tr class=\""); at != std::string::npos;
         at = page.find("<tr class=\"", at + 1)) {
      const std::size_t cls = at + 11;
      const std::size_t href = page.find("href=\"", at) + 6;
      rows.push_back(page.substr(cls, page.find('"', cls) - cls) + " " +
                     page.substr(href, page.find('"', href) - href));
    }
    return rows;
  }

  ExportTally tally;
};

TEST_F(KindPagesTest, ListPageAndOnePagePerObject) {
  EXPECT_EQ(Export(Steps(3)), 1);
  EXPECT_EQ(Files(), (std::vector<std::string>{"al_Step 01.html", "al_Step 02.html",
                                               "al_Step 03.html", "~activelinks.html"}));
  EXPECT_EQ(ListRows(), (std::vector<std::string>{"listtablesodd al_Step%2001.html",
                                                  "listtableseven al_Step%2002.html",
                                                  "listtablesodd al_Step%2003.html"}));
  EXPECT_EQ(tally.pagesWritten, 4);
  ASSERT_EQ(ui.progresses.size(), 1u);
  const testing::ProgressRecord& progress = ui.progresses.front();
  EXPECT_EQ(progress.title, "Progress");
  EXPECT_EQ(progress.upper, 3);
  EXPECT_EQ(progress.texts.front(), "Writing active link 1 of 3");
  EXPECT_EQ(progress.texts.back(), "Writing active link 3 of 3");
  EXPECT_EQ(progress.positions, (std::vector<int>{0, 1, 2}));
  EXPECT_TRUE(progress.destroyed);
  const std::string list = Page("~activelinks.html");
  EXPECT_NE(list.find("<title>Active Link List</title>"), std::string::npos);
  EXPECT_NE(list.find("<p id=\"summaryobjecttype\">Object Type: Active Links</p>"),
            std::string::npos);
  EXPECT_NE(list.find("<td colspan=\"100\">Active Links on html</td>"), std::string::npos);
  EXPECT_NE(list.find("href=\"~activelinks.html\">HOME</a>"), std::string::npos);
  EXPECT_NE(Page("al_Step 01.html").find("href=\"~activelinks.html\">HOME</a>"), std::string::npos);
  EXPECT_TRUE(testing::ValidXhtmlFolder(Folder()));
}

// An object no longer on the server leaves out its row and its page, but keeps its place in the
// alternation and the progress count.
TEST_F(KindPagesTest, AMissingObjectKeepsItsPlace) {
  EXPECT_EQ(Export({"Step 01", "Gone Meanwhile", "Step 02"}), 1);
  EXPECT_EQ(ListRows(), (std::vector<std::string>{"listtablesodd al_Step%2001.html",
                                                  "listtablesodd al_Step%2002.html"}));
  EXPECT_EQ(tally.namesMissing, std::vector<std::string>{"Gone Meanwhile"});
  EXPECT_EQ(ui.progresses.front().positions, (std::vector<int>{0, 1, 2}));
}

TEST_F(KindPagesTest, NoNameOnTheServerWritesNothing) {
  EXPECT_EQ(Export({"Gone", "Gone Too"}), 0);
  EXPECT_TRUE(Files().empty());
  EXPECT_EQ(tally.namesMissing, (std::vector<std::string>{"Gone", "Gone Too"}));
  EXPECT_TRUE(ui.progresses.empty());
}

TEST_F(KindPagesTest, AServerThatFailsIsReported) {
  ExportFolder folder(Folder());
  EXPECT_EQ(WriteActiveLinksHTML(folder, testing::ControlFor("gone", "Demo", "x"), Steps(2),
                                 HtmlSettings(), {}),
            0);
  EXPECT_TRUE(Files().empty());
  EXPECT_NE(folder.Tally().serverFailure.find("message 90"), std::string::npos)
      << folder.Tally().serverFailure;
}

// An existing list page makes the export write nothing; without it, the list is written again
// and the object pages already there stay as they are.
TEST_F(KindPagesTest, ExistingPagesAreNeverWrittenAgain) {
  ASSERT_EQ(Export(Steps(2)), 1);
  testing::WriteFileBytes(Folder() + "al_Step 01.html", "mine");
  EXPECT_EQ(Export(Steps(3)), 1);
  EXPECT_EQ(tally.pagesWritten, 0);
  EXPECT_EQ(tally.pagesExisting, std::vector<std::string>{"~activelinks.html"});
  EXPECT_EQ(Files().size(), 3u);

  std::filesystem::remove(Folder() + "~activelinks.html");
  EXPECT_EQ(Export(Steps(3)), 1);
  EXPECT_EQ(tally.pagesWritten, 2);  // the list and Step 03
  EXPECT_EQ(tally.pagesExisting, (std::vector<std::string>{"al_Step 01.html", "al_Step 02.html"}));
  EXPECT_EQ(Page("al_Step 01.html"), "mine");
  EXPECT_EQ(ListRows().size(), 3u);
}

TEST_F(KindPagesTest, StopAfterTheThirdObjectGivesACompleteListOfThree) {
  ui.progressScript.stopAt = 2;
  SetStopFlag(0);
  EXPECT_EQ(Export(Steps(10)), 1);
  EXPECT_EQ(Files(), (std::vector<std::string>{"al_Step 01.html", "al_Step 02.html",
                                               "al_Step 03.html", "~activelinks.html"}));
  EXPECT_EQ(ListRows().size(), 3u);
  EXPECT_NE(Page("~activelinks.html").find("</html>"), std::string::npos);
  EXPECT_TRUE(tally.stopped);
  EXPECT_EQ(GetStopFlag(), 1);
  EXPECT_TRUE(testing::ValidXhtmlFolder(Folder()));
}

TEST_F(KindPagesTest, CancelHalfwayLeavesNoPageBehind) {
  testing::WriteFileBytes(Folder() + "al_Step 02.html", "mine");
  ui.progressScript.cancelAt = 4;
  SetCancelFlag(0);
  EXPECT_EQ(Export(Steps(10)), 0);
  // Only the page that was there before stays.
  EXPECT_EQ(Files(), std::vector<std::string>{"al_Step 02.html"});
  EXPECT_EQ(Page("al_Step 02.html"), "mine");
  EXPECT_TRUE(tally.cancelled);
  EXPECT_EQ(tally.pagesWritten, 0);
  EXPECT_EQ(GetCancelFlag(), 1);
  // So a later export into the folder is not stopped by an unfinished list page.
  ui.progressScript = {};
  EXPECT_EQ(Export(Steps(3)), 1);
  EXPECT_EQ(ListRows().size(), 3u);
}

// Two names that differ only in a character the file names replace share one page: the first
// object written keeps it, and both rows link it.
TEST_F(KindPagesTest, NamesOfOneSafeNameShareOnePage) {
  EXPECT_EQ(Export({"Shared:Name", "Shared3Name"}), 1);
  EXPECT_EQ(Files(), (std::vector<std::string>{"al_Shared3Name.html", "~activelinks.html"}));
  EXPECT_EQ(ListRows(), (std::vector<std::string>{"listtablesodd al_Shared3Name.html",
                                                  "listtableseven al_Shared3Name.html"}));
  EXPECT_NE(Page("al_Shared3Name.html").find("<title>Shared:Name</title>"), std::string::npos);
  EXPECT_TRUE(tally.pagesExisting.empty());
  EXPECT_EQ(tally.namesSharing, std::vector<std::string>{"\"Shared:Name\" and \"Shared3Name\""});
}

TEST_F(KindPagesTest, FormListLinksHomeAndIsLeftOutForAFormWithoutObjects) {
  const std::vector<std::string> forms = {testing::kThirdForm, testing::kQuotedForm};
  ExportFolder folder(Folder());
  const std::string base = FormListBaseName(testing::kThirdForm, ObjectType::ActiveLinks);
  EXPECT_EQ(WriteFormActiveLinksHTML(folder, base, Control(), forms, 0, HtmlSettings(), Groups()),
            1);
  const std::string list = Page(base + ".html");
  EXPECT_NE(list.find("href=\"~Home.html\">HOME</a>"), std::string::npos);
  // The ten steps and the active link on three forms.
  EXPECT_EQ(Files().size(), 12u);
  EXPECT_NE(Page("al_Step 01.html").find("href=\"~Home.html\">HOME</a>"), std::string::npos);
  EXPECT_TRUE(ui.progresses.empty());

  const std::string none = FormListBaseName(testing::kQuotedForm, ObjectType::ActiveLinks);
  EXPECT_EQ(WriteFormActiveLinksHTML(folder, none, Control(), forms, 1, HtmlSettings(), Groups()),
            0);
  EXPECT_FALSE(folder.HasPage(none + ".html"));
  // A list page that is there already counts as written.
  EXPECT_EQ(WriteFormActiveLinksHTML(folder, base, Control(), forms, 0, HtmlSettings(), Groups()),
            1);
  EXPECT_TRUE(testing::ValidXhtmlFolder(Folder()));
}

}  // namespace
}  // namespace veltrane
