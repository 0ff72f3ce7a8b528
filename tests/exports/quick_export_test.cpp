/*
 * Exports a server's object definitions to one file per kind, named by kind, object count, server
 * and time, and checks files, results and messages. RunQuickExport takes the time as ready text,
 * here "T", so file names can be predicted. Its result lists the files written and the problems,
 * and flags a cancelled or stopped run; QuickExportMessage turns that result into the text for the
 * person. QuickExport is tested as the whole command, with a scripted user interface answering the
 * folder dialog and recording the progress and the message.
 */
#include "exports/quick_export.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>

#include "arapi/ar_operations.h"
#include "exports/definition_export.h"
#include "support/demo_server_suite.h"
#include "support/scripted_ui.h"
#include "support/temp_folder.h"

namespace veltrane {
namespace {

namespace fs = std::filesystem;

// One flag per kind, at the index that is the value of its QuickExportKind.
constexpr QuickExportChoice kAll = {true, true, true, true, true, true};

// The files of a folder by name, with their bytes.
std::map<std::string, std::string> FilesOf(const fs::path& folder) {
  // The map keeps the names sorted, which the tests rely on when they compare the kinds in
  // alphabetical order or walk two exports side by side.
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    files[entry.path().filename().string()] = testing::ReadFileBytes(entry.path().string());
  }
  return files;
}

// The number of forms in a definition text.
std::size_t FormsIn(const std::string& definitions) {
  // The line end is part of the text searched for, so a line that goes on after "begin form" is
  // not counted. Each search starts one byte past the last hit, which ends the loop once no
  // further hit is found.
  std::size_t count = 0;
  for (std::size_t at = definitions.find("begin form\r\n"); at != std::string::npos;
       at = definitions.find("begin form\r\n", at + 1)) {
    ++count;
  }
  return count;
}

TEST(QuickExportNames, TimeAndFileNames) {
  // In std::tm the year counts from 1900 and the month from 0, so 124, 4 and 7 mean May 07 2024.
  // Hour 15 reads 03 PM.
  std::tm afternoon{};
  afternoon.tm_year = 124;
  afternoon.tm_mon = 4;
  afternoon.tm_mday = 7;
  afternoon.tm_hour = 15;
  afternoon.tm_min = 4;
  afternoon.tm_sec = 5;
  EXPECT_EQ(QuickExportTimeText(afternoon), "May 07 2024 [03 04 05 PM]");
  std::tm midnight = afternoon;
  midnight.tm_mon = 11;
  midnight.tm_mday = 31;
  // Hours 0 and 12 are the edges of the twelve-hour clock: both must read 12, the first with AM
  // and the second with PM, never 00.
  midnight.tm_hour = 0;
  EXPECT_EQ(QuickExportTimeText(midnight), "December 31 2024 [12 04 05 AM]");
  midnight.tm_hour = 12;
  EXPECT_EQ(QuickExportTimeText(midnight), "December 31 2024 [12 04 05 PM]");

  EXPECT_EQ(QuickExportFileName("/tmp/out/", QuickExportKind::Forms, 300, "demo", "T"),
            "/tmp/out/Forms - 300 - demo - T.def");
  // This folder has no separator at its end, so one is added. The server name is made safe as
  // well: the slash in "a/b:c" becomes 2 and the colon becomes 3.
  EXPECT_EQ(QuickExportFileName("/tmp/out", QuickExportKind::ActiveLinks, 2, "a/b:c", "T"),
            "/tmp/out/Activelinks - 2 - a2b3c - T.def");
  // Uncut, the name would take 17 bytes for "Containers - 1 - ", 64 for the server, 3 for the next
  // separator, 200 for the time and 4 for the extension: 288, which is over the limit of 255. It
  // must be shortened without losing ".def".
  const std::string longServer(64, 's');
  const std::string fitted =
      QuickExportFileName("/f", QuickExportKind::Containers, 1, longServer, std::string(200, 't'));
  EXPECT_LE(fs::path(fitted).filename().string().size(), 255u);
  EXPECT_TRUE(fitted.ends_with(".def"));
}

class QuickExportTest : public testing::DemoServerSuite {
 protected:
  testing::TempFolder m_folder;
  testing::ScriptedUi m_ui;
  // Declared last because it refers to m_ui, which must be built before it and destroyed after it.
  ScopedUi m_installed{m_ui};
};

// Every kind of the demo goes to its own file; each imports into a fresh server, which exports
// the same text again.
TEST_F(QuickExportTest, EveryKindToItsFileAndBackIntoAFreshServer) {
  const arapi::ARControlStruct control = testing::AdministratorControl("demo");
  const QuickExportResult result = RunQuickExport(control, m_folder.Path().string(), kAll, "T");
  // The text after << is evaluated only when the check fails, so front() is never called on an
  // empty list.
  EXPECT_TRUE(result.problems.empty()) << result.problems.front();
  EXPECT_EQ(QuickExportMessage(result, "/out"), "Export Complete.\nThe files are in \"/out\".");
  const auto files = FilesOf(m_folder.Path());
  ASSERT_EQ(files.size(), 6u);
  std::vector<std::string> words;
  for (const auto& [name, bytes] : files) {
    // The kind is what stands before the first " - " of the name.
    words.push_back(name.substr(0, name.find(" - ")));
    EXPECT_TRUE(name.ends_with(" - demo - T.def")) << name;
    // The first line feed must follow a carriage return: for "ab\r\n" both sides are 3. A file
    // without a line break fails too, since npos on the left meets npos + 1, which wraps to 0, on
    // the right.
    EXPECT_EQ(bytes.find("\n"), bytes.find("\r\n") + 1) << name;
  }
  EXPECT_EQ(words, (std::vector<std::string>{"Activelinks", "Containers", "Escalations", "Filters",
                                             "Forms", "Menus"}));
  // The count in the name is the number of forms in the file.
  const auto forms = std::find_if(files.begin(), files.end(),
                                  [](const auto& item) { return item.first.starts_with("Forms"); });
  ASSERT_NE(forms, files.end());
  EXPECT_EQ(forms->first, "Forms - " + std::to_string(FormsIn(forms->second)) + " - demo - T.def");

  // Forms first: the other kinds refer to them.
  testing::SharedDemoServer::Servers().CreateServer("fresh");
  arapi::ARControlStruct fresh = testing::AdministratorControl("fresh");
  for (const char* word :
       {"Forms", "Menus", "Activelinks", "Filters", "Escalations", "Containers"}) {
    const auto file = std::find_if(files.begin(), files.end(), [&](const auto& item) {
      return item.first.starts_with(std::string(word) + " - ");
    });
    // Fatal, because the iterator is dereferenced just below.
    ASSERT_NE(file, files.end()) << word;
    arapi::ARStatusList status;
    EXPECT_EQ(arapi::ARImport(&fresh, file->second, &status), arapi::AR_RETURN_OK)
        << word << ": "
        << (status.empty() ? "" : status.statusList.front().appendedText.value_or(""));
  }
  testing::TempFolder again;
  const QuickExportResult second = RunQuickExport(fresh, again.Path().string(), kAll, "T");
  EXPECT_TRUE(second.problems.empty());
  auto freshFiles = FilesOf(again.Path());
  ASSERT_EQ(freshFiles.size(), 6u);
  // Both maps are sorted, and their names differ in the kind before the server part is reached, so
  // the same position holds the same kind in each. The size check above keeps this iterator within
  // its map.
  auto original = files.begin();
  for (const auto& [name, bytes] : freshFiles) {
    std::string expected = original->first;
    // The 10 is the length of " - demo - ". Only the server part is exchanged; kind, count and
    // time must match as they are.
    expected.replace(expected.find(" - demo - "), 10, " - fresh - ");
    EXPECT_EQ(name, expected);
    // The texts are compared without adjustment, so anything in them that varied with the server's
    // name would fail here.
    EXPECT_EQ(bytes, original->second) << name;
    ++original;
  }
}

TEST_F(QuickExportTest, OnlyTheChosenKindsAndNoFileForAnEmptyKind) {
  testing::SharedDemoServer::Servers().CreateServer("empty");
  // All kinds are chosen, but a kind without objects gives neither a file nor a problem. The
  // message still says complete and adds that there was nothing to export.
  const QuickExportResult none =
      RunQuickExport(testing::AdministratorControl("empty"), m_folder.Path().string(), kAll, "T");
  EXPECT_TRUE(none.problems.empty());
  EXPECT_TRUE(none.written.empty());
  EXPECT_TRUE(FilesOf(m_folder.Path()).empty());
  EXPECT_EQ(QuickExportMessage(none, "/out"), "Export Complete.\nThere was nothing to export.");

  // The empty braces set every flag to false, so only the kind switched on below is exported.
  QuickExportChoice menusOnly{};
  menusOnly[static_cast<std::size_t>(QuickExportKind::Menus)] = true;
  const QuickExportResult menus = RunQuickExport(testing::AdministratorControl("demo"),
                                                 m_folder.Path().string(), menusOnly, "T");
  ASSERT_EQ(menus.written.size(), 1u);
  // The entries of written are full paths, so the file name is taken out first. "Menus - " is 8
  // characters long.
  EXPECT_EQ(fs::path(menus.written[0]).filename().string().substr(0, 8), "Menus - ");
  EXPECT_EQ(FilesOf(m_folder.Path()).size(), 1u);
}

// A file that cannot be written is reported by kind and file, and what stands under its name
// (here a folder that is not empty) stays as it was; the other kinds are written.
TEST_F(QuickExportTest, AFailedWriteLeavesTheOlderFileAndIsReported) {
  QuickExportChoice two{};
  two[static_cast<std::size_t>(QuickExportKind::Forms)] = true;
  two[static_cast<std::size_t>(QuickExportKind::Menus)] = true;
  const arapi::ARControlStruct control = testing::AdministratorControl("demo");
  QuickExportChoice formsOnly{};
  formsOnly[static_cast<std::size_t>(QuickExportKind::Forms)] = true;
  // This run serves to learn the path of the Forms file, whose name holds the object count. With
  // the same objects and the same time text, the later run aims at the same path.
  const QuickExportResult first = RunQuickExport(control, m_folder.Path().string(), formsOnly, "T");
  ASSERT_EQ(first.written.size(), 1u);
  const std::string forms = first.written[0];
  fs::remove(forms);
  // A folder with something in it now stands under that path, so the new file cannot take its
  // place and the write fails.
  fs::create_directory(forms);
  testing::WriteFileBytes(forms + "/older", "the older export");
  const QuickExportResult result = RunQuickExport(control, m_folder.Path().string(), two, "T");
  EXPECT_EQ(testing::ReadFileBytes(forms + "/older"), "the older export");
  ASSERT_EQ(result.problems.size(), 1u);
  EXPECT_NE(result.problems[0].find("Forms"), std::string::npos);
  EXPECT_NE(result.problems[0].find(forms), std::string::npos);
  // The one file written is that of the menus: the failure of the forms does not end the run.
  ASSERT_EQ(result.written.size(), 1u);
  const std::string message = QuickExportMessage(result, m_folder.Path().string());
  // With a problem in the result, the message must not claim completion, but must name the file
  // that failed.
  EXPECT_EQ(message.find("Export Complete."), std::string::npos);
  EXPECT_NE(message.find(forms), std::string::npos);
}

TEST_F(QuickExportTest, TheCommandAsksForAFolderAndSaysHowItWent) {
  const arapi::ARControlStruct control = testing::AdministratorControl("demo");
  // An empty answer means that the person chose no folder. The command then ends at once: no
  // progress is begun, no message is shown and nothing is written.
  m_ui.folderAnswers.push_back(std::nullopt);
  QuickExport(control, kAll);
  EXPECT_EQ(m_ui.folderPrompts, (std::vector<std::string>{kQuickExportPrompt}));
  ASSERT_EQ(m_ui.folderRequests.size(), 1u);
  EXPECT_EQ(m_ui.folderRequests[0].title, kQuickExportTitle);
  EXPECT_EQ(m_ui.folderRequests[0].title.find('\n'), std::string::npos);
  EXPECT_TRUE(m_ui.messages.empty());
  EXPECT_TRUE(m_ui.progresses.empty());
  EXPECT_TRUE(FilesOf(m_folder.Path()).empty());

  m_ui.folderAnswers.push_back(m_folder.Path().string());
  QuickExport(control, kAll);
  ASSERT_EQ(m_ui.messages.size(), 1u);
  EXPECT_EQ(m_ui.messages[0].text,
            "Export Complete.\nThe files are in \"" + m_folder.Path().string() + "\".");
  EXPECT_TRUE(m_ui.messages[0].plain);
  EXPECT_FALSE(m_ui.busy);
  EXPECT_EQ(FilesOf(m_folder.Path()).size(), 6u);
  // The export showed its progress, over every object of the six kinds, only ever forward.
  ASSERT_EQ(m_ui.progresses.size(), 1u);
  const testing::ProgressRecord& progress = m_ui.progresses.front();
  // The command must have let go of its progress by the time it returns.
  EXPECT_TRUE(progress.destroyed);
  ASSERT_FALSE(progress.positions.empty());
  EXPECT_TRUE(std::is_sorted(progress.positions.begin(), progress.positions.end()));
  EXPECT_EQ(progress.positions.back(), progress.upper);
  // More than six steps for six kinds shows that the range counts objects, not files. The last
  // position equals the upper end, so the progress finishes full.
  EXPECT_GT(progress.upper, 6);
}

// Asked of the server a few objects at a time, each kind's file holds the same text as one
// call would give: the server's heading once, then every object.
TEST_F(QuickExportTest, BatchesWriteTheFilesOneCallWould) {
  const arapi::ARControlStruct control = testing::AdministratorControl("demo");
  const QuickExportResult whole = RunQuickExport(control, m_folder.Path().string(), kAll, "T");
  testing::TempFolder batched;
  // The last two arguments are no progress and a batch size of 2; the run above leaves both at
  // their defaults.
  const QuickExportResult parts =
      RunQuickExport(control, batched.Path().string(), kAll, "T", nullptr, 2);
  EXPECT_TRUE(parts.problems.empty());
  // Names are compared along with bytes, so the count in each name must be the total over all
  // batches, not that of one batch.
  EXPECT_EQ(FilesOf(batched.Path()), FilesOf(m_folder.Path()));
  EXPECT_EQ(parts.written.size(), whole.written.size());
}

// Cancel leaves the kind under way unwritten; Stop writes what of it was exported, its count in
// the file's name; neither touches the files written before.
TEST_F(QuickExportTest, CancelAndStopEndTheExportBetweenBatches) {
  const arapi::ARControlStruct control = testing::AdministratorControl("demo");
  QuickExportChoice formsAndLinks{};
  formsAndLinks[static_cast<std::size_t>(QuickExportKind::Forms)] = true;
  formsAndLinks[static_cast<std::size_t>(QuickExportKind::ActiveLinks)] = true;
  struct Case {
    testing::ProgressScript script;
    bool cancelled;
    std::vector<std::string> filesStartingWith;
  };
  // The person presses the button once the forms' first batch is exported.
  const Case cases[] = {
      {{-1, 0}, true, {}},
      {{0, -1}, false, {"Forms - 2 - demo - T.def"}},
  };
  for (const Case& test : cases) {
    testing::TempFolder folder;
    m_ui.progressScript = test.script;
    // The test owns the progress and lends a plain pointer to RunQuickExport, so it must live
    // until that call returns.
    const std::unique_ptr<Progress> progress = m_ui.BeginProgress("Progress");
    const QuickExportResult result =
        RunQuickExport(control, folder.Path().string(), formsAndLinks, "T", progress.get(), 2);
    EXPECT_EQ(result.cancelled, test.cancelled);
    // Exactly one of the two flags is set, since the two endings treat the unfinished kind
    // differently.
    EXPECT_EQ(result.stopped, !test.cancelled);
    std::vector<std::string> names;
    for (const auto& [name, bytes] : FilesOf(folder.Path())) names.push_back(name);
    // Fatal, because the loop below uses one index for both lists. In the cancelled case both are
    // empty and the loop does not run.
    ASSERT_EQ(names.size(), test.filesStartingWith.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
      EXPECT_TRUE(names[i].starts_with(test.filesStartingWith[i])) << names[i];
    }
    const std::string message = QuickExportMessage(result, folder.Path().string());
    EXPECT_TRUE(
        message.starts_with(test.cancelled ? "The export was cancelled" : "The export was stopped"))
        << message;
  }
}

}  // namespace
}  // namespace veltrane
