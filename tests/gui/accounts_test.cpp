// The Accounts dialog: rows added, edited in place and deleted, one default kept, OK writes
// "VLTServers.ini" and Cancel leaves it as it was.

#include <wx/button.h>
#include <wx/uiaction.h>

#include <filesystem>

#include "app/servers_file.h"
#include "app/ui/account_edit_list.h"
#include "app/ui/accounts_dialog.h"
#include "app/ui/main_frame.h"
#include "common/list/list_model.h"
#include "common/settings/app_folders.h"
#include "common/ui/wx_string.h"
#include "resources/ids.h"
#include "support/gui_testing.h"
#include "support/real_message_box.h"
#include "support/temp_folder.h"

VELTRANE_EXPECT_MODAL(veltrane::Accounts);

namespace veltrane {
namespace {

const char kTwoDefaults[] =
    "[DSERVER]first\r\n[DPORT]1\r\n[DUSER]u1\r\n[DNOTES]\r\n"
    "[DSERVER]second\r\n[DPORT]2020\r\n[DUSER]u2\r\n[DNOTES]main box\r\n";

class AccountsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(gui::StartWithoutLogin());
    m_path = ServersFilePath();
    testing::WriteFileBytes(m_path, kTwoDefaults);
  }

  // Shows the dialog beside the main frame, where a window manager-less screen shows it on top.
  std::unique_ptr<Accounts> Open() {
    auto dialog = std::make_unique<Accounts>(gui::MainFrame());
    dialog->Move(950, 50);
    dialog->Show();
    EXPECT_TRUE(gui::WaitUntil([&] { return dialog->IsShownOnScreen(); }));
    gui::Settle(200);
    return dialog;
  }

  static ListModel& Rows(Accounts& dialog) { return dialog.List()->Model(); }

  static void ClickCell(Accounts& dialog, int row, int column, int dx = -1) {
    CEditAccountList* list = dialog.List();
    const wxRect cell = list->CellRect(row, column);
    const int x = dx >= 0 ? cell.x + dx : cell.x + cell.width / 2;
    wxUIActionSimulator simulator;
    simulator.MouseMove(list->ItemArea()->ClientToScreen(wxPoint(x, cell.y + cell.height / 2)));
    gui::Settle(30);
    simulator.MouseClick();
    gui::Settle(600);  // the next click is not a double click
  }

  static void Type(const char* text, int key) {
    wxUIActionSimulator simulator;
    simulator.Text(text);
    simulator.Char(key);
    gui::Settle(100);
  }

  std::string m_path;
};

TEST_F(AccountsTest, ShowsTheAccountsWithOnlyTheLaterDefaultChecked) {
  auto dialog = Open();
  EXPECT_EQ(FromWx(dialog->GetTitle()), "Account Information");
  ListModel& rows = Rows(*dialog);
  ASSERT_EQ(rows.RowCount(), 2);
  EXPECT_FALSE(rows.IsChecked(0));
  EXPECT_TRUE(rows.IsChecked(1));
  EXPECT_EQ(dialog->DefaultRow(), 1);
  EXPECT_EQ(rows.CellText(1, 4), "main box");
  const char* captions[] = {"", "Server", "TCP", "Default User", "Notes"};
  for (int c = 0; c < 5; ++c) {
    wxListItem column;
    ASSERT_TRUE(dialog->List()->GetColumn(c, column));
    EXPECT_EQ(FromWx(column.GetText()), captions[c]);
  }
  gui::SaveScreenshot(dialog.get(), "accounts_dialog");
}

