// The data browser against the demo server: opened with Browse Data on a form of a server
// window's Forms list, a qualification built in the qualification builder, the search and its
// count line, sorting by a column header, the context menu and its CSV export, and a
// qualification the server cannot read.

#include "serverwindow/browse_data.h"

#include <wx/button.h>
#include <wx/filedlg.h>
#include <wx/menu.h>
#include <wx/textctrl.h>

#include "app/ui/main_frame.h"
#include "common/messages.h"
#include "common/ui/model_list_ctrl.h"
#include "common/ui/status_list_dialog.h"
#include "common/ui/wx_string.h"
#include "resources/ids.h"
#include "serverwindow/ui/browse_data.h"
#include "serverwindow/ui/child_frame.h"
#include "serverwindow/ui/left_view.h"
#include "serverwindow/ui/qual_advanced.h"
#include "serverwindow/ui/server_window_templates.h"
#include "serverwindow/ui/veltrane_doc.h"
#include "serverwindow/ui/veltrane_view.h"
#include "support/gui_testing.h"
#include "support/temp_folder.h"

VELTRANE_EXPECT_MODAL(veltrane::QualAdvanced);
VELTRANE_EXPECT_MODAL(veltrane::StatusList);

namespace veltrane {
namespace {

// The event goes straight to the button's handlers and, being a command event, on up to its
// parents, so no pointer or focus is needed. The call returns once the handlers have run, which
// lets a press that opens a modal dialog stand inside wxTEST_DIALOG. An unknown id fails the test
// but returns only from here, not from the caller.
void Press(wxWindow* window, int id) {
  wxWindow* button = window->FindWindow(id);
  ASSERT_NE(button, nullptr) << id;
  wxCommandEvent click(wxEVT_BUTTON, id);
  // A hand-made event has no sender until it is given one; a handler that asks for it would get
  // null.
  click.SetEventObject(button);
  button->ProcessWindowEvent(click);
}

// The first row whose leading cell equals the text exactly, or -1 when there is none.
int RowOf(const ListModel& list, const std::string& text) {
  for (int row = 0; row < list.RowCount(); ++row) {
    if (list.CellText(row, 0) == text) return row;
  }
  return -1;
}

// Views come in the order of the document manager's list, where a new document goes to the end, so
// the last one is the newest window.
std::vector<BrowseDataView*> BrowserViews() {
  std::vector<BrowseDataView*> views;
  for (wxDocument* doc : wxDocManager::GetDocumentManager()->GetDocumentsVector()) {
    if (doc->GetDocumentTemplate() == BrowseDataTemplate()) {
      views.push_back(dynamic_cast<BrowseDataView*>(doc->GetFirstView()));
    }
  }
  return views;
}

class BrowseDataWindowTest : public ::testing::Test {
 protected:
  // A fatal failure here keeps the test body from running, so the tests use both pointers without
  // checking them again.
  void SetUp() override {
    ASSERT_TRUE(gui::StartLoggedIn());
    for (wxDocument* doc : wxDocManager::GetDocumentManager()->GetDocumentsVector()) {
      // Documents of other kinds give null from the cast and are passed over; the first server
      // window found is kept.
      if (m_doc == nullptr) m_doc = dynamic_cast<CVeltraneDoc*>(doc);
    }
    ASSERT_NE(m_doc, nullptr);
    m_results = dynamic_cast<CLeftView*>(m_doc->GetFirstView())->Frame()->ResultsView();
  }

  // Browse Data on a row of the Forms list holding the form.
  BrowseDataView* Browse(const std::string& form) {
    ListModel& forms = m_results->Model(ObjectType::Forms);
    // Leaves the appended row as the only selected one, also when an earlier call has already
    // added the same form.
    forms.SetAllSelected(false);
    const int row = forms.AppendRow({form, "1"});
    forms.SetSelected(row, true);
    // Browser windows may still be open from before, so success is one view more than this count,
    // not a total of one.
    const std::size_t before = BrowserViews().size();
    wxCommandEvent command(wxEVT_MENU, ids::kBrowseData);
    m_results->ProcessWindowEvent(command);
    gui::Settle();
    const auto views = BrowserViews();
    return views.size() == before + 1 ? views.back() : nullptr;
  }

