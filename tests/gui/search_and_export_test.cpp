// Searching forms in a server window logged in to the demo server, then exporting the result
// list to a CSV file and a form with its related items to a definition file through the
// dialogs, and reading both files back.

#include <wx/filedlg.h>
#include <wx/textctrl.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/ui/main_frame.h"
#include "common/list/list_model.h"
#include "common/messages.h"
#include "common/ui/wx_string.h"
#include "exports/ui/export_def_dialog.h"
#include "resources/ids.h"
#include "serverwindow/ui/search_bar.h"
#include "serverwindow/ui/veltrane_doc.h"
#include "support/gui_testing.h"
#include "support/search_window.h"
#include "support/temp_folder.h"

// Needed for the test that answers this dialog from a callback, and placed at global scope like
// the other registration of its kind.
VELTRANE_EXPECT_MODAL(veltrane::ExportDef);

namespace veltrane {
namespace {

class SearchAndExportTest : public gui::SearchWindowTest {
 protected:
  // Each test has its own fixture object and so its own folder, which keeps files written by one
  // test from raising the replace question in another.
  testing::TempFolder folder;
};

// Answers a Save dialog with path, keeping the folder the dialog opened in.
class SaveAs : public wxExpectModalBase<wxFileDialog, SaveAs> {
 public:
  // The string behind openedIn belongs to the caller and must live until the dialog has been
  // answered.
  SaveAs(std::string path, std::string* openedIn) : m_path(std::move(path)), m_openedIn(openedIn) {}

 protected:
  // Called instead of showing the dialog; the value returned is what the program gets from
  // ShowModal. The method is const, so the folder goes out through the pointer and not into a
  // member.
  int OnInvoked(wxFileDialog* dialog) const override {
    *m_openedIn = FromWx(dialog->GetDirectory());
    // Comes after the folder has been read, because SetPath changes the dialog's folder as well.
    dialog->SetPath(ToWx(m_path));
    return wxID_OK;
  }

