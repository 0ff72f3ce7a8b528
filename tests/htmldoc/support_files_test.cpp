/*
 * Checks how the support files of the exported HTML pages (two pictures and a style sheet) are
 * copied into an export folder and how the folder holding them is found. The copying tests work
 * between two temporary folders and tell files apart by their content. The finding test changes
 * state of the whole process, namely the environment variable, the current folder and the program
 * folder, and puts it back for the tests that follow. The last two tests compare what the build
 * produced with the source tree and with the names the pages use.
 */
#include "htmldoc/support_files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "common/settings/app_folders.h"
#include "support/temp_folder.h"

namespace veltrane {
namespace {

namespace fs = std::filesystem;

// Sets or clears VELTRANE_HTML_DIR for one test and puts it back afterwards.
class SupportFolderVariable {
 public:
  // A null value clears the variable. The old value is copied into a string before setenv or
  // unsetenv runs, because the pointer from getenv may no longer be valid after either of them.
  explicit SupportFolderVariable(const char* value) {
    if (const char* previous = std::getenv(kSupportFolderVariable)) m_previous = previous;
    if (value != nullptr) {
      setenv(kSupportFolderVariable, value, 1);
    } else {
      unsetenv(kSupportFolderVariable);
    }
  }
  ~SupportFolderVariable() {
    if (m_previous) {
      setenv(kSupportFolderVariable, m_previous->c_str(), 1);
    } else {
      unsetenv(kSupportFolderVariable);
    }
  }

 private:
  // Empty when the variable was not set at all, so that the destructor removes it again instead of
  // leaving it set to an empty text.
  std::optional<std::string> m_previous;
};

// Gives all files the same content, so that a test can tell from any one of them which folder it
// was taken from.
void WriteSupportFiles(const fs::path& folder, const std::string& content) {
  fs::create_directories(folder);
  for (const char* name : kSupportFiles) testing::WriteFileBytes((folder / name).string(), content);
}

// Each file goes only where the folder has none: one equal to ours passes unnamed, one of the
// folder's own (a changed style sheet, a link, a folder) is kept and named.
TEST(SupportFilesTest, CopiesOnlyWhereMissingAndKeepsTheFoldersOwn) {
  testing::TempFolder from;
  WriteSupportFiles(from.Path(), "ours");
  const std::string source = from.Path().string() + "/";
  testing::TempFolder to;
  const std::string folder = to.Path().string() + "/";
  // The three cases side by side: logo.jpg equals the source and passes unnamed, veltrane.css
  // differs and is kept, bg.jpg is missing and is copied.
  testing::WriteFileBytes(to.File("logo.jpg"), "ours");
  testing::WriteFileBytes(to.File("veltrane.css"), "#title { color: red; }");
  SupportFilesCopy copy = CopySupportFiles(source, folder);
  EXPECT_TRUE(copy.failed.empty());
  EXPECT_EQ(copy.kept, std::vector<std::string>{"veltrane.css"});
  EXPECT_EQ(testing::ReadFileBytes(to.File("bg.jpg")), "ours");
  EXPECT_EQ(testing::ReadFileBytes(to.File("veltrane.css")), "#title { color: red; }");

  // In the second round no name is free: bg.jpg is now a folder, logo.jpg a link, and veltrane.css
  // still the changed one. The link leads to /dev/zero, which never reaches an end, so a
  // comparison that read through it would not return.
  fs::remove(to.File("bg.jpg"));
  fs::create_directory(to.File("bg.jpg"));
  fs::remove(to.File("logo.jpg"));
  fs::create_symlink("/dev/zero", to.File("logo.jpg"));
  copy = CopySupportFiles(source, folder);
  EXPECT_TRUE(copy.failed.empty());
  EXPECT_EQ(copy.kept, (std::vector<std::string>{"logo.jpg", "bg.jpg", "veltrane.css"}));
  EXPECT_TRUE(fs::is_directory(to.File("bg.jpg")));
  // symlink_status looks at the link itself; status would follow it and report the device.
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(to.File("logo.jpg"))));
}

// The source holds the style sheet alone. The two missing pictures are reported in the order of
// kSupportFiles, and they do not stop the third file from being copied.
TEST(SupportFilesTest, EveryFileThatCannotBeCopiedIsNamed) {
  testing::TempFolder from;
  testing::WriteFileBytes(from.File("veltrane.css"), "css");
  testing::TempFolder to;
  const std::vector<std::string> failed =
      CopySupportFiles(from.Path().string() + "/", to.Path().string() + "/").failed;
  ASSERT_EQ(failed.size(), 2u);
  EXPECT_TRUE(failed[0].starts_with("logo.jpg: not found")) << failed[0];
  EXPECT_TRUE(failed[1].starts_with("bg.jpg: not found")) << failed[1];
  EXPECT_EQ(testing::ReadFileBytes(to.File("veltrane.css")), "css");

  // The target folder does not exist and is not created by the copy. The pictures still fail first
  // for want of a source, so the style sheet that cannot be written is the third entry, at index
  // 2.
  const std::vector<std::string> unwritable =
      CopySupportFiles(from.Path().string() + "/", to.Path().string() + "/missing/").failed;
  ASSERT_EQ(unwritable.size(), 3u);
  EXPECT_NE(unwritable[2].find("cannot be written"), std::string::npos) << unwritable[2];
}