  // Borrowed from the open server window; the fixture owns neither.
  CVeltraneDoc* m_doc = nullptr;
  CVeltraneView* m_results = nullptr;
};

TEST_F(BrowseDataWindowTest, BuildAQualificationAndSearch) {
  BrowseDataView* view = Browse("HD Incident");
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(FromWx(view->GetDocument()->GetTitle()),
            "Browse Data for Form: [HD Incident] on [demo]");
  const ListModel& entries = view->Data().List();
  // Fatal, because the column index 1 is read next and again for every row found.
  ASSERT_EQ(entries.ColumnCount(), 3);
  EXPECT_EQ(entries.Column(1).caption, "Status");

  // The builder: a field, an operator, typed text, a keyword.
  std::string built;
  // The lambda runs in place of the modal loop, and the wxID_OK it returns is what the caller of
  // the dialog gets.
  wxTEST_DIALOG(Press(view->GetFrame(), ids::kBrowseEditQualification),
                wxExpectModal<QualAdvanced>(wxID_OK, [&](QualAdvanced* dialog) {
                  dialog->Show();  // which initialises it, as ShowModal does
                  gui::Settle();
                  ListModel& fields = dialog->fieldList->Model();
                  const int status = RowOf(fields, "Status");
                  EXPECT_GE(status, 0);
                  fields.SetSelected(status, true);
                  dialog->OnAddFieldCommand();
                  Press(dialog, 1281);  // =
                  dialog->InsertAtCaret("\"New\"");
                  Press(dialog, 1288);  // AND
                  // Status is still selected from the first field, and the next add must see Short
                  // Description alone.
                  fields.SetAllSelected(false);
                  fields.SetSelected(RowOf(fields, "Short Description"), true);
                  dialog->OnAddFieldCommand();
                  Press(dialog, 1282);  // !=
                  ListModel& keywords = dialog->keywordList->Model();
                  keywords.SetSelected(RowOf(keywords, "$NULL$"), true);
                  dialog->OnAddValueCommand();
                  gui::Settle(200);
                  gui::SaveScreenshot(dialog, "qualification_builder");
                  dialog->AcceptQualification();
                  dialog->Hide();
                  // Copied out while the dialog still exists; the text is compared after it has
                  // gone.
                  built = dialog->Qualification();
                  return wxID_OK;
                }));
  // The pieces arrive in six steps, each followed by one blank, hence the blank at the end.
  EXPECT_EQ(built, "'Status' = \"New\" AND 'Short Description' != $NULL$ ");
  EXPECT_EQ(FromWx(view->qualificationEdit->GetValue()), built);

  Press(view->GetFrame(), ids::kBrowseSearch);
  // Without a row the loop below would pass with nothing checked.
  ASSERT_GT(entries.RowCount(), 0);
  for (int row = 0; row < entries.RowCount(); ++row) EXPECT_EQ(entries.CellText(row, 1), "New");
  const std::string count = FromWx(view->countLine->GetValue());
  EXPECT_NE(count.find("returned with a search time of"), std::string::npos) << count;
  gui::Settle(200);
  gui::SaveScreenshot(gui::MainFrame(), "browse_data");

  // Every entry, then a header click sorts; the second click on the column reverses it.
  view->qualificationEdit->ChangeValue("");
  Press(view->GetFrame(), ids::kBrowseSearch);
  // With a single row, first and last are the same and the reversal would prove nothing.
  ASSERT_GT(entries.RowCount(), 1);
  view->entryList->SortOnColumn(0);
  const std::string first(entries.CellText(0, 0));
  view->entryList->SortOnColumn(0);
  // Values are compared, not rows, so ties do no harm: A, A, B reversed is B, A, A, and the last
  // is still A. Which direction comes first is left open.
  EXPECT_EQ(entries.CellText(entries.RowCount() - 1, 0), first);

  // The context menu's commands.
  std::unique_ptr<wxMenu> menu(BrowseDataView::NewContextMenu());
  EXPECT_NE(menu->FindItem(ids::kExportCsv), nullptr);
  EXPECT_NE(menu->FindItem(ids::kSelectAllRows), nullptr);
  EXPECT_NE(menu->FindItem(ids::kCopyCell), nullptr);
  wxWindow* panel = view->GetFrame()->FindWindow(ids::kBrowseEntryList)->GetParent();
  wxCommandEvent selectAll(wxEVT_MENU, ids::kSelectAllRows);
  panel->ProcessWindowEvent(selectAll);
  EXPECT_EQ(entries.SelectedCount(), entries.RowCount());

  // The rows to a CSV file: every column, a header of the upper-cased captions.
  testing::TempFolder folder;
  const std::string path = folder.File("SearchResults.csv");
  wxCommandEvent exportCsv(wxEVT_MENU, ids::kExportCsv);
  // The expected dialogs are met in this order: the file dialog answers with the path, then the
  // message box reports the export.
  wxTEST_DIALOG(panel->ProcessWindowEvent(exportCsv), wxExpectModal<wxFileDialog>(path),
                gui::ExpectMessageBox(FileExportedText(path), wxOK));
  const std::string csv = testing::ReadFileBytes(path);
  EXPECT_EQ(csv.substr(0, csv.find("\r\n")), "\"SUMMARY\",\"STATUS\",\"PRIORITY\"");
  std::size_t lines = 0;
  // Steps over both characters of each line end, so none is counted twice.
  for (std::size_t at = csv.find("\r\n"); at != std::string::npos; at = csv.find("\r\n", at + 2))
    ++lines;
  // One line end for the header and one per row, the last row included: 3 rows give 4. This holds
  // while no cell contains a line end itself.
  EXPECT_EQ(lines, static_cast<std::size_t>(entries.RowCount()) + 1);
}

// The qualification stops after the operator, so the search ends in the status list instead of
// rows.
TEST_F(BrowseDataWindowTest, AQualificationTheServerCannotReadKeepsTheText) {
  BrowseDataView* view = Browse("HD Incident");
  ASSERT_NE(view, nullptr);
  view->qualificationEdit->ChangeValue("'Status' = ");
  wxTEST_DIALOG(Press(view->GetFrame(), ids::kBrowseSearch),
                wxExpectModal<StatusList>(wxID_OK, [](StatusList* dialog) {
                  auto* text = dynamic_cast<wxTextCtrl*>(dialog->FindWindow(ids::kStatusListText));
                  EXPECT_NE(text, nullptr);
                  // The expectation above does not stop the lambda, which must still return a
                  // button id, so null is kept from the read here.
                  if (text != nullptr) {
                    EXPECT_NE(FromWx(text->GetValue()).find("ARLoadARQualifierStruct"),
                              std::string::npos);
                  }
                  return wxID_OK;
                }));
  // The window is new and has had no successful search, so the list and the count line are still
  // empty.
  EXPECT_EQ(view->Data().List().RowCount(), 0);
  EXPECT_EQ(FromWx(view->qualificationEdit->GetValue()), "'Status' = ");
  EXPECT_EQ(FromWx(view->countLine->GetValue()), "");
  // A second Browse Data on the same form opens a second window.
  EXPECT_NE(Browse("HD Incident"), nullptr);
}

}  // namespace
}  // namespace veltrane
