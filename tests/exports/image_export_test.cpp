/*
 * Exports images of a demo server into a temporary folder and compares the files with the bytes
 * the server returns for them. The fixture supplies a list model whose selected rows name the
 * images, and a scripted user interface that answers the folder dialog from a queue and records
 * prompts and messages. ExportImages is driven through both, while WriteImageFiles and
 * ImageFilePath are called directly where only the result or the path matters.
 */
#include "exports/image_export.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "arapi/ar_operations.h"
#include "common/list/list_model.h"
#include "support/demo_server_suite.h"
#include "support/scripted_ui.h"
#include "support/temp_folder.h"

namespace veltrane {
namespace {

using testing::AdministratorControl;
namespace fs = std::filesystem;

// Asks the server directly, so the expected bytes do not come from the export under test. Only the
// content is requested. A status that is not empty fails the test under the image's name, but the
// function still returns what it has.
std::string StoredBytes(const std::string& server, const std::string& name) {
  arapi::ARControlStruct control = AdministratorControl(server);
  arapi::ARImageDataStruct content;
  arapi::ARStatusList status;
  arapi::ARGetImage(&control, name, &content, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                    nullptr, nullptr, nullptr, &status);
  EXPECT_TRUE(status.empty()) << name;
  return {content.bytes.begin(), content.bytes.end()};
}

class ImageExportTest : public testing::DemoServerSuite {
 protected:
  // The Images list with the rows of the names, all selected.
  void Select(const std::vector<std::string>& names) {
    // The rows of an earlier call go first, so that only the names given now are exported.
    m_list.DeleteAllRows();
    m_list.AddColumn("Image");
    for (const std::string& name : names) m_list.AppendRow({name});
    m_list.SetAllSelected(true);
  }

  std::vector<std::string> FilesInFolder() const {
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(m_folder.Path())) {
      files.push_back(entry.path().filename().string());
    }
    // A directory iterator promises no order, so the names are sorted before they are compared
    // with a fixed list.
    std::sort(files.begin(), files.end());
    return files;
  }

