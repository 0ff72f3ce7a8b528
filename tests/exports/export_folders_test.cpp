#include "exports/export_folders.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "support/odd_files.h"
#include "support/scripted_ui.h"
#include "support/temp_folder.h"

namespace veltrane {
namespace {

namespace fs = std::filesystem;

// HOME pointed at a folder of the test's own while it lives.
class ScopedHome {
 public:
  explicit ScopedHome(const std::string& home) {
    if (const char* old = std::getenv("HOME")) m_old = old;
    setenv("HOME", home.c_str(), 1);
  }
  ~ScopedHome() {
    if (m_old) {
      setenv("HOME", m_old->c_str(), 1);
    } else {
      unsetenv("HOME");
    }
  }
  ScopedHome(const ScopedHome&) = delete;
  ScopedHome& operator=(const ScopedHome&) = delete;

 private:
  std::optional<std::string> m_old;
};

class ExportFoldersTest : public ::testing::Test {
 protected:
  testing::TempFolder folder;
  const std::string home = folder.File("home");
  const std::string file = folder.File(kExportFoldersFileName);
  ScopedHome scopedHome{home};

  void SetUp() override { fs::create_directories(home); }
};

// Each kind keeps its own folder; the file is replaced whole and read back as written.
TEST_F(ExportFoldersTest, EachKindKeepsItsLastFolder) {
  const std::string lists = folder.File("lists");
  const std::string pages = folder.File("pages with 'quotes', %_ and Ünïcode");
  fs::create_directories(lists);
  fs::create_directories(pages);
  EXPECT_EQ(ExportStartFolder(file, ExportKind::Csv), home);  // the first time
  EXPECT_TRUE(RememberExportFolder(file, ExportKind::Csv, lists));
  EXPECT_TRUE(RememberExportFolder(file, ExportKind::Html, pages));
  EXPECT_EQ(ExportStartFolder(file, ExportKind::Csv), lists);
  EXPECT_EQ(ExportStartFolder(file, ExportKind::Html), pages);
  EXPECT_EQ(ExportStartFolder(file, ExportKind::Definitions), home);
  EXPECT_EQ(testing::ReadFileBytes(file), "[CSV]" + lists + "\r\n[HTML]" + pages + "\r\n");
  EXPECT_FALSE(fs::exists(file + ".part"));

  // A folder that went away since gives the home folder again.
  fs::remove(lists);
  EXPECT_EQ(ExportStartFolder(file, ExportKind::Csv), home);
}

// A missing, damaged or odd file gives the home folder and loses nothing; a folder whose name
// holds a line break is not kept, so it cannot make up a line of its own.
TEST_F(ExportFoldersTest, ADamagedFileGivesTheHomeFolder) {
  const struct {
    std::string bytes;
    ExportFolders expected;
  } cases[] = {
      {"", {}},
      {"\xFF\xFE garbage\n[CSV\n[DEF]\n", {}},
      {"[HTML]/a\n[HTML]/b\r\n[NEW]/c", {"", "", "", "", "/b"}},
      {std::string(100 * 1024, 'x'), {}},  // more than any such file holds
  };
  for (const auto& test : cases) {
    testing::WriteFileBytes(file, test.bytes);
    EXPECT_EQ(ReadExportFolders(file), test.expected) << test.bytes.substr(0, 40);
  }
  EXPECT_EQ(ExportStartFolder(file, ExportKind::Csv), home);

  EXPECT_FALSE(RememberExportFolder(file, ExportKind::Csv, home + "\n[DEF]/etc"));
  EXPECT_FALSE(RememberExportFolder("", ExportKind::Csv, home));

  fs::remove(file);
  testing::MakeOddFile(file, testing::OddFile::Folder);
  EXPECT_EQ(ExportStartFolder(file, ExportKind::Images), home);
  EXPECT_FALSE(RememberExportFolder(file, ExportKind::Images, home));
  EXPECT_TRUE(testing::IsOddFile(file, testing::OddFile::Folder));
}

// Without a data folder (as here) the dialogs start in the home folder and nothing is kept.
TEST_F(ExportFoldersTest, TheDialogsStartInTheHomeFolderTheFirstTime) {
  testing::ScriptedUi ui;
  ScopedUi installed{ui};
  ui.folderAnswers.push_back(folder.Path().string());
  EXPECT_EQ(PickExportFolder(ExportKind::QuickExport, "Title", "Prompt"), folder.Path().string());
  ASSERT_EQ(ui.folderRequests.size(), 1u);
  EXPECT_EQ(ui.folderRequests[0].title, "Title");
  EXPECT_EQ(ui.folderRequests[0].prompt, "Prompt");
  EXPECT_EQ(ui.folderRequests[0].initialFolder, home);

  ui.saveFileAnswers.push_back(std::nullopt);
  EXPECT_EQ(PickExportFile(ExportKind::Csv, {{}, "Forms.csv", ".csv", "", {}}), std::nullopt);
  ASSERT_EQ(ui.saveRequests.size(), 1u);
  EXPECT_EQ(ui.saveRequests[0].initialFolder, home);
  EXPECT_EQ(ui.saveRequests[0].defaultName, "Forms.csv");
}

}  // namespace
}  // namespace veltrane
