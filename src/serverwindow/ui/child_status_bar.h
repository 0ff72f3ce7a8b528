#pragma once
// The server window's own status bar: a server pane of a set width and a count pane that takes
// the rest. Child frames of tabbed MDI have no status bar, so the frame lays this one out below
// its panes itself.

#include <wx/statusbr.h>

namespace veltrane {

class ChildStatusBar : public wxStatusBar {
 public:
  explicit ChildStatusBar(wxWindow* parent);

  /// Pane 0 the server pane, pane 1 the count pane.
  void SetPaneText(int pane, const wxString& text);
  wxString GetPaneText(int pane) const;

  /// The width of the server pane in pixels (at least 1).
  void SetServerPaneWidth(int width);
  int ServerPaneWidth() const { return m_serverWidth; }

 protected:
  /// Redraws a pane, with the window's next paint, only while it has room (a bar narrower than
  /// the server pane, before the window was first laid out, has none for the count pane).
  void DoUpdateStatusText(int pane) override;

 private:
  int m_serverWidth = 0;
};

}  // namespace veltrane
