// The login of a server window against the demo server: the first one before the main window
// shows, a wrong password, no default account, Cancel, the Accounts button, Return in the
// fields, and a second window.

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>
#include <wx/uiaction.h>

#include "app/account_list.h"
#include "app/server_login.h"
#include "app/servers_file.h"
#include "app/ui/account_edit_list.h"
#include "app/ui/accounts_dialog.h"
#include "app/ui/main_frame.h"
#include "common/list/list_model.h"
#include "common/ui/document_windows.h"
#include "common/ui/status_list_dialog.h"
#include "common/ui/wx_string.h"
#include "resources/ids.h"
#include "serverwindow/ui/child_frame.h"
#include "serverwindow/ui/child_status_bar.h"
#include "serverwindow/ui/left_view.h"
#include "serverwindow/ui/veltrane_doc.h"
#include "support/gui_testing.h"
#include "support/real_message_box.h"
#include "support/test_server.h"

// Exercises the login in two ways. Under wxTEST_DIALOG, lambdas answer the dialogs in place of a
// user; with real modal dialogs allowed, callbacks registered through WhenShown operate the
// windows on the screen. Both run while the call that opened the login is still in progress, so
// locals captured by reference are filled in before the assertions read them. The start-up test
// needs the program not yet started, while the fixture's tests begin logged in, with all documents
// closed and the demo server chosen.
VELTRANE_EXPECT_MODAL(veltrane::Accounts);
VELTRANE_EXPECT_MODAL(veltrane::StatusList);

namespace veltrane {
namespace {

using gui::MainFrame;

// Asks the document manager afresh on every call and skips documents of other classes. The
// pointers remain the manager's, so a vector kept across CloseDocuments holds stale ones.
std::vector<CVeltraneDoc*> ServerWindows() {
  std::vector<CVeltraneDoc*> docs;
  for (wxDocument* doc : wxDocManager::GetDocumentManager()->GetDocumentsVector()) {
    if (auto* serverDoc = wxDynamicCast(doc, CVeltraneDoc)) docs.push_back(serverDoc);
  }
  return docs;
}

// The id must belong to a window inside the dialog, because the result of FindWindow is used
// directly.
std::string Label(wxWindow* dialog, int id) { return FromWx(dialog->FindWindow(id)->GetLabel()); }

// The shown dialog of type T, for WhenShown; null when there is none.
template <class T>
wxWindow* Shown() {
  // The first match in the list of top-level windows wins, and a class derived from T matches too.
  for (wxWindow* window : wxTopLevelWindows) {
    if (dynamic_cast<T*>(window) != nullptr) return window;
  }
  return nullptr;
}

// Defined before the fixture's tests, so it runs first: it is the program's start-up.
TEST(LoginStartUp, FirstLoginShowsBeforeTheMainWindow) {
  // Must come before StartApplication, since the first login happens inside that call.
  gui::UseDemoServer();
  bool mainHidden = false;
  auto login = [&](Login* dialog) {
    // Taken while the login is up, because the main frame is shown by the time StartApplication
    // returns. With no main frame at all the flag stays false and the test fails instead of
    // dereferencing null.
    mainHidden = MainFrame() != nullptr && !MainFrame()->IsShown();
    return gui::LogInAsAdministrator()(dialog);
  };
  ASSERT_TRUE(gui::StartApplication(login));
  EXPECT_TRUE(mainHidden);
  EXPECT_TRUE(MainFrame()->IsShown());
  const std::vector<CVeltraneDoc*> windows = ServerWindows();
  ASSERT_EQ(windows.size(), 1u);
  EXPECT_EQ(FromWx(windows[0]->GetTitle()), "Veltrane Search: [Demo] on [demo]");
  // Before any dialog has shown: without a window manager the main frame may not paint again
  // for a later picture.
  ASSERT_TRUE(gui::WaitUntil([&] {
    // Activation and layout may still be under way after start-up, so this waits for both: the
    // right active document and a child frame that has grown past 300 pixels.
    return GetActiveSearchDoc() == windows[0] &&
           windows[0]->GetFirstView()->GetFrame()->GetClientSize().x > 300;
  }));
  gui::Settle(300);
  gui::SaveScreenshot(MainFrame(), "server_window_logged_in");
  // The first window's tree is as wide as its longest label, as every later window's is.
  wxTreeCtrl* tree = dynamic_cast<CLeftView*>(windows[0]->GetFirstView())->Tree();
  // The cookie carries the position between GetFirstChild and GetNextChild. The loop visits the
  // direct children of the root, not the root itself or deeper levels.
  wxTreeItemIdValue cookie;
  for (wxTreeItemId item = tree->GetFirstChild(tree->GetRootItem(), cookie); item.IsOk();
       item = tree->GetNextChild(tree->GetRootItem(), cookie)) {
    wxRect text;
    // The last argument asks for the rectangle of the label alone, not the whole row. The call
    // returns false for an item that is not visible, and the rectangle would then mean nothing. A
    // label at x 40 that is 100 wide has its right edge at 139, so it passes from a client width
    // of 139 up.
    ASSERT_TRUE(tree->GetBoundingRect(item, text, true));
    EXPECT_LE(text.GetRight(), tree->GetClientSize().x) << FromWx(tree->GetItemText(item));
  }
}

// Gives each test a running, logged-in program without documents, so that counts of server windows
// start at zero.
class LoginTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(gui::StartLoggedIn());
    // True forces the closing, so no document can refuse it. Any window left by the start-up login
    // would otherwise upset the tests that expect none or exactly two.
    wxDocManager::GetDocumentManager()->CloseDocuments(true);
    gui::Settle();
    // Chosen again for every test, because some tests write another servers file or switch to
    // another server.
    gui::UseDemoServer();
  }

