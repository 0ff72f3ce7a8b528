/*
 * Drives the HTML export command from list selection to closing message, with scripted answers in
 * place of the folder, save, options and progress dialogs. For the kinds exported into a folder,
 * the command takes the selected rows, asks for the folder, then for the options, writes the pages
 * and support files and shows one message. The scripted answers must be queued before the command
 * runs, and the tests then compare the recorded requests, the messages and the files in a
 * temporary folder. The last test builds tallies by hand and checks the message text made from
 * them.
 */
#include "htmldoc/html_export_commands.h"

#include <gtest/gtest.h>

#include "common/messages.h"
#include "htmldoc/support_files.h"
#include "resources/ids.h"
#include "support/html_sample_server.h"

namespace veltrane {
namespace {

// Starts each test with one Name column and three unselected rows, so a test selects just the rows
// it wants exported. Rows appended later begin at index 3.
class HtmlExportCommandsTest : public testing::HtmlExportTest {
 protected:
  void SetUp() override {
    HtmlExportTest::SetUp();
    list.AddColumn("Name");
    for (const char* name : {"Step 01", "Step 02", "Step 03"}) list.AppendRow({name});
  }

  // Runs the command with an options dialog that answers with options (none: Cancel).
  void Run(int command, ObjectType type, std::optional<HtmlSettings> options = HtmlSettings()) {
    // The callback records its argument before it answers, so a cancelled options dialog leaves an
    // entry too.
    RunHtmlExport(command, type, list, Control(), [&](bool disabled) {
      optionsAsked.push_back(disabled);
      return options;
    });
  }
  std::vector<std::string> Files() const { return testing::FolderFiles(Folder()); }
  std::vector<std::string> Messages() const {
    std::vector<std::string> texts;
    for (const auto& message : ui.messages) texts.push_back(message.text);
    return texts;
  }

