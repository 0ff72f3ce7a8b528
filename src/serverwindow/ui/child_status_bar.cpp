#include "serverwindow/ui/child_status_bar.h"

#include <algorithm>

namespace veltrane {

ChildStatusBar::ChildStatusBar(wxWindow* parent)
    : wxStatusBar(parent, wxID_ANY,
                  wxSTB_SHOW_TIPS | wxSTB_ELLIPSIZE_END | wxFULL_REPAINT_ON_RESIZE) {
  SetFieldsCount(2);
  const int styles[2] = {wxSB_NORMAL, wxSB_FLAT};
  SetStatusStyles(2, styles);
}

void ChildStatusBar::SetPaneText(int pane, const wxString& text) { SetStatusText(text, pane); }

wxString ChildStatusBar::GetPaneText(int pane) const { return GetStatusText(pane); }

// The panes change when a search has ended, and paint with the list it filled: the toolkit's
// own bar would paint the pane at once, on its own, and wait for the display to show it first.
void ChildStatusBar::DoUpdateStatusText(int pane) {
  wxRect rect;
  if (GetFieldRect(pane, rect) && rect.width > 0 && rect.height > 0) RefreshRect(rect);
}

void ChildStatusBar::SetServerPaneWidth(int width) {
  m_serverWidth = std::max(width, 1);
  const int widths[2] = {m_serverWidth, -1};
  SetStatusWidths(2, widths);
}

}  // namespace veltrane
