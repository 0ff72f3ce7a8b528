// The server window's result lists: which list shows, headers, column preferences, sorting
// shared between windows, the context menus and their commands.

#include <wx/checklst.h>
#include <wx/clipbrd.h>
#include <wx/menu.h>
#include <wx/splitter.h>
#include <wx/uiaction.h>

#include "app/ui/main_frame.h"
#include "common/list/copy_text.h"
#include "common/list/list_model.h"
#include "common/ui/clipboard_text.h"
#include "common/ui/document_windows.h"
#include "common/ui/model_list_ctrl.h"
#include "common/ui/wx_string.h"
#include "resources/ids.h"
#include "serverwindow/column_preferences.h"
#include "serverwindow/result_commands.h"
#include "serverwindow/result_list_sort.h"
#include "serverwindow/server_reads.h"
#include "serverwindow/ui/child_frame.h"
#include "serverwindow/ui/child_status_bar.h"
#include "serverwindow/ui/column_preferences_dialog.h"
#include "serverwindow/ui/left_view.h"
#include "serverwindow/ui/veltrane_doc.h"
#include "serverwindow/ui/veltrane_view.h"
#include "support/gui_testing.h"

// The registration stands at global scope, ahead of the column preferences test, which expects
// this dialog type and answers it from a callback.
VELTRANE_EXPECT_MODAL(veltrane::ColumnPreferences);

namespace veltrane {
namespace {

using gui::MainFrame;

// Gives an empty text both when the clipboard cannot be opened and when it holds no text, so a
// caller that polls simply tries again.
std::string ClipboardText() {
  wxTextDataObject data;
  wxClipboardLocker clipboard;
  if (!clipboard || !wxTheClipboard->GetData(data)) return {};
  return FromWx(data.GetText());
}

// Plain pointers that own nothing: the document manager closes the documents in TearDown, and none
// of the four may be used after that.
struct Window {
  CVeltraneDoc* doc = nullptr;
  CLeftView* tree = nullptr;
  CChildFrame* frame = nullptr;
  CVeltraneView* results = nullptr;
};

// Walks from the document to its first view, from there to the frame and on to the results view.
// When no window opens, every pointer stays null, so callers need to check doc alone.
Window OpenWindow() {
  Window window;
  window.doc = gui::OpenServerWindow();
  if (window.doc == nullptr) return window;
  // Counts on the tree being the first view of the document; the frame and the results view are
  // reached through it.
  window.tree = dynamic_cast<CLeftView*>(window.doc->GetFirstView());
  window.frame = window.tree->Frame();
  window.results = window.frame->ResultsView();
  return window;
}

class ResultListsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(gui::StartLoggedIn());
    // Closes whatever an earlier test left open, so that the window opened next is the only one.
    wxDocManager::GetDocumentManager()->CloseDocuments(true);
    w = OpenWindow();
    // A fatal failure in SetUp makes googletest skip the test body, so the tests use w without
    // checking it again.
    ASSERT_NE(w.doc, nullptr);
  }

  void TearDown() override {
    wxDocManager::GetDocumentManager()->CloseDocuments(true);
    gui::Settle();
  }

  // The assertions end this helper only, not the test that called it. The second one makes sure
  // that the selection really landed on the wanted item.
  void Select(const std::string& text) {
    wxTreeCtrl* tree = w.tree->Tree();
    ASSERT_TRUE(gui::SelectTreeItem(tree, text)) << text;
    ASSERT_EQ(FromWx(tree->GetItemText(tree->GetSelection())), text);
  }

  // Hands the menu event straight to the results view. ProcessEvent runs the handler before it
  // returns, so a test can check the effect on the next line; no menu is opened, so greying plays
  // no part here.
  void Command(int id) {
    wxCommandEvent event(wxEVT_MENU, id);
    w.results->GetEventHandler()->ProcessEvent(event);
  }

