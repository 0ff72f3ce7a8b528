/*
 * Checks how exported pages reach the folder: a PageFile takes text through Write, and Commit puts
 * the complete page under its name, leaves what is there already, or reports a failure, with the
 * outcome kept in the ExportFolder's tally. The writing rules run twice, with unnamed and with
 * named temporary files. The last test runs a whole active link export while files, links and
 * folders hold some of its names, part of them put there by a hook in the progress window, and
 * compares the result with an export into an empty folder.
 */
#include "htmldoc/page_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <utility>

#include "htmldoc/active_link_pages.h"
#include "htmldoc/html_export_commands.h"
#include "htmldoc/page_names.h"
#include "support/full_disk.h"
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
  // Each step adds 61 characters, a separator and 60 letters, so no single name is long while the
  // path passes 400: a temporary folder of 20 characters would end at 20 + 7 * 61 = 447.
  fs::path deep = m_folder.Path();
  while (deep.string().size() < 400) deep /= std::string(60, 'd');
  fs::create_directories(deep);
  const std::string page = (deep / "page.html").string();
  EXPECT_EQ(FileExists(page), 0);
  testing::WriteFileBytes(page, "x");
  EXPECT_GT(page.size(), 400u);
  EXPECT_EQ(FileExists(page), 1);
  // A folder counts as existing too, not just a file.
  EXPECT_EQ(FileExists(deep.string()), 1);
}

TEST_F(PageFilesTest, IsNameInListComparesExactly) {
  const std::vector<std::string> names = {"HD Incident", "HD:Console"};
  EXPECT_EQ(IsNameInList(names, "HD Incident"), 1);
  // Letter case and a trailing space both make another name, and an empty list holds no name, not
  // even the empty one.
  EXPECT_EQ(IsNameInList(names, "hd incident"), 0);
  EXPECT_EQ(IsNameInList(names, "HD Incident "), 0);
  EXPECT_EQ(IsNameInList({}, ""), 0);
}

// The page files' rules hold whether the pages are begun without a name or with one of their
// own.
class PageFileWritingTest : public PageFilesTest,
                            public ::testing::WithParamInterface<PageTemporaries> {};

INSTANTIATE_TEST_SUITE_P(BothTemporaries, PageFileWritingTest,
                         ::testing::Values(PageTemporaries::Unnamed, PageTemporaries::Named),
                         [](const auto& info) {
                           return info.param == PageTemporaries::Unnamed ? "Unnamed" : "Named";
                         });

TEST_P(PageFileWritingTest, ACommittedPageIsWholeWithCrLfLines) {
  ExportFolder folder(Folder(), GetParam());
  {
    PageFile page(folder, "al_A.html");
    ASSERT_TRUE(page.IsOpen());
    page.Write("<p>one</p>\n<p>");
    page.Write(std::string(100000, 'x'));
    page.Write("</p>\r\n\n");
    // Nothing is in place before the page is complete.
    EXPECT_FALSE(folder.HasPage("al_A.html"));
    // symlink_status does not follow links, so even a dangling link under the name would be seen.
    EXPECT_FALSE(fs::exists(fs::symlink_status(folder.FileOf("al_A.html"))));
    EXPECT_EQ(page.Commit(), PageFile::Outcome::Written);
  }
  EXPECT_EQ(testing::ReadFileBytes(folder.FileOf("al_A.html")),
            "<p>one</p>\r\n<p>" + std::string(100000, 'x') + "</p>\r\n\r\n");
  EXPECT_EQ(Files(), std::vector<std::string>{"al_A.html"});
  EXPECT_EQ(folder.Tally().pagesWritten, 1);
}

TEST_P(PageFileWritingTest, ALineEndSplitBetweenTwoWritesGetsOneCarriageReturn) {
  ExportFolder folder(Folder(), GetParam());
  {
    PageFile page(folder, "al_A.html");
    // The page must remember across writes whether the last character was a carriage return. The
    // \r after a meets its \n in the next piece and gets no second \r; the \r after c is followed
    // by d and stays alone; the \n\r of the fifth piece and the \n\n of the last give three line
    // ends, the middle one already whole.
    for (const char* piece : {"a\r", "\nb\n", "\n", "c\r", "d\n\r", "\n\n"}) page.Write(piece);
    EXPECT_EQ(page.Commit(), PageFile::Outcome::Written);
  }
  EXPECT_EQ(testing::ReadFileBytes(folder.FileOf("al_A.html")), "a\r\nb\r\n\r\nc\rd\r\n\r\n\r\n");
}