TEST_F(AccountsTest, AddEditInPlaceDeleteAndOkWritesTheFile) {
  auto dialog = Open();
  ListModel& rows = Rows(*dialog);

  // Add opens the editor on the new row's Server cell; Enter ends only the edit.
  wxCommandEvent add(wxEVT_BUTTON, ids::kAccountsAdd);
  dialog->ProcessWindowEvent(add);
  ASSERT_TRUE(gui::WaitUntil([&] { return dialog->List()->Editor() != nullptr; }));
  EXPECT_EQ(dialog->List()->Editor()->Column(), 1);
  Type("new/srv '50%'", WXK_RETURN);
  ASSERT_TRUE(gui::WaitUntil([&] { return dialog->List()->Editor() == nullptr; }));
  EXPECT_TRUE(dialog->IsShown());
  ASSERT_EQ(rows.RowCount(), 3);
  EXPECT_EQ(rows.CellText(2, 1), "new/srv '50%'");

  // A click on a cell edits it; Esc ends the edit without writing and leaves the dialog open.
  ClickCell(*dialog, 2, 2);
  ASSERT_TRUE(gui::WaitUntil([&] { return dialog->List()->Editor() != nullptr; }));
  Type("9999", WXK_ESCAPE);
  ASSERT_TRUE(gui::WaitUntil([&] { return dialog->List()->Editor() == nullptr; }));
  EXPECT_TRUE(dialog->IsShown());
  EXPECT_EQ(rows.CellText(2, 2), "");
  ClickCell(*dialog, 2, 2);
  ASSERT_TRUE(gui::WaitUntil([&] { return dialog->List()->Editor() != nullptr; }));
  Type("2020", WXK_RETURN);
  EXPECT_EQ(rows.CellText(2, 2), "2020");

  // A click on the check box column edits nothing.
  ClickCell(*dialog, 0, 0, 1);
  EXPECT_EQ(dialog->List()->Editor(), nullptr);

  // A new row left without server goes when its edit ends.
  dialog->ProcessWindowEvent(add);
  ASSERT_TRUE(gui::WaitUntil([&] { return dialog->List()->Editor() != nullptr; }));
  EXPECT_EQ(rows.RowCount(), 4);
  Type("", WXK_RETURN);
  EXPECT_EQ(rows.RowCount(), 3);

  // Checking the new row unchecks the old default.
  ClickCell(*dialog, 2, 0, 10);
  ASSERT_TRUE(gui::WaitUntil([&] { return rows.IsChecked(2); }));
  EXPECT_FALSE(rows.IsChecked(1));
  EXPECT_EQ(dialog->DefaultRow(), 2);

  // Delete removes the selected row.
  rows.SetAllSelected(false);
  rows.SetSelected(0, true);
  wxCommandEvent remove(wxEVT_BUTTON, ids::kAccountsDelete);
  dialog->ProcessWindowEvent(remove);
  ASSERT_EQ(rows.RowCount(), 2);
  EXPECT_EQ(rows.CellText(0, 1), "second");

  wxUIActionSimulator simulator;
  simulator.MouseMove(dialog->FindWindow(wxID_OK)->GetScreenRect().GetPosition() + wxPoint(5, 5));
  gui::Settle(30);
  simulator.MouseClick();
  ASSERT_TRUE(gui::WaitUntil([&] { return !dialog->IsShown(); }));
  EXPECT_EQ(testing::ReadFileBytes(m_path),
            "[SERVER]second\r\n[PORT]2020\r\n[USER]u2\r\n[NOTES]main box\r\n"
            "[DSERVER]new/srv '50%'\r\n[DPORT]2020\r\n[DUSER]\r\n[DNOTES]\r\n");
}

// Tab ends an edit with its text and goes on to the next cell: nothing typed is lost, and the
// Enter that ends the last edit does not close the dialog.
TEST_F(AccountsTest, TabKeepsTheTextAndGoesOnToTheNextCell) {
  auto dialog = Open();
  ListModel& rows = Rows(*dialog);
  wxCommandEvent add(wxEVT_BUTTON, ids::kAccountsAdd);
  dialog->ProcessWindowEvent(add);
  ASSERT_TRUE(gui::WaitUntil([&] { return dialog->List()->Editor() != nullptr; }));
  Type("tabbed", WXK_TAB);
  ASSERT_TRUE(gui::WaitUntil([&] {
    return dialog->List()->Editor() != nullptr && dialog->List()->Editor()->Column() == 2;
  }));
  Type("4321", WXK_TAB);
  ASSERT_TRUE(gui::WaitUntil([&] {
    return dialog->List()->Editor() != nullptr && dialog->List()->Editor()->Column() == 3;
  }));
  Type("someone", WXK_RETURN);
  ASSERT_TRUE(gui::WaitUntil([&] { return dialog->List()->Editor() == nullptr; }));
  EXPECT_TRUE(dialog->IsShown());
  ASSERT_EQ(rows.RowCount(), 3);
  EXPECT_EQ(rows.RowCells(2), (std::vector<std::string>{"", "tabbed", "4321", "someone", ""}));

  // Shift+Tab goes back; Tab from the last cell hands the keyboard to the list.
  ClickCell(*dialog, 2, 4);
  ASSERT_TRUE(gui::WaitUntil([&] { return dialog->List()->Editor() != nullptr; }));
  wxUIActionSimulator simulator;
  simulator.Text("notes");
  simulator.Char(WXK_TAB, wxMOD_SHIFT);
  ASSERT_TRUE(gui::WaitUntil([&] {
    return dialog->List()->Editor() != nullptr && dialog->List()->Editor()->Column() == 3;
  }));
  EXPECT_EQ(rows.CellText(2, 4), "notes");
  Type("", WXK_TAB);
  Type("", WXK_TAB);
  EXPECT_TRUE(gui::WaitUntil([&] { return dialog->List()->Editor() == nullptr; }));
  EXPECT_TRUE(dialog->IsShown());
  EXPECT_EQ(rows.CellText(2, 3), "someone");
}