  void TearDown() override {
    wxDocManager::GetDocumentManager()->CloseDocuments(true);
    gui::Settle();
  }

  // "Veltrane Search" from the menu; the new window's document, or null when none opened.
  static CVeltraneDoc* VeltraneSearch() {
    // The login is modal and runs inside ProcessCommand, so the outcome is settled when that
    // returns. With one window before and two after, the last is the new one; after Cancel the
    // count is unchanged and the result is null.
    const std::size_t before = ServerWindows().size();
    MainFrame()->ProcessCommand(ids::kFileNew);
    const std::vector<CVeltraneDoc*> after = ServerWindows();
    return after.size() > before ? after.back() : nullptr;
  }
};

TEST_F(LoginTest, DialogShowsTheDefaultAccount) {
  // Built on the stack and never run modally, so its fields can be read without anything having to
  // answer it.
  Login dialog(MainFrame());
  EXPECT_EQ(FromWx(dialog.GetTitle()), "Login Information");
  EXPECT_EQ(dialog.GetId(), ids::kLoginDialog);
  EXPECT_EQ(FromWx(dialog.serverEdit->GetValue()), "demo");
  EXPECT_FALSE(dialog.serverEdit->IsEditable());
  EXPECT_EQ(FromWx(dialog.userCombo->GetValue()), testing::kTestAdministrator);
  EXPECT_EQ(dialog.userCombo->GetCount(), 0u);
  EXPECT_TRUE(dialog.passwordEdit->HasFlag(wxTE_PASSWORD));
  EXPECT_EQ(dialog.InitialFocus(), dialog.passwordEdit);
  EXPECT_EQ(Label(&dialog, ids::kLoginAccounts), "Accounts");
  EXPECT_EQ(Label(&dialog, wxID_OK), "OK");
  EXPECT_EQ(Label(&dialog, wxID_CANCEL), "Cancel");
  EXPECT_TRUE(dialog.HasBitmap());
  EXPECT_EQ(dialog.Mode(), BitmapMode::TopCentre);
  dialog.Move(950, 50);
  dialog.Show();
  gui::SaveScreenshot(&dialog, "login_dialog");
  dialog.Hide();

  // No default user: the user name gets the focus.
  gui::WriteServersFile("[DSERVER]demo\r\n[DPORT]\r\n[DUSER]\r\n[DNOTES]\r\n");
  // A second dialog is built after the file has changed, to see how it starts with an empty
  // [DUSER].
  Login empty(MainFrame());
  EXPECT_EQ(empty.InitialFocus(), empty.userCombo);
}