  testing::TempFolder m_folder;
  ListModel m_list;
  testing::ScriptedUi m_ui;
  // Stays below m_ui, from which it is built: members are destroyed in reverse order, so the
  // script outlives its installation.
  ScopedUi m_installed{m_ui};
};

TEST_F(ImageExportTest, TheDemosImagesAreWrittenByteForByte) {
  const std::vector<std::string> names = {
      "HD Logo",         "HD Banner",       "HD Status: New/Open",
      "HD Priority Bar", "O'Brien's Badge", "HD Broken Picture"};
  Select(names);
  m_ui.folderAnswers.push_back(m_folder.Path().string());  // no separator at its end
  ExportImages(m_list, AdministratorControl("demo"));
  ASSERT_EQ(m_ui.folderPrompts.size(), 1u);
  EXPECT_EQ(m_ui.folderPrompts[0], kImageFolderPrompt);
  EXPECT_EQ(m_ui.folderRequests[0].title, kImageFolderTitle);
  ASSERT_EQ(m_ui.messages.size(), 1u);
  EXPECT_EQ(m_ui.messages[0].text,
            "Export complete.\nThe files are in \"" + m_folder.Path().string() + "\".");
  // The names come in byte order, as FilesInFolder sorts them. In "HD Status: New/Open" the colon
  // becomes 3 and the slash becomes 2, and the extension follows from the image's type.
  EXPECT_EQ(FilesInFolder(),
            (std::vector<std::string>{"HD Banner.jpg", "HD Broken Picture.png", "HD Logo.png",
                                      "HD Priority Bar.bmp", "HD Status3 New2Open.gif",
                                      "O'Brien's Badge.png"}));
  EXPECT_EQ(testing::ReadFileBytes(m_folder.File("HD Status3 New2Open.gif")),
            StoredBytes("demo", "HD Status: New/Open"));
  EXPECT_EQ(testing::ReadFileBytes(m_folder.File("HD Logo.png")), StoredBytes("demo", "HD Logo"));
  EXPECT_EQ(testing::ReadFileBytes(m_folder.File("HD Banner.jpg")),
            StoredBytes("demo", "HD Banner"));
}

TEST(ImageFilePathTest, HostileTypeTextsStayInsideTheFolder) {
  // Type texts another server might send: they never lead the file out of the folder.
  const struct {
    // Each case gives the image name, the type text and the file expected. "../x" keeps only its
    // letter x, while ".." has no letter or digit and 300 letters are too many, so both fall back
    // to "img". In the name, each slash turns into 2 and the dots stay.
    const char* name;
    std::string type;
    const char* file;
  } cases[] = {
      {"Up", "../x", "Up.x"},
      {"Slashed", "p/ng", "Slashed.png"},
      {"Long", std::string(300, 'g'), "Long.img"},
      {"../../etc/passwd", "png", "..2..2etc2passwd.png"},
      {"Dots", "..", "Dots.img"},
  };
  for (const auto& c : cases) {
    // With or without a separator at the folder's end, the path must be the same, with exactly one
    // separator before the file name.
    for (const std::string folder : {"/tmp/images", "/tmp/images/"}) {
      const std::string path = ImageFilePath(folder, c.name, c.type);
      EXPECT_EQ(path, std::string("/tmp/images/") + c.file) << c.name;
      EXPECT_EQ(fs::path(path).parent_path(), fs::path("/tmp/images")) << c.name;
    }
  }
}

TEST_F(ImageExportTest, WhatWasNotWrittenIsNamedAndNothingSaysComplete) {
  // A missing image, and two names that give one file: the second is not written over the
  // first.
  Select({"HD Logo", "No Such Image", "HD Status: New/Open"});
  m_ui.folderAnswers.push_back(m_folder.Path().string());
  ExportImages(m_list, AdministratorControl("demo"));
  ASSERT_EQ(m_ui.messages.size(), 1u);
  EXPECT_TRUE(m_ui.messages[0].isError);
  // The two images that exist are still written. One failure is enough to turn the single message
  // into an error that names what is missing.
  EXPECT_NE(m_ui.messages[0].text.find("1 of 3 images were not exported"), std::string::npos);
  EXPECT_NE(m_ui.messages[0].text.find("\"No Such Image\""), std::string::npos);

  // The folder still holds "HD Logo.png" from the export above, yet the first of the two writes
  // succeeds. So an older file is replaced, and only a name already written in the same call
  // counts as a clash.
  const ImageExportResult twice = WriteImageFiles(AdministratorControl("demo"),
                                                  {"HD Logo", "HD Logo"}, m_folder.Path().string());
  EXPECT_EQ(twice.written.size(), 1u);
  ASSERT_EQ(twice.failures.size(), 1u);
  EXPECT_NE(twice.failures[0].find("written before"), std::string::npos);

  // A folder that cannot be written: every image is named, no file appears.
  const ImageExportResult nowhere =
      WriteImageFiles(AdministratorControl("demo"), {"HD Logo"}, m_folder.File("missing/folder"));
  EXPECT_TRUE(nowhere.written.empty());
  ASSERT_EQ(nowhere.failures.size(), 1u);
  EXPECT_NE(nowhere.failures[0].find("could not be written"), std::string::npos);
}

TEST_F(ImageExportTest, NoSelectionOrNoFolderDoesNothing) {
  Select({"HD Logo"});
  m_list.SetAllSelected(false);
  ExportImages(m_list, AdministratorControl("demo"));
  // Without a selection the command ends before it asks for a folder.
  EXPECT_TRUE(m_ui.folderPrompts.empty());
  m_list.SetAllSelected(true);
  // An empty answer stands for a dialog closed without a choice: the prompt is counted, but
  // neither a message nor a file follows.
  m_ui.folderAnswers.push_back(std::nullopt);
  ExportImages(m_list, AdministratorControl("demo"));
  EXPECT_EQ(m_ui.folderPrompts.size(), 1u);
  EXPECT_TRUE(m_ui.messages.empty());
  EXPECT_TRUE(FilesInFolder().empty());
}

}  // namespace
}  // namespace veltrane
