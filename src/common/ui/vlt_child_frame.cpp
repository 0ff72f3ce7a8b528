#include "common/ui/vlt_child_frame.h"

#include <wx/app.h>
#include <wx/weakref.h>

#include "common/ui/tab_close_button.h"

namespace veltrane {

VltChildFrame::VltChildFrame(wxDocument* doc, wxView* view, const wxPoint& position,
                             const wxSize& size)
    : wxDocMDIChildFrame(doc, view, wxDynamicCast(wxTheApp->GetTopWindow(), wxMDIParentFrame),
                         wxID_ANY, doc->GetUserReadableName(), position, size,
                         wxDEFAULT_FRAME_STYLE) {
  Hide();
  ShowTabCloseButton(this);
}

void VltChildFrame::CloseLater() {
  wxWeakRef<VltChildFrame> frame(this);
  wxTheApp->CallAfter([frame] {
    if (frame) frame->Close();
  });
}

void VltChildFrame::SetTitle(const wxString& title) {
  const bool changed = title != GetTitle();
  wxDocMDIChildFrame::SetTitle(title);
  // The toolkit puts a plain label on the tab for a new title.
  if (changed) ShowTabCloseButton(this);
}

void VltChildFrame::DoGiveHelp(const wxString& text, bool show) {
  if (auto* parent = wxDynamicCast(GetMDIParent(), wxFrame)) {
    parent->DoGiveHelp(text, show);
    return;
  }
  wxDocMDIChildFrame::DoGiveHelp(text, show);
}

bool IsCloseChildKey(const wxKeyEvent& event) {
  if (event.GetModifiers() != wxMOD_CONTROL) return false;
  const int key = event.GetKeyCode();
  return key == WXK_F4 || key == 'W';
}

}  // namespace veltrane