  // Fills the Forms list as the loader would: rows kept in name order whatever the order in.
  void FillForms() {
    // Whatever the order of the calls, the rows end up as 0 "alpha's 100%", 1 "AR System
    // Administration: Server Information", 2 "HPD:Help Desk" and 3 "User". The tests address rows
    // by these numbers, so a new row here shifts them.
    ListModel& forms = w.doc->resultLists[ObjectType::Forms];
    forms.InsertSorted({"User", "3", "Regular", "2011/05/12 03:04:05 PM", "Demo", "40", "2"});
    forms.InsertSorted(
        {"HPD:Help Desk", "12", "Join", "2011/05/13 09:00:00 AM", "Demo", "312", "4"});
    // The one display-only form, needed by the greying test. Its person's name has letters outside
    // ASCII, which the copy test follows all the way to the clipboard.
    forms.InsertSorted(
        {"alpha's 100%", "15", "Display-Only", "2010/01/01 12:00:00 AM", "Ä. Müller", "7", "1"});
    forms.InsertSorted({"AR System Administration: Server Information", "100", "Regular",
                        "2012/02/29 11:59:59 PM", "Demo", "1201", "9"});
    w.results->ApplyColumnPreferences(ObjectType::Forms);
  }

  // Pane 1 holds the count of the list; pane 0 holds the server name.
  std::string CountPane() const { return FromWx(w.frame->StatusPanes()->GetPaneText(1)); }

  Window w;
};

// Runs first: dialogs shown by later tests can leave the screen behind for the picture.
TEST_F(ResultListsTest, ScreenshotWithAFilledList) {
  Select("Forms");
  FillForms();
  w.results->ApplyColumnPreferences(ObjectType::Forms);
  w.doc->resultLists[ObjectType::Forms].SetSelected(1, true);
  // Forms was selected while the list was still empty and the rows came in without a search, so
  // the count text is set by hand for the picture.
  w.frame->SetStatusText(std::string("Forms: 4"));
  gui::Settle(300);
  gui::SaveScreenshot(MainFrame(), "server_window_forms");
}

TEST_F(ResultListsTest, TheTreeShowsOneListAtATime) {
  EXPECT_EQ(w.frame->StatusPanes()->GetPaneText(0), "demo");  // the server name
  // A new window shows Forms, as its tree and search bar do.
  for (ObjectType type : kObjectTypes) {
    // Compares addresses, not contents: the view must show the document's own models, since the
    // tests fill a list through either of the two.
    ASSERT_EQ(&w.doc->resultLists[type], &w.results->Model(type));
    EXPECT_EQ(w.results->List(type)->IsShown(), type == ObjectType::Forms) << TypeNumber(type);
  }
  // Moves away from Forms so that the rows are added while that list is hidden; coming back must
  // then show the list and bring the count up to date.
  Select("Fields");
  EXPECT_TRUE(w.results->List(ObjectType::Fields)->IsShown());
  FillForms();
  Select("Forms");
  EXPECT_FALSE(w.results->List(ObjectType::Fields)->IsShown());
  EXPECT_TRUE(w.results->List(ObjectType::Forms)->IsShown());
  EXPECT_EQ(CountPane(), "Forms: 4");

  const ListModel& forms = w.results->Model(ObjectType::Forms);
  ASSERT_EQ(forms.ColumnCount(), 9);
  EXPECT_EQ(forms.Column(0).caption, "Form");
  EXPECT_EQ(forms.Column(8).caption, "Help Text");
  EXPECT_EQ(w.results->Model(ObjectType::Messages).Column(5).caption, "Message Test");
  // SQL results start without columns, so a test that wants some adds them itself.
  EXPECT_EQ(w.results->Model(ObjectType::SqlResults).ColumnCount(), 0);
  // The rows stand in name order, ignoring case.
  EXPECT_EQ(forms.CellText(0, 0), "alpha's 100%");
  // A plain byte comparison would put the small "a" of "alpha's 100%" after "User"; here "User"
  // has to be last.
  EXPECT_EQ(forms.CellText(3, 0), "User");
}

