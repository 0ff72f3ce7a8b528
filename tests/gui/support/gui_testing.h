#pragma once
// The harness of the GUI tests: the real application object runs under Xvfb; tests drive its
// windows and script its modal dialogs with wxTEST_DIALOG.
//
// Include this header instead of <wx/testing.h>: it routes failed dialog expectations into
// GoogleTest.

#include <gtest/gtest.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>

#include <functional>
#include <string>

namespace veltrane::gui {

class GtestModalHook;

}  // namespace veltrane::gui

#define wxTEST_DIALOG_HOOK_CLASS ::veltrane::gui::GtestModalHook
#include <wx/testing.h>

#include "app/ui/veltrane_app.h"

class wxWindow;

namespace veltrane {
class CMainFrame;
}

namespace veltrane::gui {

class GtestModalHook : public wxTestingModalHook {
 public:
  using wxTestingModalHook::wxTestingModalHook;

 protected:
  void ReportFailure(const wxString& message) override;
};

/// Runs the application's start-up once (later calls return the first result). Wrap it in
/// wxTEST_DIALOG to answer the dialogs start-up shows.
bool StartApplication();

/// The main frame, once the application started.
CMainFrame* MainFrame();

/// Handles events until condition holds or timeoutMs passed; returns whether it holds.
bool WaitUntil(const std::function<bool()>& condition, int timeoutMs = 5000);

/// Handles the events that are pending now (and those they cause, for about delayMs).
void Settle(int delayMs = 100);

/// Saves a PNG of the window's screen area as <name>.png in the folder that the environment
/// variable VELTRANE_SCREENSHOTS names; does nothing when it is not set. Returns the path.
std::string SaveScreenshot(wxWindow* window, const std::string& name);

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
