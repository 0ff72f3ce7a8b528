#pragma once
// The harness of the GUI tests: the real application object runs under Xvfb; tests drive its
// windows and script its modal dialogs with wxTEST_DIALOG.
//
// Include this header instead of <wx/testing.h>: it routes failed dialog expectations into
// GoogleTest.

#include <gtest/gtest.h>
#include <wx/dirdlg.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>

#include <functional>
#include <string>

namespace veltrane::gui {

class GtestModalHook;

}  // namespace veltrane::gui

#define wxTEST_DIALOG_HOOK_CLASS ::veltrane::gui::GtestModalHook
#include <wx/testing.h>

#include "app/ui/login_dialog.h"
#include "app/ui/veltrane_app.h"

class wxTreeCtrl;
class wxWindow;

namespace veltrane {
class CMainFrame;
class CVeltraneDoc;
}  // namespace veltrane

namespace veltrane::gui {

class GtestModalHook : public wxTestingModalHook {
 public:
  using wxTestingModalHook::wxTestingModalHook;

 protected:
  void ReportFailure(const wxString& message) override;
};

/// How a test answers the Login dialog of a new server window: the script gets the dialog
/// (built, not shown) and returns the answer of its ShowModal.
using LoginAnswer = std::function<int(Login*)>;

/// Presses Cancel.
LoginAnswer CancelLogin();
/// Types the user name and password and presses OK once: wxID_OK when the login was proved,
/// else Cancel after the dialog's messages (which the caller's wxTEST_DIALOG must expect).
LoginAnswer LogInAs(const std::string& user, const std::string& password);
/// LogInAs the test administrator of the demo server ("Demo" with the test password).
LoginAnswer LogInAsAdministrator();

/// Builds the demo server under that name with the test passwords, once, in a server folder
/// that lives as long as the test program, and writes "VLTServers.ini" of the test data folder
/// with it as the default account and the test administrator as its default user.
void UseDemoServer(const std::string& server = "demo");
/// Writes "VLTServers.ini" of the test data folder with these bytes.
void WriteServersFile(const std::string& bytes);
/// Writes "Veltrane.ini" of the test data folder with these bytes. Every test program starts
/// with "[TIPOFTHEDAY]NO", so that no tip shows at start-up.
void WriteTipSettingsFile(const std::string& bytes);

/// Runs the application's start-up once (later calls return the first result without asking),
/// answering the first server window's login with answer. Wrap it in wxTEST_DIALOG when the
/// answer shows further dialogs.
bool StartApplication(const LoginAnswer& answer);
/// Runs the application's start-up once for a test that scripts every dialog of it: start
/// calls wxTheApp->CallOnInit() inside a wxTEST_DIALOG of its own and returns its result.
bool StartApplicationScripted(const std::function<bool()>& start);
/// Start-up with its login cancelled: the main window without a server window.
bool StartWithoutLogin();
/// Start-up logged in to the demo server (UseDemoServer) as the test administrator: the main
/// window with one server window.
bool StartLoggedIn();

/// Opens a new server window, its login answered with answer, and waits until it is active and
/// laid out. Returns its document, or null when no window opened.
CVeltraneDoc* OpenServerWindow(const LoginAnswer& answer = LogInAsAdministrator());

/// Selects the item of a server window's object tree with that text (the root when text is
/// empty); false when the root has no such item.
bool SelectTreeItem(wxTreeCtrl* tree, const std::string& text);

/// While it lives, a modal dialog that no wxTEST_DIALOG answers really shows, for a test that
/// drives the dialog itself (for example through CallAfter). Otherwise such a dialog fails the
/// test and is answered Cancel, so that no test waits for a person.
class AllowRealModalDialogs {
 public:
  AllowRealModalDialogs();
  ~AllowRealModalDialogs();
  AllowRealModalDialogs(const AllowRealModalDialogs&) = delete;
  AllowRealModalDialogs& operator=(const AllowRealModalDialogs&) = delete;
};

/// How long a wait for a state goes on before it gives up: long enough for a machine whose two
/// cores are busy with other work, under the sanitizers. A wait that succeeds ends as soon as
/// its state holds, so only a failing test waits this long.
inline constexpr int kWaitLimitMs = 60000;

/// Once the window that find returns shows on the screen (it is looked for every 50 ms, also
/// inside a modal loop that runs then), runs script on it; gives up after timeoutMs. For a test
/// that drives a dialog which really shows.
void WhenShown(std::function<wxWindow*()> find, std::function<void(wxWindow*)> script,
               int timeoutMs = kWaitLimitMs);

/// Whether the keyboard focus is on window or inside it.
bool HasFocusIn(const wxWindow* window);

/// Presses Tab, or Shift+Tab, as the keyboard does.
void PressTab(bool forward = true);

/// The main frame, once the application started.
CMainFrame* MainFrame();

/// Handles events until condition holds or timeoutMs passed; returns whether it holds.
bool WaitUntil(const std::function<bool()>& condition, int timeoutMs = kWaitLimitMs);

/// Moves the pointer onto point (in window's client coordinates) and waits until the window has
/// heard the pointer there, so that a click that follows lands on it: a window just shown may
/// not be on the screen yet, or not yet where the window manager puts it. False when it never
/// heard it within kWaitLimitMs.
bool MovePointerOnto(wxWindow* window, const wxPoint& point);

/// Handles the events that are pending now (and those they cause, for about delayMs).
void Settle(int delayMs = 100);

/// Saves a PNG of the window's screen area as <name>.png in the folder that the environment
/// variable VELTRANE_SCREENSHOTS names; does nothing when it is not set. Returns the path.
std::string SaveScreenshot(wxWindow* window, const std::string& name);

/// Saves a PNG of that area of the screen as <name>.png, as SaveScreenshot does, for windows that
/// are the toolkit's own (GTK's file chooser); waits until the area has been drawn.
std::string SaveScreenshotOfArea(const wxRect& area, const std::string& name);

/// Whether the window's area on the screen, inset pixels in from each side, shows more than one
/// colour: whether it drew anything on its background. Waits up to kWaitLimitMs for it to draw.
bool DrawsOnItsBackground(wxWindow* window, int inset);

/// The folder the test run uses as $XDG_DATA_HOME (made fresh for each test program).
std::string TestDataHome();

/// Expects a message box whose text equals text, answers it with answer (wxOK, wxYES, ...).
class ExpectMessageBox : public wxExpectModalBase<wxMessageDialog, ExpectMessageBox> {
 public:
  ExpectMessageBox(const std::string& text, int answer, long icon = 0);