TEST_F(ResultListsTest, ColumnPreferencesHideAColumn) {
  // Starts from the default columns; the same call near the end puts them back, so the hidden
  // column does not carry over into later tests.
  ResetColumnSettings();
  FillForms();
  Select("Forms");
  ListModel& forms = w.results->Model(ObjectType::Forms);
  ModelListCtrl* list = w.results->List(ObjectType::Forms);
  EXPECT_GT(forms.ShownWidth(5), 0);
  EXPECT_EQ(list->GetColumnCount(), 9);
  // Runs in place of the dialog's modal loop. It gives back wxID_CANCEL although OnOK was called,
  // so the column must be hidden by what OnOK does and not by an OK result.
  auto switchOff = [](ColumnPreferences* dialog) {
    // The entries of the check list are numbered one lower than the columns of the model, so entry
    // 4 stands for column 5.
    dialog->columnLists[ObjectType::Forms]->Check(4, false);  // Forms "Fields" (column 5)
    // The temporary event lives until the end of the full expression, long enough for the call,
    // and dereferencing it gives the lvalue that a non-const reference needs.
    dialog->OnOK(*std::make_unique<wxCommandEvent>());
    return wxID_CANCEL;
  };
  wxCommandEvent command(wxEVT_MENU, ids::kColumnPreferences);
  wxTEST_DIALOG(w.frame->ProcessWindowEvent(command),
                wxExpectModal<ColumnPreferences>(wxID_CANCEL, switchOff));
  EXPECT_TRUE(forms.Column(5).hidden);
  EXPECT_EQ(forms.ShownWidth(5), 0);
  // The list draws no column for it: the column after it takes its place.
  ASSERT_EQ(list->GetColumnCount(), 8);
  // From here the numbers of the control and of the model differ: the model keeps all nine
  // columns, and with its column 5 hidden, column 5 of the control shows column 6 of the model.
  EXPECT_EQ(list->GetColumnWidth(5), forms.ShownWidth(6));
  EXPECT_EQ(FromWx(list->GetItemText(0, 5)), forms.CellText(0, 6));
  ResetColumnSettings();
  // Applies the restored settings to the list that is already open, which brings back the ninth
  // column.
  w.results->ApplyColumnPreferences(ObjectType::Forms);
  EXPECT_GT(forms.ShownWidth(5), 0);
  EXPECT_EQ(list->GetColumnCount(), 9);
}

TEST_F(ResultListsTest, CopyPutsTheRightClickedCellOnTheClipboard) {
  FillForms();
  Select("Forms");
  // The clicked cell is kept in the document as lastRow and lastColumn, and CopyText, which takes
  // no arguments, works from what was remembered. Row 1, column 4 is the person of the AR System
  // form.
  w.results->RememberClickedCell(1, 4);
  EXPECT_EQ(w.doc->lastRow, 1);
  EXPECT_EQ(w.doc->lastColumn, 4);
  EXPECT_EQ(CopyText(), "Demo");
  w.results->RememberClickedCell(0, 4);
  EXPECT_EQ(CopyText(), "Ä. Müller");
  Command(ids::kCopyCell);
  wxTextDataObject data;
  {
    // The locker opens the clipboard and closes it again at the end of the block, so it is held no
    // longer than the read takes.
    wxClipboardLocker clipboard;
    ASSERT_TRUE(!!clipboard);
    ASSERT_TRUE(wxTheClipboard->GetData(data));
  }
  EXPECT_EQ(FromWx(data.GetText()), "Ä. Müller");

  // Below the last row: no menu, an empty text.
  w.results->OnRClickList(-1, 2);
  EXPECT_EQ(w.doc->lastRow, -1);
  EXPECT_TRUE(CopyText().empty());
}