TEST_F(LoginTest, RightPasswordOpensAServerWindowTitledWithUserAndServer) {
  CVeltraneDoc* doc = nullptr;
  // The macro runs its first argument with the expectations in force. Assigning to a variable
  // declared outside keeps the document for the checks that follow.
  wxTEST_DIALOG(doc = VeltraneSearch(), gui::ExpectLogin(gui::LogInAsAdministrator()));
  ASSERT_NE(doc, nullptr);
  EXPECT_EQ(FromWx(doc->GetTitle()), "Veltrane Search: [Demo] on [demo]");
  EXPECT_EQ(doc->connection.userName, testing::kTestAdministrator);
  EXPECT_EQ(doc->connection.serverName, "demo");
  auto* view = dynamic_cast<CLeftView*>(doc->GetFirstView());
  ASSERT_TRUE(gui::WaitUntil([&] { return GetActiveSearchDoc() == doc; }));
  EXPECT_EQ(FromWx(view->Frame()->GetTitle()), "Veltrane Search: [Demo] on [demo]");
  EXPECT_EQ(FromWx(view->Tree()->GetItemText(view->Tree()->GetRootItem())), "demo");
  EXPECT_EQ(FromWx(view->Frame()->StatusPanes()->GetPaneText(0)), "demo");
}

TEST_F(LoginTest, WrongPasswordSaysSoAndStaysInTheDialog) {
  int returnCode = -1;
  auto login = [&](Login* dialog) {
    dialog->userCombo->SetValue(testing::kTestAdministrator);
    dialog->passwordEdit->SetValue("not the password");
    // The handler needs an event it can bind as an lvalue, which a plain temporary is not.
    // Dereferencing the unique_ptr gives one that lives until the end of the statement.
    dialog->OnOK(*std::make_unique<wxCommandEvent>());
    // Copied here, while the dialog certainly exists; the check comes after VeltraneSearch has
    // returned.
    returnCode = dialog->GetReturnCode();
    // The person types the right password and presses OK again.
    dialog->passwordEdit->SetValue(testing::kTestAdministratorPassword);
    // Calls the login step directly and turns its result into the dialog's answer. If the right
    // password failed too, the answer would be Cancel and the document null.
    return dialog->TryLogin() ? wxID_OK : wxID_CANCEL;
  };
  auto status = [](StatusList* dialog) {
    const std::string text =
        FromWx(dynamic_cast<wxTextCtrl*>(dialog->FindWindow(ids::kStatusListText))->GetValue());
    EXPECT_NE(text.find("MESSAGE_NUMBER - 9110"), std::string::npos) << text;
    EXPECT_NE(text.find(kLoginProvingStatement), std::string::npos) << text;
    return wxID_OK;
  };
  CVeltraneDoc* doc = nullptr;
  // Expectations are met in the order listed. The login comes first; the status list and then the
  // message box open from within its lambda, during OnOK.
  wxTEST_DIALOG(doc = VeltraneSearch(), gui::ExpectLogin(login),
                wxExpectModal<StatusList>(wxID_OK, status),
                gui::ExpectMessageBox(kUnableToLogin, wxOK, wxICON_ERROR));
  EXPECT_EQ(returnCode, 0);  // OK did not close the dialog
  ASSERT_NE(doc, nullptr);
  EXPECT_EQ(FromWx(doc->GetTitle()), "Veltrane Search: [Demo] on [demo]");
}

TEST_F(LoginTest, NoDefaultAccountSaysServerNotSelected) {
  // This record has [SERVER] and [USER] where a default account has [DSERVER] and [DUSER], so an
  // account exists but none is the default, and the server box stays empty.
  gui::WriteServersFile("[SERVER]demo\r\n[PORT]\r\n[USER]Demo\r\n[NOTES]\r\n");
  auto login = [](Login* dialog) {
    EXPECT_EQ(FromWx(dialog->serverEdit->GetValue()), "");
    dialog->passwordEdit->SetValue(testing::kTestAdministratorPassword);
    dialog->OnOK(*std::make_unique<wxCommandEvent>());
    // Still zero, so OK has not ended the dialog; the lambda has to cancel it itself.
    EXPECT_EQ(dialog->GetReturnCode(), 0);
    return wxID_CANCEL;
  };
  CVeltraneDoc* doc = nullptr;
  wxTEST_DIALOG(doc = VeltraneSearch(), gui::ExpectLogin(login),
                gui::ExpectMessageBox(kServerNotSelected, wxOK, wxICON_ERROR));
  EXPECT_EQ(doc, nullptr);
}

TEST_F(LoginTest, CancelLeavesNoWindow) {
  CVeltraneDoc* doc = nullptr;
  wxTEST_DIALOG(doc = VeltraneSearch(), gui::ExpectLogin(gui::CancelLogin()));
  EXPECT_EQ(doc, nullptr);
  EXPECT_TRUE(ServerWindows().empty());
  EXPECT_EQ(MainFrame()->GetActiveChild(), nullptr);
  // Wider than the check on ServerWindows, which would overlook a leftover document of another
  // class.
  EXPECT_TRUE(wxDocManager::GetDocumentManager()->GetDocumentsVector().empty());
}