// The files are found beside the installed program (share/veltrane/html next to its bin
// folder), else in the start folder; the variable names a folder of its own.
TEST(SupportFilesTest, FolderIsFoundFromWhereTheProgramRuns) {
  testing::TempFolder install;
  const fs::path bin = install.Path() / "bin";
  fs::create_directories(bin);
  // The current folder belongs to the whole process, so it is remembered here and restored at the
  // end of the test.
  const fs::path previous = fs::current_path();
  // The current folder has to change before InitStartFolder runs, since the start folder is
  // expected to be the install folder, where the "start" files are written below.
  fs::current_path(install.Path());
  InitStartFolder();
  InitProgramFolder((bin / "veltrane").string());
  {
    // Clears the variable, so that a value set in the environment of the test run cannot decide
    // the result.
    SupportFolderVariable none(nullptr);
    EXPECT_EQ(HtmlSupportFolder(), std::nullopt);
    WriteSupportFiles(install.Path(), "start");
    EXPECT_EQ(HtmlSupportFolder(), StartFolder());
    // Now both places hold the files, and the content "installed" shows that the folder beside the
    // program wins over the start folder.
    WriteSupportFiles(install.Path() / "share" / "veltrane" / "html", "installed");
    const auto folder = HtmlSupportFolder();
    ASSERT_TRUE(folder.has_value());
    EXPECT_EQ(testing::ReadFileBytes(*folder + "veltrane.css"), "installed");
    // The path is compared as text: the ".." stays unresolved and the slash at the end is part of
    // the result, which lets callers append a file name directly.
    EXPECT_EQ(*folder, (bin / "../share/veltrane/html/").string());
  }
  {
    // This folder is returned although no support files were written there, and it gets the
    // closing slash that the value lacks.
    SupportFolderVariable named("/somewhere/else");
    EXPECT_EQ(HtmlSupportFolder(), "/somewhere/else/");
  }
  fs::current_path(previous);
  InitProgramFolder("");
}

// The build draws the pictures and puts the style sheet where the tests find them.
TEST(SupportFilesTest, TheBuiltPicturesAreJpegs) {
  const auto folder = HtmlSupportFolder();
  ASSERT_TRUE(folder.has_value());
  for (const char* name : {"logo.jpg", "bg.jpg"}) {
    const std::string bytes = testing::ReadFileBytes(*folder + name);
    ASSERT_GT(bytes.size(), 100u) << name;
    // A JPEG file begins with the start-of-image marker FF D8, followed by the FF that opens the
    // next marker.
    EXPECT_EQ(bytes.substr(0, 3), "\xFF\xD8\xFF") << name;
  }
  EXPECT_EQ(
      testing::ReadFileBytes(*folder + "veltrane.css"),
      testing::ReadFileBytes((testing::SourceDir() / "src/htmldoc/support/veltrane.css").string()));
}

// Every id and class the pages use has a rule of the style sheet.
TEST(SupportFilesTest, TheStyleSheetStylesEveryIdAndClassOfThePages) {
  const std::string css =
      testing::ReadFileBytes((testing::SourceDir() / "src/htmldoc/support/veltrane.css").string());
  const char* ids[] = {"wrapper",
                       "header",
                       "title",
                       "subtitle",
                       "summary",
                       "summaryobjectname",
                       "summaryobjecttype",
                       "summaryserver",
                       "navigation",
                       "navigationmenu",
                       "attributesbox",
                       "attributestitle",
                       "attributestable",
                       "permissionsbox",
                       "permissionstitle",
                       "helptextbox",
                       "helptexttitle",
                       "changehistorybox",
                       "changehistorytitle",
                       "viewsbox",
                       "viewstitle",
                       "viewstable",
                       "viewstableheader",
                       "indexbox",
                       "indextitle",
                       "indextable"};
  const char* classes[] = {
      "li.navigation",       "a.navigation",        "table.listtables",    "thead.listtables",
      "tfoot.listtables",    "td.listtables",       "a.listtables",        "tr.listtablesodd",
      "tr.listtableseven",   "td.attributesheader", "td.attributes",       "a.attributes",
      "p.changehistoryuser", "p.changehistorydate", "p.changehistorytext", "td.views"};
  for (const char* id : ids) {
    const std::string selector = std::string("#") + id;
    bool found = false;
    // An id may be the beginning of a longer one, so the search goes on until an occurrence ends
    // where the id ends. "#summary" is also found in "#summaryserver", where the next character is
    // "s" and the hit does not count.
    for (std::size_t at = css.find(selector); at != std::string::npos && !found;
         at = css.find(selector, at + 1)) {
      // An id at the very end of the sheet has no next character; a space stands for it, so that
      // the index stays inside the text.
      const char next = at + selector.size() < css.size() ? css[at + selector.size()] : ' ';
      found = next == ' ' || next == ',' || next == '{' || next == '\n';
    }
    EXPECT_TRUE(found) << selector;
  }
  for (const char* name : classes) EXPECT_NE(css.find(name), std::string::npos) << name;
}

}  // namespace
}  // namespace veltrane
