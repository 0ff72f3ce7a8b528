#pragma once
// The frame of every window inside the main window (server, details, analysis, data browser).
// It closes as a Windows child window's close box does, from a close button on its tab and from
// Ctrl+F4 or Ctrl+W, and the prompts of its menu items show in the main window's status bar
// (a child frame on GTK has no status bar of its own). Each has the menu bar with the Window
// menu; the frame itself never holds the keyboard focus, its controls do, and the window that
// comes forward when one closes gets the focus.

#include <wx/docmdi.h>

namespace veltrane {

class VltChildFrame : public wxDocMDIChildFrame {
 public:
  /// A hidden frame for the view in the program's main window, titled with the document's
  /// title.
  VltChildFrame(wxDocument* doc, wxView* view, const wxPoint& position = wxDefaultPosition,
                const wxSize& size = wxDefaultSize);
  /// Hands the focus to the window that comes forward in its place.
  ~VltChildFrame() override;

  /// Closes the frame as its close box does, once the events now pending are handled.
  void CloseLater();

  /// The title goes on the tab with its close button.
  void SetTitle(const wxString& title) override;

  /// Menu and toolbar prompts go to the main window's status bar.
  void DoGiveHelp(const wxString& text, bool show) override;

  /// Only the frame's controls take the focus.
  bool AcceptsFocus() const override { return false; }
  bool AcceptsFocusFromKeyboard() const override { return false; }

 private:
  void OnCharHook(wxKeyEvent& event);
  void OnActivate(wxActivateEvent& event);
};

/// Whether the key closes the active child window as its close box does (Ctrl+F4, Ctrl+W).
bool IsCloseChildKey(const wxKeyEvent& event);

/// Gives the keyboard focus to the control the window's view names for it (the tree of a
/// server or details window), or to its first control that takes the focus, unless the focus is
/// in the window already. Nothing for null.
void FocusChildWindow(wxMDIChildFrame* child);

}  // namespace veltrane