// A TCP port is a number from 0 to 65535: anything else typed is refused with a message, in
// the real box, and the cell keeps the port it held, which OK then writes.
TEST_F(AccountsTest, APortThatIsNoPortIsRefusedWithAMessage) {
  auto dialog = Open();
  ListModel& rows = Rows(*dialog);
  ClickCell(*dialog, 1, 2);
  ASSERT_TRUE(gui::WaitUntil([&] { return dialog->List()->Editor() != nullptr; }));
  dialog->List()->Editor()->SelectAll();
  gui::AllowRealModalDialogs realBox;
  std::string shown;
  gui::AnswerRealMessageBox(&shown);
  Type("Demo", WXK_RETURN);
  ASSERT_TRUE(gui::WaitUntil([&] { return !shown.empty(); }, 30000));
  EXPECT_NE(shown.find("\"Demo\" is not a TCP port: a port is a number from 0 to 65535, or "
                       "empty for the server's default port."),
            std::string::npos)
      << shown;
  EXPECT_EQ(rows.CellText(1, 2), "2020");
  EXPECT_TRUE(dialog->IsShown());

  wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
  dialog->ProcessWindowEvent(ok);
  EXPECT_FALSE(dialog->IsShown());
  EXPECT_EQ(ReadDefaultServerFile(m_path), (DefaultServer{"second", "2020", "u2"}));
}

TEST_F(AccountsTest, DeleteKeyInTheListRemovesTheRowAtTheSelectionMark) {
  auto dialog = Open();
  ListModel& rows = Rows(*dialog);
  ClickCell(*dialog, 0, 3);  // selects row 0 and opens an editor on it
  ASSERT_TRUE(gui::WaitUntil([&] { return dialog->List()->Editor() != nullptr; }));
  Type("", WXK_ESCAPE);  // the focus goes back to the list
  ASSERT_TRUE(gui::WaitUntil([&] { return dialog->List()->HasFocus(); }));
  EXPECT_EQ(rows.FocusedRow(), 0);
  wxUIActionSimulator simulator;
  simulator.Char(WXK_DELETE);
  ASSERT_TRUE(gui::WaitUntil([&] { return rows.RowCount() == 1; }));
  EXPECT_EQ(rows.CellText(0, 1), "second");
  EXPECT_TRUE(dialog->IsShown());
}

TEST_F(AccountsTest, CancelLeavesTheFileAsItWas) {
  wxTEST_DIALOG(
      {
        Accounts dialog(gui::MainFrame());
        EXPECT_EQ(dialog.ShowModal(), wxID_CANCEL);
      },
      wxExpectModal<Accounts>(wxID_CANCEL, [](Accounts* dialog) {
        dialog->List()->Model().DeleteAllRows();
        return wxID_CANCEL;
      }));
  EXPECT_EQ(testing::ReadFileBytes(m_path), kTwoDefaults);
  EXPECT_EQ(ReadDefaultServerFile(m_path), (DefaultServer{"second", "2020", "u2"}));
}

// An accounts file that cannot be read is said to be so when the dialog opens; OK after a
// change then says it cannot save and keeps the dialog open, and the file is never written.
TEST_F(AccountsTest, AFileThatCouldNotBeReadIsNeverWrittenOver) {
  std::filesystem::remove(m_path);
  std::filesystem::create_directory(m_path);
  const std::string unreadable = ServersFileUnreadableText(m_path, "is a folder");
  auto changeAndPressOk = [](Accounts* dialog) {
    EXPECT_EQ(dialog->List()->Model().RowCount(), 0);
    dialog->List()->Model().AppendRow({"", "typed", "", "", ""});
    wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
    dialog->ProcessWindowEvent(ok);  // refused: the error box below
    dialog->List()->Model().DeleteAllRows();
    dialog->ProcessWindowEvent(ok);  // nothing changed: closes without a word
    return wxID_OK;
  };
  wxTEST_DIALOG(
      {
        Accounts dialog(gui::MainFrame());
        EXPECT_EQ(dialog.ShowModal(), wxID_OK);
      },
      gui::ExpectMessageBox(unreadable, wxOK, wxICON_ERROR),
      wxExpectModal<Accounts>(wxID_OK, changeAndPressOk),
      gui::ExpectMessageBox("The accounts were not saved: the accounts file \"" + m_path +
                                "\" is a folder, and a file that could not be read is not "
                                "written over. Press Cancel to close without saving.",
                            wxOK, wxICON_ERROR));
  EXPECT_TRUE(std::filesystem::is_directory(m_path));
  EXPECT_TRUE(std::filesystem::is_empty(m_path));
}

}  // namespace
}  // namespace veltrane