TEST_P(PageFileWritingTest, AnExistingPageIsNeverOverwritten) {
  testing::WriteFileBytes(m_folder.File("al_A.html"), "mine");
  ExportFolder folder(Folder(), GetParam());
  PageFile page(folder, "al_A.html");
  // Writing goes ahead although the name is taken; it is Commit that answers Existed, and the
  // tally then names the page instead of counting it as written.
  page.Write("theirs");
  EXPECT_EQ(page.Commit(), PageFile::Outcome::Existed);
  EXPECT_EQ(testing::ReadFileBytes(m_folder.File("al_A.html")), "mine");
  EXPECT_EQ(Files(), std::vector<std::string>{"al_A.html"});
  EXPECT_EQ(folder.Tally().pagesExisting, std::vector<std::string>{"al_A.html"});
  EXPECT_EQ(folder.Tally().pagesWritten, 0);
}

TEST_P(PageFileWritingTest, APageNotCommittedLeavesNothingBehind) {
  ExportFolder folder(Folder(), GetParam());
  {
    PageFile page(folder, "~activelinks.html");
    // The block ends without Commit, so the destructor has to drop the text, and not even a
    // temporary file may stay.
    page.Write("half a page");
  }
  EXPECT_TRUE(Files().empty());
  EXPECT_EQ(folder.Tally().pagesWritten, 0);
}

TEST_P(PageFileWritingTest, APageThatCannotBeWrittenIsCountedWithItsReason) {
  ExportFolder folder(Folder() + "missing/", GetParam());
  PageFile page(folder, "al_A.html");
  EXPECT_FALSE(page.IsOpen());
  // Write may be called on a page that did not open; the failure reaches the tally once, after
  // Commit, as the page name, a colon and the reason.
  page.Write("text");
  EXPECT_EQ(page.Commit(), PageFile::Outcome::Failed);
  ASSERT_EQ(folder.Tally().pagesFailed.size(), 1u);
  EXPECT_TRUE(folder.Tally().pagesFailed[0].starts_with("al_A.html: "))
      << folder.Tally().pagesFailed[0];
}

TEST_P(PageFileWritingTest, APageWhoseWriteFailsLeavesNothingAndSaysWhy) {
  ExportFolder folder(Folder(), GetParam());
  {
    PageFile page(folder, "al_A.html");
    ASSERT_TRUE(page.IsOpen());
    page.Write(std::string(1000, 'x'));
    // The disk is made full after Write has returned and before Commit, so it is Commit that has
    // to report the error and leave the folder empty.
    const testing::FullDisk full;
    EXPECT_EQ(page.Commit(), PageFile::Outcome::Failed);
  }
  EXPECT_TRUE(Files().empty());
  EXPECT_FALSE(folder.HasPage("al_A.html"));
  ASSERT_EQ(folder.Tally().pagesFailed.size(), 1u);
  EXPECT_TRUE(folder.Tally().pagesFailed[0].starts_with("al_A.html: File too large"))
      << folder.Tally().pagesFailed[0];
  EXPECT_EQ(folder.Tally().pagesWritten, 0);
}

TEST_P(PageFileWritingTest, RemoveWrittenPagesTakesBackOnlyThisExportsPages) {
  testing::WriteFileBytes(m_folder.File("old.html"), "old");
  ExportFolder folder(Folder(), GetParam());
  for (const char* name : {"a.html", "b.html"}) {
    PageFile page(folder, name);
    page.Write("new");
    page.Commit();
  }
  EXPECT_EQ(Files(), (std::vector<std::string>{"a.html", "b.html", "old.html"}));
  // old.html was there before this export and is not one of its pages, so it stays; the count of
  // written pages goes from 2 back to 0.
  folder.RemoveWrittenPages();
  EXPECT_EQ(Files(), std::vector<std::string>{"old.html"});
  EXPECT_EQ(folder.Tally().pagesWritten, 0);
}