// The context menu shows the shortcuts of Select All and Copy, and the list takes them: Ctrl+A
// selects every row, Ctrl+C copies the focused row's cell in the column last clicked, and does
// nothing while the menu greys Copy.
TEST_F(ResultListsTest, TheMenusShortcutsWorkInTheList) {
  FillForms();
  Select("Forms");
  ListModel& forms = w.results->Model(ObjectType::Forms);
  {
    // The caller owns the menu that NewContextMenu returns, hence the unique_ptr.
    const std::unique_ptr<wxMenu> menu(w.results->NewContextMenu(0));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(FromWx(menu->FindItem(ids::kSelectAllRows)->GetItemLabel()), "Select All\tCtrl+A");
    EXPECT_EQ(FromWx(menu->FindItem(ids::kCopyCell)->GetItemLabel()), "Copy\tCtrl+C");
  }
  ModelListCtrl* list = w.results->List(ObjectType::Forms);
  // The cell rectangle is used in the coordinates of this inner window, so the conversion to
  // screen coordinates has to go through it and not through the list around it.
  wxWindow* rows = list->ItemArea();
  gui::Settle(200);
  // A click on the cell of row 1, column 4 ("Demo") makes it the current cell.
  const wxRect cell = list->CellRect(1, 4);
  ASSERT_FALSE(cell.IsEmpty());
  // The simulator sends real mouse and key input, which reaches the program through its event
  // loop. That is why a wait follows each action instead of an immediate check.
  wxUIActionSimulator input;
  // Aims four pixels inside the left edge of the cell and at half its height, clear of the borders
  // to its neighbours.
  input.MouseMove(rows->ClientToScreen(cell.GetPosition() + wxPoint(4, cell.height / 2)));
  input.MouseClick();
  ASSERT_TRUE(gui::WaitUntil([&] { return forms.SelectedRows() == std::vector<int>{1}; }));
  // Puts a known text there first, so that "Demo" can only have come from the key press.
  PutTextOnClipboard("before");
  input.Char('c', wxMOD_CONTROL);
  EXPECT_TRUE(gui::WaitUntil([] { return ClipboardText() == "Demo"; })) << ClipboardText();

  input.Char('a', wxMOD_CONTROL);
  EXPECT_TRUE(gui::WaitUntil([&] { return forms.SelectedCount() == forms.RowCount(); }));
  PutTextOnClipboard("before");
  input.Char('c', wxMOD_CONTROL);
  // Nothing is supposed to change, so there is no condition to wait for; a fixed pause gives the
  // key press time to arrive before the clipboard is read.
  gui::Settle(200);
  EXPECT_EQ(ClipboardText(), "before");  // several rows: Copy is greyed
}

TEST_F(ResultListsTest, ContextMenuGreying) {
  FillForms();
  Select("Forms");
  ListModel& forms = w.results->Model(ObjectType::Forms);
  // Builds a new menu for each question, so a change of selection in between is taken into
  // account. A row that gets no menu counts as greyed.
  auto enabled = [&](int row, int id) {
    const std::unique_ptr<wxMenu> menu(w.results->NewContextMenu(row));
    if (!menu) return false;
    menu->UpdateUI();  // no update handler may undo the greying
    return menu->IsEnabled(id);
  };
  // Row 0 is the display-only form: Count and Browse Data greyed.
  EXPECT_FALSE(enabled(0, ids::kCountRecords));
  EXPECT_FALSE(enabled(0, ids::kBrowseData));
  EXPECT_TRUE(enabled(0, ids::kFormReferences));
  EXPECT_TRUE(enabled(1, ids::kCountRecords));  // a regular form
  // With two rows selected, the commands that need a single item are greyed, even on row 1, where
  // Count was enabled just before.
  forms.SetSelected(1, true);
  forms.SetSelected(2, true);
  EXPECT_FALSE(enabled(1, ids::kFormReferences));
  EXPECT_FALSE(enabled(1, ids::kDirectlyRelated));
  EXPECT_FALSE(enabled(1, ids::kCopyCell));
  EXPECT_EQ(w.results->NewContextMenu(-1), nullptr);

  // The menu goes by the list selected in the tree, so from here the lambda asks about packing
  // lists, whose first row is the one added next.
  Select("Packing Lists");
  w.results->Model(ObjectType::PackingLists).AppendRow({"PL:One"});
  EXPECT_FALSE(enabled(0, ids::kWorkflow));
}

// The menu commands the lists hand on reach a handler in every window the program opens.
TEST_F(ResultListsTest, EveryHandedOnCommandHasItsHandler) {
  for (int command : kHandedOnResultCommands) {
    const auto handler = w.doc->commands.find(command);
    // Has to be fatal, because the next check dereferences the iterator.
    ASSERT_NE(handler, w.doc->commands.end()) << command;
    // An entry may exist and still hold no function, which find alone would not show.
    EXPECT_TRUE(handler->second) << command;
  }
}

