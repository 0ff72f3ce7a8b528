#pragma once
// The frame of every window inside the main window (server, details, analysis, data browser).
// It closes as a Windows child window's close box does, from a close button on its tab and from
// Ctrl+F4 or Ctrl+W, and the prompts of its menu items show in the main window's status bar
// (a child frame on GTK has no status bar of its own).

#include <wx/docmdi.h>

namespace veltrane {

class VltChildFrame : public wxDocMDIChildFrame {
 public:
  /// A hidden frame for the view in the program's main window, titled with the document's
  /// title.
  VltChildFrame(wxDocument* doc, wxView* view, const wxPoint& position = wxDefaultPosition,
                const wxSize& size = wxDefaultSize);

  /// Closes the frame as its close box does, once the events now pending are handled.
  void CloseLater();

  /// The title goes on the tab with its close button.
  void SetTitle(const wxString& title) override;

  /// Menu and toolbar prompts go to the main window's status bar.
  void DoGiveHelp(const wxString& text, bool show) override;
};

/// Whether the key closes the active child window as its close box does (Ctrl+F4, Ctrl+W).
bool IsCloseChildKey(const wxKeyEvent& event);

}  // namespace veltrane