// What may stand under a page's name that the export did not put there.
enum class Squatter { File, LinkToFile, DanglingLink, Folder };

// A progress window that tells the test when the first object's page is written.
class WatchedProgress : public Progress {
 public:
  // Keeps a reference to the callback, not a copy, so its owner must outlive the window, and a
  // callback set after the window opens still counts.
  WatchedProgress(std::unique_ptr<Progress> shown, std::function<void()>& firstObject)
      : m_shown(std::move(shown)), m_firstObject(firstObject) {}
  void SetRange(int lower, int upper, int step) override { m_shown->SetRange(lower, upper, step); }
  void SetText(const std::string& text) override { m_shown->SetText(text); }
  int SetPos(int position) override {
    // The callback is taken out and the shared function left empty before the call, so it runs at
    // the first SetPos and not at later ones, nor from another window that refers to the same
    // function.
    if (m_firstObject) std::exchange(m_firstObject, {})();
    return m_shown->SetPos(position);
  }
  void PumpMessages(bool escapeCancels) override { m_shown->PumpMessages(escapeCancels); }
  bool Cancelled() const override { return m_shown->Cancelled(); }
  bool Stopped() const override { return m_shown->Stopped(); }

 private:
  std::unique_ptr<Progress> m_shown;
  std::function<void()>& m_firstObject;
};

class WatchedUi : public testing::ScriptedUi {
 public:
  std::unique_ptr<Progress> BeginProgress(const std::string& title) override {
    return std::make_unique<WatchedProgress>(ScriptedUi::BeginProgress(title), firstObject);
  }
  /// Runs once, when the first object's page has been written.
  std::function<void()> firstObject;
};

class ExportBesideOtherFilesTest : public testing::HtmlExportTest,
                                   public ::testing::WithParamInterface<PageTemporaries> {
 protected:
  // Puts the squatter under the page's name; a link points at outside.
  void Squat(const std::string& page, Squatter squatter) const {
    const std::string path = Folder() + page;
    // fs::exists on the path alone would follow a dangling link and find nothing; symlink_status
    // looks at the entry itself. During the export this also proves that the page about to be
    // taken has not been written yet.
    ASSERT_FALSE(fs::exists(fs::symlink_status(path))) << page;
    switch (squatter) {
      case Squatter::File:
        testing::WriteFileBytes(path, "mine");
        break;
      case Squatter::LinkToFile:
        fs::create_symlink(Outside(), path);
        break;
      case Squatter::DanglingLink:
        // none.html is not created by the test, so a file found there later means that the export
        // wrote through the link.
        fs::create_symlink(m_outside.File("none.html"), path);
        break;
      case Squatter::Folder:
        fs::create_directory(path);
        break;
    }
  }
  // Whether the squatter is still there as it was put, and the file a link points at too.
  ::testing::AssertionResult Kept(const std::string& page, Squatter squatter) const {
    const std::string path = Folder() + page;
    bool kept = false;
    switch (squatter) {
      case Squatter::File:
        kept = testing::ReadFileBytes(path) == "mine";
        break;
      case Squatter::LinkToFile:
        kept = fs::is_symlink(path) && fs::read_symlink(path) == Outside();
        break;
      case Squatter::DanglingLink:
        kept = fs::is_symlink(path) && !fs::exists(fs::read_symlink(path));
        break;
      case Squatter::Folder:
        kept = fs::is_directory(fs::symlink_status(path)) && fs::is_empty(path);
        break;
    }
    if (!kept) return ::testing::AssertionFailure() << page << " was changed";
    return ::testing::AssertionSuccess();
  }
  std::string Outside() const { return m_outside.File("outside.html"); }

  testing::TempFolder m_outside;
};

// A name another program holds, whether it did so when the export started or took it while the
// export ran, keeps what it holds (nothing is written through a link either) and is reported;
// every other page is written as in an empty folder.
INSTANTIATE_TEST_SUITE_P(BothTemporaries, ExportBesideOtherFilesTest,
                         ::testing::Values(PageTemporaries::Unnamed, PageTemporaries::Named),
                         [](const auto& info) {
                           return info.param == PageTemporaries::Unnamed ? "Unnamed" : "Named";
                         });