 protected:
  int OnInvoked(wxMessageDialog* dialog) const override;

 private:
  std::string m_text;
  int m_answer;
  long m_icon;
};

/// Expects a modal dialog of type T. Without a script it is answered with id; a script gets the
/// dialog (built but not shown) to set or read its controls and returns the answer.
template <class T>
class ExpectDialog : public wxExpectModalBase<T, ExpectDialog<T>> {
 public:
  explicit ExpectDialog(int id, std::function<int(T*)> script = {})
      : m_id(id), m_script(std::move(script)) {}

 protected:
  int OnInvoked(T* dialog) const override { return m_script ? m_script(dialog) : m_id; }

 private:
  int m_id;
  std::function<int(T*)> m_script;
};

}  // namespace veltrane::gui

/// Lets wxTEST_DIALOG expect one of our own dialogs as wxExpectModal<Dialog>(id[, script]).
#define VELTRANE_EXPECT_MODAL(Dialog)                                          \
  template <>                                                                  \
  class wxExpectModal<Dialog> : public ::veltrane::gui::ExpectDialog<Dialog> { \
   public:                                                                     \
    using ::veltrane::gui::ExpectDialog<Dialog>::ExpectDialog;                 \
  }

// Every server window asks for its login, so every test program expects it.
VELTRANE_EXPECT_MODAL(veltrane::Login);

namespace veltrane::gui {

/// The expectation that answers a Login dialog, for wxTEST_DIALOG.
inline wxExpectModal<Login> ExpectLogin(LoginAnswer answer) {
  return wxExpectModal<Login>(wxID_CANCEL, std::move(answer));
}

}  // namespace veltrane::gui

// The folder picker, answered with an id or scripted by PickFolder.
VELTRANE_EXPECT_MODAL(wxDirDialog);

namespace veltrane::gui {

/// The expectation that picks folder in the folder picker and answers OK, for wxTEST_DIALOG.
wxExpectModal<wxDirDialog> PickFolder(const std::string& folder);

}  // namespace veltrane::gui