TEST_F(ResultListsTest, RemoveCountAndConvert) {
  FillForms();
  Select("Forms");
  ListModel& forms = w.results->Model(ObjectType::Forms);
  // Row 3 is "User", the last one. Once it is gone, index 3 no longer exists and the selection
  // moves to row 2.
  forms.SetSelected(3, true);
  Command(ids::kRemoveRows);
  EXPECT_EQ(forms.RowCount(), 3);
  EXPECT_EQ(CountPane(), "Forms: 3");
  EXPECT_TRUE(forms.IsSelected(2));  // the new last row

  // Replaces the server read for this document: id "12" counts 42 records, and any other id gets
  // an answer without a value, which must lead to the error message.
  w.doc->reads.countRecords = [](const ServerConnection&, const std::string& id) {
    return ServerAnswer<std::string>{id == "12" ? std::optional<std::string>("42") : std::nullopt,
                                     ""};
  };
  // The removal left a row selected; clearing first makes sure that Count works on exactly the row
  // chosen next.
  forms.SetAllSelected(false);
  forms.SetSelected(2, true);  // HPD:Help Desk, id 12
  wxTEST_DIALOG(Command(ids::kCountRecords), gui::ExpectMessageBox("42 - record(s)", wxOK));
  forms.SetAllSelected(false);
  // Row 1 has id 100, for which the replaced read gives no value.
  forms.SetSelected(1, true);
  wxTEST_DIALOG(Command(ids::kCountRecords),
                gui::ExpectMessageBox("The number of records of this form could not be read.", wxOK,
                                      wxICON_ERROR));

  Select("SQL");
  ListModel& sql = w.results->Model(ObjectType::SqlResults);
  sql.AddColumn("Column 1");
  sql.AddColumn("Column 2");
  sql.AppendRow({"a", "86400"});
  sql.AppendRow({"b", "text"});
  // The click is on row 0, but the command converts column 1 in both rows and leaves column 0
  // alone. 86400 seconds are one day, so the first cell becomes the second of January 1970; "text"
  // is no number and counts as 0, the first of January.
  w.results->RememberClickedCell(0, 1);
  Command(ids::kConvertToDateTime);
  EXPECT_EQ(sql.CellText(0, 1), "1970/01/02 12:00:00 AM");
  EXPECT_EQ(sql.CellText(1, 1), "1970/01/01 12:00:00 AM");
  EXPECT_EQ(sql.CellText(0, 0), "a");
}

TEST_F(ResultListsTest, CountReadsTheServer) {
  Select("Forms");
  // Takes the id of the form from the server itself; countRecords is not replaced in this test, so
  // the 4 in the message is the server's own count.
  const ServerAnswer<std::vector<FormRow>> forms = ReadServerForms(w.doc->connection);
  ASSERT_TRUE(forms.value.has_value());
  ListModel& list = w.results->Model(ObjectType::Forms);
  for (const FormRow& form : *forms.value) {
    if (form.name == "HD Incident") list.AppendRow({form.name, form.id, "Regular"});
  }
  ASSERT_EQ(list.RowCount(), 1);
  list.SetSelected(0, true);
  wxTEST_DIALOG(Command(ids::kCountRecords),
                gui::ExpectMessageBox("4 - record(s)", wxOK, wxICON_NONE));
}

TEST_F(ResultListsTest, TwoWindowsShareTheSortState) {
  FillForms();
  Window second = OpenWindow();
  ASSERT_NE(second.doc, nullptr);
  ListModel& other = second.doc->resultLists[ObjectType::Forms];
  // Appended in the order Zed, Abe, so the rows keep that order until a sort moves them.
  other.AppendRow({"b", "1", "Regular", "2011/01/01 12:00:00 AM", "Zed"});
  other.AppendRow({"a", "2", "Regular", "2011/01/01 12:00:00 AM", "Abe"});

  // The sort state belongs to the program and not to a window. Emptying the entry for Forms makes
  // the next sort count as one on a new column, whatever ran before.
  ResultListSortState()[ObjectType::Forms] = {};
  w.results->List(ObjectType::Forms)->SortOnColumn(4);  // another column: ascending
  EXPECT_EQ(w.results->Model(ObjectType::Forms).CellText(0, 4), "Demo");
  // This window has never been sorted, yet it goes descending, because the first window's sort on
  // column 4 is remembered for both: "Zed" comes before "Abe".
  second.results->List(ObjectType::Forms)->SortOnColumn(4);  // the same column: descending
  EXPECT_EQ(other.CellText(0, 4), "Zed");
  second.results->List(ObjectType::Forms)->SortOnColumn(1);  // the ID column sorts as numbers
  EXPECT_EQ(other.CellText(0, 1), "1");
}

}  // namespace
}  // namespace veltrane
