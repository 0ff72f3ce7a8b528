// Field References from the fields list: the window opens for the selected field, every row of
// its checklist is ticked, a search lists the places, a hit opens its details window and the
// hits go to a CSV file and their objects to a definition file.

#include <wx/button.h>
#include <wx/filedlg.h>
#include <wx/treectrl.h>

#include <algorithm>
#include <filesystem>

#include "common/list/list_model.h"
#include "common/messages.h"
#include "common/ui/model_list_ctrl.h"
#include "common/ui/wx_string.h"
#include "exports/ui/export_def_dialog.h"
#include "references/field_ref_checklist.h"
#include "references/ui/field_ref_views.h"
#include "resources/ids.h"
#include "serverwindow/ui/child_frame.h"
#include "serverwindow/ui/left_view.h"
#include "serverwindow/ui/veltrane_doc.h"
#include "serverwindow/ui/veltrane_view.h"
#include "support/details_windows.h"
#include "support/gui_testing.h"
#include "support/temp_folder.h"

// Follows one field from the fields list through the references window to the exported files. The
// fixture opens a server window on its Fields list, ListField puts a selected row there, and
// OpenReferences sends the menu command that acts on it, so a row has to be listed first. The
// tests then work on the checklist and results models and send commands straight to the windows,
// while expected-modal hooks answer the message boxes and file dialogs. The other tests cover a
// search with nothing ticked and the state of the context menus.
VELTRANE_EXPECT_MODAL(veltrane::ExportDef);

namespace veltrane {
namespace {

constexpr const char* kServer = "fieldrefs";

// The document manager also holds the server window's document, so the cast picks out the
// reference windows.
std::vector<wxDocument*> FieldRefDocuments() {
  std::vector<wxDocument*> docs;
  for (wxObject* object : wxDocManager::GetDocumentManager()->GetDocuments()) {
    if (auto* doc = dynamic_cast<FieldRefDoc*>(object)) docs.push_back(doc);
  }
  return docs;
}

// The message that closes a search, whatever its count; the text it showed is kept.
class ExpectReferencesFound : public wxExpectModalBase<wxMessageDialog, ExpectReferencesFound> {
 public:
  // The string belongs to the caller and must outlive the expectation.
  explicit ExpectReferencesFound(std::string* shown) : m_shown(shown) {}

 protected:
  // This method is const, so the text leaves through the pointer and not through a member of its
  // own.
  int OnInvoked(wxMessageDialog* dialog) const override {
    *m_shown = FromWx(dialog->GetMessage());
    return wxID_OK;
  }

 private:
  std::string* m_shown;
};

class FieldReferencesTest : public gui::WindowsClosedTest {
 protected:
  static void SetUpTestSuite() { gui::UseDemoServer(kServer); }

  void SetUp() override {
    // The base set-up comes first, so that the server window is opened after it and not before.
    WindowsClosedTest::SetUp();
    doc = gui::OpenServerWindow();
    ASSERT_NE(doc, nullptr);
    auto* tree = dynamic_cast<CLeftView*>(doc->GetFirstView());
    frame = tree->Frame();
    ASSERT_TRUE(gui::SelectTreeItem(tree->Tree(), "Fields"));
    // Selecting the tree item is not enough: the tests need the document to have switched to
    // Fields, so wait for that before a row is added.
    ASSERT_TRUE(gui::WaitUntil([this] { return doc->currentType == ObjectType::Fields; }));
  }

  // The fields list with the field's row, selected, as a search lists it.
  void ListField(const std::string& name, const std::string& id, const std::string& form) {
    ListModel& fields = frame->ResultsView()->Model(ObjectType::Fields);
    // Only the name, ID and form columns are filled; the other nine cells stay empty.
    std::vector<std::string> cells(12);
    cells[0] = name;
    cells[1] = id;
    cells[7] = form;
    fields.AppendRow(cells);
    // The appended row is the last one, so its index is the new count less one.
    fields.SetSelected(fields.RowCount() - 1, true);
  }

  // Sends the menu event without opening a menu, so a greyed item does not stop it. ProcessEvent
  // returns after the handler has run, dialogs included; Settle then lets the follow-up work
  // finish.
  void Command(wxWindow* target, int id) {
    wxCommandEvent event(wxEVT_MENU, id);
    event.SetEventObject(target);
    target->GetEventHandler()->ProcessEvent(event);
    gui::Settle();
  }