  ListModel list;
  // One entry for each time the options were asked for, holding the disabled flag passed. Empty
  // means that the command ended before that step or needs no options.
  std::vector<bool> optionsAsked;
};

TEST_F(HtmlExportCommandsTest, ExportsTheSelectedActiveLinksWithTheirSupportFiles) {
  list.SetSelected(0, true);
  list.SetSelected(2, true);
  // Folder() ends with a separator. The answer is given without it, while the closing message is
  // expected to show it, so the command has to add it back.
  ui.folderAnswers.push_back(Folder().substr(0, Folder().size() - 1));
  Run(ids::kExportHtml, ObjectType::ActiveLinks);
  // ASSERT rather than EXPECT, since the next lines index the vectors and would read past the end
  // if no prompt was recorded.
  ASSERT_EQ(ui.folderPrompts.size(), 1u);
  EXPECT_EQ(ui.folderPrompts[0], kHtmlFolderPrompt);
  EXPECT_EQ(ui.folderRequests[0].title, kHtmlFolderTitle);
  // An export of a single kind passes true, which disables the object rows of the options.
  EXPECT_EQ(optionsAsked, std::vector<bool>{true});
  // Rows 0 and 2 give two object pages and Step 02 gives none. The list page comes last because
  // '~' sorts after the letters in byte order.
  EXPECT_EQ(Files(), (std::vector<std::string>{"al_Step 01.html", "al_Step 03.html", "bg.jpg",
                                               "logo.jpg", "veltrane.css", "~activelinks.html"}));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, FolderExportedText(Folder()));
  EXPECT_TRUE(ui.messages[0].plain);
  EXPECT_TRUE(testing::ValidXhtmlFolder(Folder()));
  EXPECT_FALSE(ui.busy);
}

// The options the dialog confirmed shape the pages.
TEST_F(HtmlExportCommandsTest, TheConfirmedOptionsShapeThePages) {
  list.SetSelected(1, true);
  ui.folderAnswers.push_back(Folder());
  // The remaining fields keep their defaults, so the missing summary and the changed title can
  // come from these two settings alone.
  HtmlSettings options;
  options.includeSummary = 0;
  options.title = "My <Title>";
  Run(ids::kExportHtml, ObjectType::ActiveLinks, options);
  const std::string page = Page("al_Step 02.html");
  EXPECT_EQ(page.find("id=\"summary\""), std::string::npos);
  // The title is typed text, so its angle brackets must reach the page as entities and not as a
  // tag.
  EXPECT_NE(page.find("<p id=\"title\">My &lt;Title&gt;</p>"), std::string::npos);
}

TEST_F(HtmlExportCommandsTest, NothingHappensWithoutASelectionOrAfterACancel) {
  // No folder answer is queued here: without a selected row the command must end before it asks
  // for one.
  Run(ids::kExportHtml, ObjectType::ActiveLinks);
  EXPECT_TRUE(ui.folderPrompts.empty());

  list.SetSelected(0, true);
  // An empty answer stands for Cancel in the folder dialog. The options come after the folder, so
  // they must not be asked for.
  ui.folderAnswers.push_back(std::nullopt);
  Run(ids::kExportHtml, ObjectType::ActiveLinks);
  EXPECT_TRUE(optionsAsked.empty());

  // Now the folder is given and the options are cancelled. The count of one also covers the two
  // runs before, which added no entry.
  ui.folderAnswers.push_back(Folder());
  Run(ids::kExportHtml, ObjectType::ActiveLinks, std::nullopt);
  EXPECT_EQ(optionsAsked.size(), 1u);
  EXPECT_TRUE(Files().empty());
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(HtmlExportCommandsTest, ANameLongerThanAnyObjectNameIsRefused) {
  // With 255 characters the name is one over the limit of 254. The three valid rows are selected
  // as well, yet nothing is written for them: one bad name refuses the whole export before the
  // options are asked for.
  list.AppendRow({std::string(255, 'n')});
  list.SetAllSelected(true);
  ui.folderAnswers.push_back(Folder());
  Run(ids::kExportHtml, ObjectType::ActiveLinks);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_TRUE(ui.messages[0].isError);
  EXPECT_NE(ui.messages[0].text.find("longer than 254 characters"), std::string::npos);
  EXPECT_TRUE(optionsAsked.empty());
  EXPECT_TRUE(Files().empty());
}

// A second export into the folder says what it left as it was instead of "Export complete.".
TEST_F(HtmlExportCommandsTest, ASecondExportSaysWhatWasThereAlready) {
  list.SetAllSelected(true);
  // Two answers are queued because each of the two runs below takes one.
  ui.folderAnswers.push_back(Folder());
  ui.folderAnswers.push_back(Folder());
  Run(ids::kExportHtml, ObjectType::ActiveLinks);
  Run(ids::kExportHtml, ObjectType::ActiveLinks);
  ASSERT_EQ(ui.messages.size(), 2u);
  // The first run left three object pages and the list page, but the message counts one. An
  // existing list page ends the export before the object pages are looked at, so they are not
  // reported.
  EXPECT_EQ(ui.messages[1].text, "The export wrote no page into " + Folder() +
                                     ".\n1 page was in the folder already and left as it was: "
                                     "~activelinks.html.");
  EXPECT_FALSE(ui.messages[1].isError);
}

// The folder's own style sheet survives the export, and the closing message says it was kept;
// an export that writes no page puts no support file into the folder.
TEST_F(HtmlExportCommandsTest, TheFoldersOwnStyleSheetIsKeptAndSaidSo) {
  list.SetSelected(0, true);
  // The text has to differ from the program's style sheet, since the message speaks of a
  // difference.
  const std::string css = "#title { color: red; }\n";
  testing::WriteFileBytes(Folder() + "veltrane.css", css);
  ui.folderAnswers.push_back(Folder());
  Run(ids::kExportHtml, ObjectType::ActiveLinks);
  EXPECT_EQ(testing::ReadFileBytes(Folder() + "veltrane.css"), css);
  // Keeping one support file does not hold back the others: the missing pictures are still copied.
  EXPECT_TRUE(std::filesystem::exists(Folder() + "logo.jpg"));
  ASSERT_EQ(ui.messages.size(), 1u);
  // The two pages are the one for Step 01 and the list page. Support files are not counted as
  // pages.
  EXPECT_EQ(ui.messages[0].text, "The export wrote 2 pages into " + Folder() +
                                     ".\nThe folder's own veltrane.css differs from the "
                                     "program's and was kept as it was.");
  EXPECT_TRUE(ui.messages[0].plain);

  // With the support files gone and the list page still there, the second run has no page to
  // write. Finding just the two old pages afterwards shows that the support files were not copied
  // again.
  for (const char* name : kSupportFiles) std::filesystem::remove(Folder() + name);
  ui.folderAnswers.push_back(Folder());
  Run(ids::kExportHtml, ObjectType::ActiveLinks);
  EXPECT_EQ(Files(), (std::vector<std::string>{"al_Step 01.html", "~activelinks.html"}));
}

TEST_F(HtmlExportCommandsTest, CancelLeavesNothingBehindAndSaysSo) {
  list.SetAllSelected(true);
  ui.folderAnswers.push_back(Folder());
  // Cancels through the scripted progress window, when the export is already under way. The empty
  // folder therefore shows a clean-up of pages and support files, not an export that never began.
  ui.progressScript.cancelAt = 1;
  Run(ids::kExportHtml, ObjectType::ActiveLinks);
  EXPECT_TRUE(Files().empty());
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "The export was cancelled. The pages it had written into " +
                                     Folder() + " were removed again.");
}

// The forms list documents whole forms, with the object rows of the options dialog offered;
// the fields list hands over the ID and Form cells of its rows.
TEST_F(HtmlExportCommandsTest, FormsAndFieldsLists) {
  // The fixture's Name column and Step rows have to go first, because this list holds forms under
  // a Form caption.
  list.ClearColumns();
  list.DeleteAllRows();
  list.AddColumn("Form");
  list.AppendRow({testing::kThirdForm});
  list.SetSelected(0, true);
  ui.folderAnswers.push_back(Folder());
  Run(ids::kExportFormsHtmlDetails, ObjectType::Forms);
  // False leaves the object rows open to choice, because a form export also writes the pages of
  // other kinds, such as the field page checked below.
  EXPECT_EQ(optionsAsked, std::vector<bool>{false});
  EXPECT_EQ(Messages(), std::vector<std::string>{FolderExportedText(Folder())});
  for (const char* file : {"~Home.html", "form_Third Form.html", "form_Third Form_fields.html",
                           "fld_Third Form_Status.html", "veltrane.css"}) {
    EXPECT_TRUE(std::filesystem::exists(Folder() + file)) << file;
  }

  // A second folder keeps the field export apart from the pages just written.
  testing::TempFolder fields;
  ListModel fieldList;
  // ID and Form stand at positions 1 and 3 here, with other columns around them.
  for (const char* caption : {"Field", "ID", "Type", "Form"}) fieldList.AddColumn(caption);
  fieldList.AppendRow({"Status", "7", "Selection", testing::kIncidentForm});
  fieldList.SetSelected(0, true);
  ui.folderAnswers.push_back(fields.Path().string());
  // Drops the message of the forms export, so that Messages() holds just the next one. The folder
  // answer queued above has to survive this call.
  ui.ClearRecords();
  // Called directly because Run() would pass the fixture's own list instead of fieldList.
  RunHtmlExport(ids::kExportHtml, ObjectType::Fields, fieldList, Control(),
                [](bool) { return HtmlSettings(); });
  EXPECT_EQ(Messages(), std::vector<std::string>{FolderExportedText(fields.Path().string() + "/")});
  EXPECT_TRUE(std::filesystem::exists(fields.File("fld_HD Incident_Status.html")));
}

// The menus list writes its list page and menu pages; names of markup stay valid pages.
TEST_F(HtmlExportCommandsTest, TheMenusListWritesMenuPages) {
  list.AppendRow({testing::kScriptMenu});
  // Index 3 is the row just appended. The three Step rows stay unselected and give no menu pages.
  list.SetSelected(3, true);
  ui.folderAnswers.push_back(Folder());
  Run(ids::kExportHtml, ObjectType::Menus);
  EXPECT_EQ(optionsAsked, std::vector<bool>{true});
  EXPECT_EQ(Messages(), std::vector<std::string>{FolderExportedText(Folder())});
  EXPECT_EQ(Files(), (std::vector<std::string>{"bg.jpg", "logo.jpg", "menu_Menu 6m7 & 9Co9.html",
                                               "veltrane.css", "~menus.html"}));
  const std::string page = Page("menu_Menu 6m7 & 9Co9.html");
  // The name and the listed text both contain markup characters, which must arrive as entities for
  // the page to stay valid XHTML.
  EXPECT_NE(page.find("Menu &lt;help&gt; &amp; more"), std::string::npos);
  EXPECT_NE(page.find("Listed &lt;b&gt;."), std::string::npos);
  EXPECT_TRUE(testing::ValidXhtmlFolder(Folder()));
}

// The lists without pages of their own write one page, with the support files beside it.
TEST_F(HtmlExportCommandsTest, SinglePageListsPutTheSupportFilesBesideThePage) {
  list.SetSelected(0, true);
  // These kinds ask for a file to save instead of a folder. The chosen name differs from the
  // suggested one, which shows that the answer decides where the page goes.
  ui.saveFileAnswers.push_back(Folder() + "Messages.html");
  Run(ids::kExportHtml, ObjectType::Messages);
  ASSERT_EQ(ui.saveRequests.size(), 1u);
  EXPECT_EQ(ui.saveRequests[0].defaultName, "MessageList.html");
  EXPECT_TRUE(optionsAsked.empty());
  EXPECT_EQ(Files(),
            (std::vector<std::string>{"Messages.html", "bg.jpg", "logo.jpg", "veltrane.css"}));
  EXPECT_EQ(Messages(), std::vector<std::string>{FileExportedText(Folder() + "Messages.html")});
  // Pairs each remaining single-page kind with the file name its save dialog must suggest.
  const struct {
    ObjectType type;
    const char* name;
  } names[] = {{ObjectType::Images, "ImageList.html"},
               {ObjectType::Notifications, "NotificationList.html"},
               {ObjectType::SqlResults, "SQL.html"}};
  for (const auto& entry : names) {
    // Cancelling is enough here, because the suggested name is recorded with the request, before
    // the answer counts.
    ui.saveFileAnswers.push_back(std::nullopt);
    Run(ids::kExportHtml, entry.type);
    EXPECT_EQ(ui.saveRequests.back().defaultName, entry.name);
  }
  // Still the one message of the first export: a cancelled save dialog says nothing.
  EXPECT_EQ(ui.messages.size(), 1u);
}

TEST(HtmlExportMessageTest, SaysWhatWasWrittenAndWhatWasNot) {
  // A slash is added only where the path does not end in one, so the root stays "/". An empty path
  // gives no folder at all.
  EXPECT_EQ(ExportFolderPath("/"), "/");
  EXPECT_EQ(ExportFolderPath("/tmp/x"), "/tmp/x/");
  EXPECT_EQ(ExportFolderPath(""), std::nullopt);

  ExportTally clean;
  clean.pagesWritten = 5;
  EXPECT_EQ(HtmlExportMessage(clean, "/out/"), "Export complete.\nThe files are in \"/out/\".");
  EXPECT_FALSE(HtmlExportFailed(clean));

  // Fills several fields at once to fix the order of the lines and the wording by count: "1 page"
  // but "2 objects".
  ExportTally partial;
  partial.pagesWritten = 1;
  partial.stopped = true;
  partial.namesMissing = {"A", "B"};
  partial.pagesFailed = {"al_C.html: No space left on device"};
  partial.supportFailed = {"logo.jpg: not installed with the program"};
  partial.groupsFailure = "the pages show no permissions";
  EXPECT_EQ(HtmlExportMessage(partial, "/out/"),
            "The export wrote 1 page into /out/.\n"
            "It was stopped before every object was written.\n"
            "2 objects are no longer on the server: A, B.\n"
            "1 page could not be written: al_C.html: No space left on device.\n"
            "The server's groups could not be read, so the pages show no permissions.\n"
            "The style sheet and pictures could not all be copied: logo.jpg: not installed with "
            "the program.");
  EXPECT_TRUE(HtmlExportFailed(partial));

  ExportTally gone;
  gone.serverFailure = "message 90: Cannot establish a network connection";
  // Makes the names N0 to N11. The message lists the first ten, N0 to N9, and sums up the last two
  // as "and 2 more".
  for (int i = 0; i < 12; ++i) gone.namesMissing.push_back('N' + std::to_string(i));
  EXPECT_EQ(HtmlExportMessage(gone, "/out/"),
            "The export wrote no page into /out/.\n"
            "The server could not give the objects: message 90: Cannot establish a network "
            "connection.\n"
            "12 objects are no longer on the server: N0, N1, N2, N3, N4, N5, N6, N7, N8, N9 and 2 "
            "more.");
}

}  // namespace
}  // namespace veltrane
