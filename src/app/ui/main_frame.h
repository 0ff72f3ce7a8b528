#pragma once
// The MDI main window: menu bar, toolbar and status bar; hosts the server, details and
// analysis windows.

#include <wx/docmdi.h>

namespace veltrane {

class CAlphaToolBar;

class CMainFrame : public wxDocMDIParentFrame {
 public:
  explicit CMainFrame(wxDocManager* manager);

  /// Builds toolbar and status bar; false when the toolbar pictures cannot be loaded.
  bool OnCreate();

  /// The place and size the frame takes whenever it is shown.
  static constexpr int kLeft = 0, kTop = 0, kWidth = 900, kHeight = 700;

 private:
  void OnShowWindow(wxShowEvent& event);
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
};

}  // namespace veltrane