  // Gives null unless exactly one references window is open, so a command that opened none, or a
  // second one, fails the caller's assertion.
  FieldRefOptionsView* OpenReferences() {
    Command(frame->ResultsView(), ids::kFieldReferences);
    const auto docs = FieldRefDocuments();
    if (docs.size() != 1) return nullptr;
    return dynamic_cast<FieldRefOptionsView*>(docs.front()->GetFirstView());
  }

  CVeltraneDoc* doc = nullptr;
  CChildFrame* frame = nullptr;
  testing::TempFolder folder;
};

TEST_F(FieldReferencesTest, SearchOpenAndExportTheReferencesOfAField) {
  ListField("Request ID", "1", "HD Incident");
  FieldRefOptionsView* view = OpenReferences();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(FromWx(view->GetDocument()->GetTitle()),
            std::string("Find References to Field [Request ID] on [") + kServer + "]");
  ListModel& checklist = view->Checklist()->Model();
  ASSERT_EQ(checklist.RowCount(), 26);
  EXPECT_EQ(checklist.CheckedCount(), 0);
  Command(view->Checklist(), ids::kFieldRefCheckAll);
  EXPECT_EQ(checklist.CheckedCount(), 26);

  const ListModel& results = view->Results()->List()->Model();
  wxCommandEvent click(wxEVT_BUTTON, ids::kFieldRefSearchButton);
  click.SetEventObject(view->SearchButton());
  // Filled by the expectation below when the message box shows. The count is not known beforehand,
  // so the text is compared with the results list afterwards.
  std::string shown;
  wxTEST_DIALOG(view->SearchButton()->GetEventHandler()->ProcessEvent(click),
                ExpectReferencesFound(&shown));
  gui::Settle();
  ASSERT_GT(results.RowCount(), 0);
  EXPECT_EQ(shown, std::to_string(results.RowCount()) + " reference(s) found.");
  gui::SaveScreenshot(view->GetFrame(), "field_references");

  // A double click on an active link hit opens its details window.
  int activeLinkRow = -1;
  // Stops at the first active link; with no such hit the row stays -1 and the assertion after the
  // loop fails.
  for (int row = 0; row < results.RowCount() && activeLinkRow < 0; ++row) {
    if (results.CellText(row, 0) == "Active Link") activeLinkRow = row;
  }
  ASSERT_GE(activeLinkRow, 0);
  // Kept for the checks of the window title, the CSV file and the definition file.
  const std::string name(results.CellText(activeLinkRow, 1));
  view->Results()->OpenRow(activeLinkRow);
  gui::Settle();
  ASSERT_EQ(gui::DetailsDocumentsOf(DetailsKind::ActiveLink).size(), 1u);
  EXPECT_EQ(FromWx(gui::DetailsDocumentsOf(DetailsKind::ActiveLink).front()->GetTitle()),
            "Active Link: [" + name + "] on [" + kServer + "]");

  // Select All, then Export > CSV File: a header line and one line per hit.
  FieldRefView* hitsView = view->Results();
  Command(hitsView, ids::kSelectAllRows);
  EXPECT_EQ(results.SelectedCount(), results.RowCount());
  const std::string csvPath = folder.File("FieldReferenceResults.csv");
  // The expectations are met in the order given: the file dialog answers with the path, then the
  // message box names that same path.
  wxTEST_DIALOG(Command(hitsView, ids::kExportCsv), wxExpectModal<wxFileDialog>(csvPath),
                gui::ExpectMessageBox(FileExportedText(csvPath), wxOK));
  const std::string csv = testing::ReadFileBytes(csvPath);
  EXPECT_EQ(csv.substr(0, csv.find("\r\n")), "\"OBJECT TYPE\",\"OBJECT NAME\",\"RESULT\"");
  std::size_t lines = 0;
  // Counts line ends, stepping over the two characters of the one just found. The last line has
  // its own line end, so 3 hits give 4: the header and three rows.
  for (std::size_t at = csv.find("\r\n"); at != std::string::npos; at = csv.find("\r\n", at + 2))
    ++lines;
  EXPECT_EQ(lines, static_cast<std::size_t>(results.RowCount()) + 1);
  // The leading line break and the closing quote and comma pin the row's start and the full name,
  // so a longer name does not match.
  EXPECT_NE(csv.find("\r\n\"Active Link\",\"" + name + "\","), std::string::npos);

  // Export > Definition File: the dialog lists each hit's object once, and writes them.
  const std::string defPath = folder.File("FieldReferenceResults.def");
  std::vector<std::string> listed;
  wxTEST_DIALOG(
      Command(hitsView, ids::kExportDefinitions),
      wxExpectModal<ExportDef>(wxID_OK,
                               [&listed](ExportDef* dialog) {
                                 // The rows are read first, while the dialog still exists; the
                                 // list is checked after it has gone.
                                 ListModel& rows = dialog->Rows();
                                 for (int row = 0; row < rows.RowCount(); ++row) {
                                   listed.push_back(std::string(rows.CellText(row, 0)) + ": " +
                                                    std::string(rows.CellText(row, 1)));
                                 }
                                 // The hook answers the dialog without pressing a button, so the
                                 // export has to be started here.
                                 dialog->Export();
                                 return wxID_OK;
                               }),
      wxExpectModal<wxFileDialog>(defPath), gui::ExpectMessageBox(FileExportedText(defPath), wxOK));
  ASSERT_FALSE(listed.empty());
  // Several hits can lie in one object: 5 hits in 2 objects list 2 rows, so the count may be
  // smaller than the results but not larger.
  EXPECT_LE(listed.size(), static_cast<std::size_t>(results.RowCount()));
  EXPECT_NE(std::find(listed.begin(), listed.end(), "Active Link: " + name), listed.end());
  const std::string text = testing::ReadFileBytes(defPath);
  EXPECT_NE(text.find("begin active link\r\n  name : " + name + "\r\n"), std::string::npos);
}

// The checklist opens unticked: Search then says what to tick instead of "0 reference(s) found.",
// by the button and by the checklist's menu alike.
TEST_F(FieldReferencesTest, ASearchWithNothingTickedIsRefusedAndSaysWhatToTick) {
  ListField("Status", "7", "HD Incident");
  FieldRefOptionsView* view = OpenReferences();
  ASSERT_NE(view, nullptr);
  ASSERT_EQ(view->Checklist()->Model().CheckedCount(), 0);
  wxCommandEvent click(wxEVT_BUTTON, ids::kFieldRefSearchButton);
  click.SetEventObject(view->SearchButton());
  wxTEST_DIALOG(view->SearchButton()->GetEventHandler()->ProcessEvent(click),
                gui::ExpectMessageBox(kNothingTickedText, wxOK, wxICON_WARNING));
  // Highlighting a row is not ticking it. The menu offers Search only with a highlighted row, so
  // this is the state in which a person could choose it, and it must still be refused.
  view->Checklist()->Model().SetSelected(0, true);
  wxTEST_DIALOG(Command(view->Checklist(), ids::kFieldRefSearchMenu),
                gui::ExpectMessageBox(kNothingTickedText, wxOK, wxICON_WARNING));
  // Neither refused search left a row behind.
  EXPECT_EQ(view->Results()->List()->Model().RowCount(), 0);
}

TEST_F(FieldReferencesTest, TheChecklistMenuGreysSearchWhileNoRowIsHighlighted) {
  ListField("Status", "7", "HD Incident");
  FieldRefOptionsView* view = OpenReferences();
  ASSERT_NE(view, nullptr);
  // The caller owns the menu, which is not attached to any window, so the pointer deletes it.
  std::unique_ptr<wxMenu> menu(view->NewChecklistMenu());
  EXPECT_FALSE(menu->IsEnabled(ids::kFieldRefSearchMenu));
  view->Checklist()->Model().SetSelected(3, true);
  // The item's state is read from a newly built menu, as a right click after the highlight would
  // show it; reset deletes the old one.
  menu.reset(view->NewChecklistMenu());
  EXPECT_TRUE(menu->IsEnabled(ids::kFieldRefSearchMenu));
  Command(view->Checklist(), ids::kFieldRefCheckAll);
  // Ticking all rows first gives this command something to clear; on a fresh checklist the count
  // would be 0 anyway.
  Command(view->Checklist(), ids::kFieldRefCheckNone);
  EXPECT_EQ(view->Checklist()->Model().CheckedCount(), 0);
  // The results list is empty: a right click shows no menu.
  EXPECT_EQ(view->Results()->NewContextMenu(0, 0), nullptr);
}

}  // namespace
}  // namespace veltrane