 private:
  std::string m_path;
  std::string* m_openedIn;
};

// The first Save dialog of the program opens in the home folder, the next one in the folder the
// person chose for that kind of export.
TEST_F(SearchAndExportTest, TheSaveDialogOpensInTheFolderLastUsed) {
  Select("Forms", ObjectType::Forms);
  Criterion(ids::kCriterionAll);
  PressSearch();
  ASSERT_GT(Results(ObjectType::Forms).RowCount(), 0);
  std::string first, second;
  const std::string lists = folder.File("lists");
  // The folder has to exist before the first export writes into it and the second dialog opens in
  // it.
  std::filesystem::create_directory(lists);
  // The expected dialogs are listed in the order in which they must appear: the chooser, then the
  // message with the path of the written file.
  wxTEST_DIALOG(Command(ids::kExportCsv), SaveAs(lists + "/One.csv", &first),
                gui::ExpectMessageBox(FileExportedText(lists + "/One.csv"), wxOK));
  wxTEST_DIALOG(Command(ids::kExportCsv), SaveAs(lists + "/Two.csv", &second),
                gui::ExpectMessageBox(FileExportedText(lists + "/Two.csv"), wxOK));
  // Needs HOME in the environment, since getenv gives a null pointer for a name that is not set.
  EXPECT_EQ(first, std::string(std::getenv("HOME")));
  EXPECT_EQ(second, lists);
}

TEST_F(SearchAndExportTest, FormsAreSearchedAndExportedToCsv) {
  Select("Forms", ObjectType::Forms);
  Criterion(ids::kCriterionAll);
  EXPECT_EQ(FromWx(bar->searchEdit->GetValue()), "Display all forms");
  PressSearch();
  ListModel& forms = Results(ObjectType::Forms);
  ASSERT_EQ(forms.RowCount(), 8);
  EXPECT_EQ(CountPane(), "Forms: 8");
  EXPECT_EQ(forms.CellText(0, 0), "HD Asset Vendor");
  // A search leaves the first row selected and no other.
  EXPECT_EQ(forms.SelectedRows(), std::vector<int>{0});
  EXPECT_GT(forms.ShownWidth(0), 0);  // the column preferences were applied
  gui::Settle(300);
  gui::SaveScreenshot(gui::MainFrame(), "form_search");

  // Only row 0 is selected after the search; with all eight selected, the line count at the end
  // can ask for every form.
  Command(ids::kSelectAllRows);
  const std::string path = folder.File("Forms.csv");
  wxTEST_DIALOG(Command(ids::kExportCsv), wxExpectModal<wxFileDialog>(path),
                gui::ExpectMessageBox(FileExportedText(path), wxOK));
  const std::string csv = testing::ReadFileBytes(path);
  // Cuts out the text before the first line end. The captions stand there in capitals and in
  // quotes, in the order of the list's nine columns.
  EXPECT_EQ(csv.substr(0, csv.find("\r\n")),
            "\"FORM\",\"ID\",\"TYPE\",\"MODIFIED\",\"MODIFIED BY\",\"FIELDS\",\"VIEWS\","
            "\"PERMISSIONS\",\"HELP TEXT\"");
  // The line end at the start of the pattern ties the name to the first cell of a line. The id is
  // taken from row 3 of the list, where HD Incident stands.
  EXPECT_NE(
      csv.find("\r\n\"HD Incident\",\"" + std::string(forms.CellText(3, 1)) + "\",\"Regular\","),
      std::string::npos);
  std::size_t lines = 0;
  // Goes on two characters after each match, past the line end just found. One header and eight
  // forms make nine, so the last line must have its line end too.
  for (std::size_t at = csv.find("\r\n"); at != std::string::npos; at = csv.find("\r\n", at + 2))
    ++lines;
  EXPECT_EQ(lines, 9u);
}

// A name typed without extension gets ".csv"; when a file of that name is there, the person is
// asked before it is replaced, and No goes back to the chooser.
TEST_F(SearchAndExportTest, AnExistingFileIsReplacedOnlyAfterAYes) {
  Select("Forms", ObjectType::Forms);
  Criterion(ids::kCriterionAll);
  PressSearch();
  Command(ids::kSelectAllRows);
  const std::string typed = folder.File("Forms");
  const std::string path = typed + ".csv";
  // A content no export would write, so it shows at once whether the file was touched.
  testing::WriteFileBytes(path, "mine");
  const std::string question = "A file named \"Forms.csv\" already exists in \"" +
                               folder.Path().string() + "/\".\nDo you want to replace it?";
  // Three dialogs in a row: the name without extension, the question answered with No, and the
  // chooser again, which is cancelled this time so that the command ends without a file.
  wxTEST_DIALOG(Command(ids::kExportCsv), wxExpectModal<wxFileDialog>(typed),
                gui::ExpectMessageBox(question, wxNO, wxICON_QUESTION),
                wxExpectModal<wxFileDialog>(typed, wxID_CANCEL));
  EXPECT_EQ(testing::ReadFileBytes(path), "mine");
  wxTEST_DIALOG(Command(ids::kExportCsv), wxExpectModal<wxFileDialog>(typed),
                gui::ExpectMessageBox(question, wxYES, wxICON_QUESTION),
                gui::ExpectMessageBox(FileExportedText(path), wxOK));
  // The old content must be gone and not merely added to: the file now begins with the header.
  EXPECT_TRUE(testing::ReadFileBytes(path).starts_with("\"FORM\",\"ID\""));
  // The extension is added before anything is written, so no file may exist under the bare name.
  EXPECT_FALSE(std::filesystem::exists(typed));
}

TEST_F(SearchAndExportTest, AFormWithItsRelatedItemsGoesToADefinitionFile) {
  Select("Forms", ObjectType::Forms);
  Criterion(ids::kCriterionName);
  // ChangeValue sets the text without sending a text event, unlike SetValue.
  bar->searchEdit->ChangeValue("HD Task");
  PressSearch();
  ASSERT_EQ(Results(ObjectType::Forms).RowCount(), 1);

  const std::string path = folder.File("Forms_And_Related_Items.def");
  std::vector<std::string> types;
  wxTEST_DIALOG(Command(ids::kExportDefinitions),
                gui::ExpectMessageBox("Do you want to include related items?", wxYES),
                wxExpectModal<ExportDef>(wxID_OK,
                                         [&types](ExportDef* dialog) {
                                           // Column 0 of the rows holds the kind of item. The
                                           // texts are copied into strings, because the dialog and
                                           // its rows are gone by the time they are checked.
                                           ListModel& rows = dialog->Rows();
                                           for (int row = 0; row < rows.RowCount(); ++row)
                                             types.emplace_back(rows.CellText(row, 0));
                                           // Called directly, since the callback runs in place of
                                           // the modal loop and nobody presses the button.
                                           dialog->Export();
                                           return wxID_OK;
                                         }),
                wxExpectModal<wxFileDialog>(path),
                gui::ExpectMessageBox(FileExportedText(path), wxOK));
  // Fatal, because the next two checks index the first two entries. The form itself comes first
  // and its related items after it.
  ASSERT_GE(types.size(), 2u);
  EXPECT_EQ(types[0], "Form");
  EXPECT_EQ(types[1], "Active Link");
  const std::string text = testing::ReadFileBytes(path);
  EXPECT_NE(text.find("begin form\r\n  name : HD Task\r\n"), std::string::npos);
  EXPECT_NE(text.find("begin active link\r\n  name : HD:Task Defaults\r\n"), std::string::npos);
  std::size_t lineFeeds = 0;
  std::size_t lineEnds = 0;
  // Counts the line feeds and, apart from them, those that follow a carriage return. "a\r\nb\n"
  // would give 2 and 1; equal counts mean that no bare line feed is in the file. The test for i >
  // 0 keeps the first character from looking before the start.
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\n') continue;
    ++lineFeeds;
    if (i > 0 && text[i - 1] == '\r') ++lineEnds;
  }
  // Without this check a file with no lines would pass, as 0 equals 0.
  EXPECT_GT(lineFeeds, 0u);
  EXPECT_EQ(lineEnds, lineFeeds);
}

// The dialog opens over the main window, centred on it, as the window manager places it.
TEST_F(SearchAndExportTest, ExportToDefinitionFileOpensCentredOnTheMainWindow) {
  DefinitionPairs pairs;
  pairs.Add("Form", "HD Task");
  ExportDef dialog(nullptr, pairs, folder.File("HD Task.def"), doc->connection.control);
  wxRect placed;
  // While this object lives, ShowModal really shows the dialog, which the test needs because the
  // placing is done by the window manager.
  gui::AllowRealModalDialogs realDialog;
  // Must be set up before ShowModal, which does not return until the callback ends the dialog. The
  // position is read there, while the window is on the screen and has had time to settle.
  gui::WhenShown([&dialog] { return &dialog; },
                 [&](wxWindow*) {
                   gui::Settle(300);
                   placed = dialog.GetScreenRect();
                   gui::SaveScreenshot(&dialog, "export_definitions_dialog");
                   dialog.EndModal(wxID_CANCEL);
                 });
  dialog.ShowModal();
  const wxRect main = gui::MainFrame()->GetScreenRect();
  EXPECT_TRUE(main.Contains(placed))
      << placed.x << "," << placed.y << " " << placed.width << "x" << placed.height;
  // Centre of the dialog minus centre of the main window. A 600x400 dialog at (310, 220) has its
  // centre at (610, 420); over a 1200x800 window at (0, 0), centred at (600, 400), it is off by
  // (10, 20), which is within the 40 pixels allowed each way.
  const wxPoint offCentre =
      placed.GetPosition() + placed.GetSize() / 2 - (main.GetPosition() + main.GetSize() / 2);
  EXPECT_LE(std::abs(offCentre.x), 40);
  EXPECT_LE(std::abs(offCentre.y), 40);
}

}  // namespace
}  // namespace veltrane