TEST_F(LoginTest, AccountsButtonChangesTheDefaultTheLoginShows) {
  // The lambda's return value stands in for closing the dialog and presses no button, so the rows
  // are saved by an explicit SaveServers call. The new row's second to fourth cells are what later
  // comes back as the default server "second", "2020", "Support".
  auto addDefault = [](Accounts* accounts) {
    ListModel& rows = accounts->List()->Model();
    const int row = rows.AppendRow({"", "second", "2020", "Support", ""});
    rows.SetChecked(row, true);
    KeepOneDefault(rows, row);
    accounts->SaveServers();
    return wxID_OK;
  };
  // Empties the rows in the dialog but neither saves nor confirms. The login and the file must
  // therefore still give "second" afterwards.
  auto changeNothing = [](Accounts* accounts) {
    accounts->List()->Model().DeleteAllRows();
    return wxID_CANCEL;
  };
  auto login = [&](Login* dialog) {
    dialog->userCombo->SetValue("");
    dialog->OnAccounts(*std::make_unique<wxCommandEvent>());
    EXPECT_EQ(FromWx(dialog->serverEdit->GetValue()), "second");
    EXPECT_EQ(FromWx(dialog->userCombo->GetValue()), "Support");  // the combo was empty
    EXPECT_EQ(dialog->Default(), (DefaultServer{"second", "2020", "Support"}));
    // The second round starts with a name in the combo, the opposite of the first, where an empty
    // combo took the default account's user.
    dialog->userCombo->SetValue("Someone");
    dialog->OnAccounts(*std::make_unique<wxCommandEvent>());
    EXPECT_EQ(FromWx(dialog->serverEdit->GetValue()), "second");
    EXPECT_EQ(FromWx(dialog->userCombo->GetValue()), "Someone");  // typed text stays
    return wxID_CANCEL;
  };
  CVeltraneDoc* doc = nullptr;
  wxTEST_DIALOG(doc = VeltraneSearch(), gui::ExpectLogin(login),
                wxExpectModal<Accounts>(wxID_OK, addDefault),
                wxExpectModal<Accounts>(wxID_CANCEL, changeNothing));
  EXPECT_EQ(doc, nullptr);
  EXPECT_EQ(ReadDefaultServerFile(ServersFilePath()), (DefaultServer{"second", "2020", "Support"}));
}

// Return in the user name or the password presses OK, as a person types it into the dialog on
// the screen.
TEST_F(LoginTest, ReturnInTheUserNameOrPasswordLogsIn) {
  for (const bool inUserName : {true, false}) {
    SCOPED_TRACE(inUserName ? "user name" : "password");
    // Real dialogs are allowed for the lifetime of this object, here one round of the loop.
    gui::AllowRealModalDialogs realLogin;
    bool typed = false;
    // Registered before VeltraneSearch, which does not return until the login has closed. The
    // casts in the finder give both of its returns the same type, as a lambda without a declared
    // return type requires.
    gui::WhenShown(
        [] {
          for (wxWindow* window : wxTopLevelWindows) {
            if (auto* login = dynamic_cast<Login*>(window)) return static_cast<wxWindow*>(login);
          }
          return static_cast<wxWindow*>(nullptr);
        },
        [&](wxWindow* window) {
          auto* login = static_cast<Login*>(window);
          login->passwordEdit->SetValue(testing::kTestAdministratorPassword);
          wxWindow* field = inUserName ? static_cast<wxWindow*>(login->userCombo)
                                       : static_cast<wxWindow*>(login->passwordEdit);
          field->SetFocus();
          // Simulated keys go to whichever window has the focus, so Return waits for the field.
          // The flag tells a key that was never sent from a Return that did not log in.
          if (!gui::WaitUntil([&] { return gui::HasFocusIn(field); })) return;
          typed = true;
          wxUIActionSimulator().Char(WXK_RETURN);
        });
    CVeltraneDoc* doc = VeltraneSearch();
    ASSERT_TRUE(typed);
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(FromWx(doc->GetTitle()), "Veltrane Search: [Demo] on [demo]");
    // Leaves no server window for the second round, which logs in to the same server again.
    wxDocManager::GetDocumentManager()->CloseDocuments(true);
    gui::Settle();
  }
}

