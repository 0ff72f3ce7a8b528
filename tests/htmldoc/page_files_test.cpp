#include "htmldoc/page_files.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/html_sample_server.h"
#include "support/temp_folder.h"

namespace veltrane {
namespace {

namespace fs = std::filesystem;

class PageFilesTest : public ::testing::Test {
 protected:
  std::string Folder() const { return m_folder.Path().string() + "/"; }
  std::vector<std::string> Files() const { return testing::FolderFiles(m_folder.Path()); }

  testing::TempFolder m_folder;
};

TEST_F(PageFilesTest, FileExistsTestsTheRealPathWhateverItsLength) {
  fs::path deep = m_folder.Path();
  while (deep.string().size() < 400) deep /= std::string(60, 'd');
  fs::create_directories(deep);
  const std::string page = (deep / "page.html").string();
  EXPECT_EQ(FileExists(page), 0);
  testing::WriteFileBytes(page, "x");
  EXPECT_GT(page.size(), 400u);
  EXPECT_EQ(FileExists(page), 1);
  EXPECT_EQ(FileExists(deep.string()), 1);
}

TEST_F(PageFilesTest, IsNameInListComparesExactly) {
  const std::vector<std::string> names = {"HD Incident", "HD:Console"};
  EXPECT_EQ(IsNameInList(names, "HD Incident"), 1);
  EXPECT_EQ(IsNameInList(names, "hd incident"), 0);
  EXPECT_EQ(IsNameInList(names, "HD Incident "), 0);
  EXPECT_EQ(IsNameInList({}, ""), 0);
}

TEST_F(PageFilesTest, ACommittedPageIsWholeWithCrLfLines) {
  ExportFolder folder(Folder());
  {
    PageFile page(folder, "al_A.html");
    ASSERT_TRUE(page.IsOpen());
    page.Write("<p>one</p>\n<p>");
    page.Write(std::string(100000, 'x'));
    page.Write("</p>\r\n\n");
    // Nothing is in place before the page is complete.
    EXPECT_FALSE(folder.HasPage("al_A.html"));
    EXPECT_EQ(page.Commit(), PageFile::Outcome::Written);
  }
  EXPECT_EQ(testing::ReadFileBytes(folder.FileOf("al_A.html")),
            "<p>one</p>\r\n<p>" + std::string(100000, 'x') + "</p>\r\n\r\n");
  EXPECT_EQ(Files(), std::vector<std::string>{"al_A.html"});
  EXPECT_EQ(folder.Tally().pagesWritten, 1);
}

TEST_F(PageFilesTest, ALineEndSplitBetweenTwoWritesGetsOneCarriageReturn) {
  ExportFolder folder(Folder());
  {
    PageFile page(folder, "al_A.html");
    for (const char* piece : {"a\r", "\nb\n", "\n", "c\r", "d\n\r", "\n\n"}) page.Write(piece);
    EXPECT_EQ(page.Commit(), PageFile::Outcome::Written);
  }
  EXPECT_EQ(testing::ReadFileBytes(folder.FileOf("al_A.html")), "a\r\nb\r\n\r\nc\rd\r\n\r\n\r\n");
}

TEST_F(PageFilesTest, AnExistingPageIsNeverOverwritten) {
  testing::WriteFileBytes(m_folder.File("al_A.html"), "mine");
  ExportFolder folder(Folder());
  PageFile page(folder, "al_A.html");
  page.Write("theirs");
  EXPECT_EQ(page.Commit(), PageFile::Outcome::Existed);
  EXPECT_EQ(testing::ReadFileBytes(m_folder.File("al_A.html")), "mine");
  EXPECT_EQ(Files(), std::vector<std::string>{"al_A.html"});
  EXPECT_EQ(folder.Tally().pagesExisting, std::vector<std::string>{"al_A.html"});
  EXPECT_EQ(folder.Tally().pagesWritten, 0);
}

TEST_F(PageFilesTest, APageNotCommittedLeavesNothingBehind) {
  ExportFolder folder(Folder());
  {
    PageFile page(folder, "~activelinks.html");
    page.Write("half a page");
  }
  EXPECT_TRUE(Files().empty());
  EXPECT_EQ(folder.Tally().pagesWritten, 0);
}

TEST_F(PageFilesTest, APageThatCannotBeWrittenIsCountedWithItsReason) {
  ExportFolder folder(Folder() + "missing/");
  PageFile page(folder, "al_A.html");
  EXPECT_FALSE(page.IsOpen());
  page.Write("text");
  EXPECT_EQ(page.Commit(), PageFile::Outcome::Failed);
  ASSERT_EQ(folder.Tally().pagesFailed.size(), 1u);
  EXPECT_TRUE(folder.Tally().pagesFailed[0].starts_with("al_A.html: "))
      << folder.Tally().pagesFailed[0];
}

TEST_F(PageFilesTest, RemoveWrittenPagesTakesBackOnlyThisExportsPages) {
  testing::WriteFileBytes(m_folder.File("old.html"), "old");
  ExportFolder folder(Folder());
  for (const char* name : {"a.html", "b.html"}) {
    PageFile page(folder, name);
    page.Write("new");
    page.Commit();
  }
  EXPECT_EQ(Files(), (std::vector<std::string>{"a.html", "b.html", "old.html"}));
  folder.RemoveWrittenPages();
  EXPECT_EQ(Files(), std::vector<std::string>{"old.html"});
  EXPECT_EQ(folder.Tally().pagesWritten, 0);
}

}  // namespace
}  // namespace veltrane
