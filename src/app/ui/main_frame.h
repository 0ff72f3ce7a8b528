#pragma once
// The MDI main window: menu bar, toolbar and status bar; hosts the server, details and
// analysis windows.

#include <wx/docmdi.h>
#include <wx/timer.h>

#include <chrono>
#include <functional>

namespace veltrane {

class CAlphaToolBar;

class CMainFrame : public wxDocMDIParentFrame {
 public:
  explicit CMainFrame(wxDocManager* manager);

  /// Builds toolbar and status bar; false when the toolbar pictures cannot be loaded.
  bool OnCreate();

  /// The size the frame opens with; the window manager chooses its place.
  static constexpr int kWidth = 900, kHeight = 700;

  /// Runs action once the frame is on the screen (the window manager has mapped it), so that a
  /// window opened then stacks above the frame; at the latest after two seconds. A later call
  /// replaces an action still waiting.
  void CallWhenOnScreen(std::function<void()> action);

 private:
  void OnOnScreenTimer(wxTimerEvent& event);
  void OnCharHook(wxKeyEvent& event);
  void OnIdle(wxIdleEvent& event);
  void OnUpdateNeedsServerWindow(wxUpdateUIEvent& event);
  void OnUpdateViewToolbar(wxUpdateUIEvent& event);
  void OnUpdateViewStatusBar(wxUpdateUIEvent& event);
  void OnViewToolbar(wxCommandEvent& event);
  void OnViewStatusBar(wxCommandEvent& event);
  void OnCascade(wxCommandEvent& event);
  void OnTile(wxCommandEvent& event);
  void UpdateKeyIndicators();
  void UpdateTitle();

  CAlphaToolBar* m_toolBar = nullptr;
  wxString m_lastTitle;
  wxTimer m_onScreenTimer;
  std::function<void()> m_onScreenAction;
  std::chrono::steady_clock::time_point m_onScreenDeadline;
  bool m_onScreenSeen = false;
};

}  // namespace veltrane