// After Accounts, with a user name there, the keyboard is in the password box: a password
// typed at once goes there and leaves the user name as it was.
TEST_F(LoginTest, AfterAccountsAPasswordTypedAtOnceGoesIntoThePasswordBox) {
  gui::AllowRealModalDialogs realDialogs;
  bool typed = false;
  std::string user;
  std::string password;
  gui::WhenShown(Shown<Login>, [&](wxWindow* window) {
    auto* login = static_cast<Login*>(window);
    login->userCombo->SetFocus();
    // Set up before the click, because the handler opens Accounts modally and ProcessWindowEvent
    // returns only after that has closed.
    gui::WhenShown(Shown<Accounts>, [](wxWindow* accounts) {
      static_cast<Accounts*>(accounts)->EndModal(wxID_CANCEL);
    });
    wxCommandEvent click(wxEVT_BUTTON, ids::kLoginAccounts);
    login->ProcessWindowEvent(click);
    if (gui::WaitUntil([&] { return gui::HasFocusIn(login->passwordEdit); })) {
      typed = true;
      wxUIActionSimulator().Text("typedsecret1");
      // Typed keys arrive through the event loop, so the text is awaited before the fields are
      // read. Had they gone to the combo, the user name compared below would differ.
      gui::WaitUntil([&] { return login->passwordEdit->GetValue() == "typedsecret1"; });
    }
    user = FromWx(login->userCombo->GetValue());
    password = FromWx(login->passwordEdit->GetValue());
    login->EndModal(wxID_CANCEL);
  });
  EXPECT_EQ(VeltraneSearch(), nullptr);
  EXPECT_TRUE(typed);
  EXPECT_EQ(user, testing::kTestAdministrator);
  EXPECT_EQ(password, "typedsecret1");
}

// OK without a user name says that one is needed, in the real box and without the proving
// statement, and gives the keyboard back to the user name box.
TEST_F(LoginTest, AnEmptyUserNameSaysOneIsNeededAndGoesBackToIt) {
  gui::AllowRealModalDialogs realDialogs;
  std::string shown;
  bool backInUserName = false;
  gui::WhenShown(Shown<Login>, [&](wxWindow* window) {
    auto* login = static_cast<Login*>(window);
    login->userCombo->SetValue("");
    login->passwordEdit->SetValue("typedsecret1");
    login->passwordEdit->SetFocus();
    if (gui::WaitUntil([&] { return gui::HasFocusIn(login->passwordEdit); })) {
      // Arranged before Return is sent, since the message box blocks once it is open. Its text
      // ends up in shown.
      gui::AnswerRealMessageBox(&shown);
      wxUIActionSimulator().Char(WXK_RETURN);
      // The focus starts in the password box, so finding it in the combo proves it was moved.
      // Requiring the box's text as well ensures the message has appeared first; the wait allows
      // up to 30 seconds.
      backInUserName = gui::WaitUntil(
          [&] { return !shown.empty() && gui::HasFocusIn(login->userCombo); }, 30000);
    }
    login->EndModal(wxID_CANCEL);
  });
  EXPECT_EQ(VeltraneSearch(), nullptr);
  EXPECT_NE(shown.find(kUserNameNeeded), std::string::npos) << shown;
  EXPECT_EQ(shown.find("SELECT"), std::string::npos) << shown;
  EXPECT_TRUE(backInUserName);
}

TEST_F(LoginTest, SecondVeltraneSearchOpensASecondWindow) {
  CVeltraneDoc* first = nullptr;
  wxTEST_DIALOG(first = VeltraneSearch(), gui::ExpectLogin(gui::LogInAsAdministrator()));
  ASSERT_NE(first, nullptr);
  // Changes the server for the next login alone: the first window must keep [demo] in its title
  // while the second shows [demo2].
  gui::UseDemoServer("demo2");
  CVeltraneDoc* second = nullptr;
  wxTEST_DIALOG(second = VeltraneSearch(), gui::ExpectLogin(gui::LogInAsAdministrator()));
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(ServerWindows().size(), 2u);
  EXPECT_EQ(FromWx(first->GetTitle()), "Veltrane Search: [Demo] on [demo]");
  EXPECT_EQ(FromWx(second->GetTitle()), "Veltrane Search: [Demo] on [demo2]");
  EXPECT_TRUE(gui::WaitUntil([&] { return GetActiveSearchDoc() == second; }));
  // Two documents could share a frame, so the frames are compared as well as the count.
  EXPECT_NE(first->GetFirstView()->GetFrame(), second->GetFirstView()->GetFrame());
}

}  // namespace
}  // namespace veltrane