TEST_P(ExportBesideOtherFilesTest, NamesTakenBeforeOrDuringTheExportAreKeptAndReported) {
  const std::vector<std::string> names = testing::HtmlSampleActiveLinks();
  const auto pageOf = [](const std::string& name) {
    return ObjectPageName(ObjectType::ActiveLinks, name);
  };
  testing::WriteFileBytes(Outside(), "outside");

  // The pages of an export into an empty folder, to compare with.
  testing::TempFolder empty;
  {
    // Made before the watched window is installed and without choosing a kind of temporary file,
    // so the runs for both parameters are measured against the same kind of export.
    ExportFolder clean(empty.Path().string() + "/");
    ASSERT_EQ(WriteActiveLinksHTML(clean, Control(), names, HtmlSettings(), Groups()), 1);
    ASSERT_TRUE(clean.Tally().pagesExisting.empty());
  }

  struct Case {
    std::string name;
    Squatter squatter;
    bool duringExport;
  };
  // Four names are taken before the export and four while it runs, one for each kind of squatter.
  const std::vector<Case> cases = {
      {"Step 01", Squatter::File, false},         {"Step 02", Squatter::LinkToFile, false},
      {"Step 03", Squatter::DanglingLink, false}, {"Step 04", Squatter::Folder, false},
      {"Step 07", Squatter::File, true},          {"Step 08", Squatter::LinkToFile, true},
      {"Step 09", Squatter::DanglingLink, true},  {"Step 10", Squatter::Folder, true},
  };
  for (const Case& c : cases) {
    if (!c.duringExport) Squat(pageOf(c.name), c.squatter);
  }
  WatchedUi racing;
  ScopedUi installed(racing);
  bool raced = false;
  racing.firstObject = [&] {
    for (const Case& c : cases) {
      if (c.duringExport) Squat(pageOf(c.name), c.squatter);
    }
    raced = true;
  };

  ExportFolder folder(Folder(), GetParam());
  ASSERT_EQ(WriteActiveLinksHTML(folder, Control(), names, HtmlSettings(), Groups()), 1);
  // Without this check, an export that reported no progress would leave the names of Step 07 to
  // Step 10 free, and the test would no longer cover the race.
  ASSERT_TRUE(raced);
  std::vector<std::string> reported;
  for (const Case& c : cases) {
    EXPECT_TRUE(Kept(pageOf(c.name), c.squatter));
    // A name held by something else counts as present too, even when it is a dangling link.
    EXPECT_TRUE(folder.HasPage(pageOf(c.name))) << c.name;
    reported.push_back(pageOf(c.name));
  }
  EXPECT_EQ(testing::ReadFileBytes(Outside()), "outside");
  // The order in which the export met the names does not matter, so a copy is sorted; reported
  // needs no sorting, since the two-digit step numbers in the table already rise.
  std::vector<std::string> existing = folder.Tally().pagesExisting;
  std::sort(existing.begin(), existing.end());
  EXPECT_EQ(existing, reported);
  EXPECT_TRUE(folder.Tally().pagesFailed.empty());
  // The eight taken names have a page in the empty folder too, so they are taken off its file
  // count.
  EXPECT_EQ(folder.Tally().pagesWritten,
            static_cast<int>(testing::FolderFiles(empty.Path()).size() - cases.size()));
  EXPECT_NE(
      HtmlExportMessage(folder.Tally(), folder.Path())
          .find("8 pages were in the folder already and left as they were: " + pageOf("Step 01")),
      std::string::npos)
      << HtmlExportMessage(folder.Tally(), folder.Path());

  // The pages written are those of the empty folder, byte for byte, and no temporary file stays.
  for (const std::string& file : testing::FolderFiles(Folder())) {
    if (std::find(reported.begin(), reported.end(), file) != reported.end()) continue;
    EXPECT_EQ(Page(file), testing::ReadFileBytes(empty.File(file))) << file;
  }
  EXPECT_EQ(testing::FolderFiles(Folder()), testing::FolderFiles(empty.Path()));
}

}  // namespace
}  // namespace veltrane
