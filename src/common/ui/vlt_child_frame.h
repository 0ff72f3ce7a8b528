#pragma once
// The frame of every window inside the main window (server, details, analysis, data browser).
// It closes as a Windows child window's close box does, from a close button on its tab and from
// Ctrl+F4 or Ctrl+W, and the prompts of its menu items show in the main window's status bar
// (a child frame on GTK has no status bar of its own). Each has the menu bar with the Window
// menu; the frame itself never holds the keyboard focus, its controls do, and the window that
// comes forward when one closes gets the focus. When the active window closes, the window it
// was opened from comes forward (a details window's server window), not the tab beside it.

#include <wx/docmdi.h>
#include <wx/weakref.h>

namespace veltrane {

class VltChildFrame : public wxDocMDIChildFrame {
 public:
  /// A hidden frame for the view in the program's main window, titled with the document's
  /// title.
  VltChildFrame(wxDocument* doc, wxView* view, const wxPoint& position = wxDefaultPosition,
                const wxSize& size = wxDefaultSize);
  /// Brings forward the window this one was opened from when this one is the active window,
  /// and hands the focus to the window that comes forward in its place.
  ~VltChildFrame() override;

  /// Takes window as the one this was opened from, which comes forward when this one closes
  /// (or, once it closed itself, the one it was opened from). A new frame takes the window
  /// that is active as it is made.
  void SetOpener(wxMDIChildFrame* window);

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
  /// Before the frame goes: the windows opened from it are from now on opened from its opener,
  /// and the opener comes forward when this one is active. Whether it came forward.
  bool HandOverToOpener();

  wxWeakRef<wxMDIChildFrame> m_opener;
};

/// Whether the key closes the active child window as its close box does (Ctrl+F4, Ctrl+W).
bool IsCloseChildKey(const wxKeyEvent& event);

/// Gives the keyboard focus to the control the window's view names for it (the tree of a
/// server or details window), or to its first control that takes the focus, unless the focus is
/// in the window already. Nothing for null.
void FocusChildWindow(wxMDIChildFrame* child);

/// Gives the keyboard focus to the control the window's view names for it, or to its first
/// control that takes the focus, wherever the focus is now. Nothing for null.
void FocusReturnControl(wxMDIChildFrame* child);

}  // namespace veltrane
