#include "common/ui/vlt_child_frame.h"

#include <wx/app.h>
#include <wx/textctrl.h>
#include <wx/weakref.h>

#include <vector>

#include "common/ui/app_menus.h"
#include "common/ui/document_windows.h"
#include "common/ui/focus_later.h"
#include "common/ui/tab_close_button.h"
#include "common/ui/tab_walk.h"
#include "common/ui/window_menu.h"

namespace veltrane {
namespace {

bool Contains(const wxWindow* window, const wxWindow* descendant) {
  for (; descendant != nullptr; descendant = descendant->GetParent()) {
    if (descendant == window) return true;
  }
  return false;
}

// Whether the control uses Tab itself (a text that takes tab characters).
bool TakesTab(const wxWindow* control) {
  return control != nullptr && dynamic_cast<const wxTextCtrl*>(control) != nullptr &&
         control->HasFlag(wxTE_PROCESS_TAB);
}

}  // namespace

VltChildFrame::VltChildFrame(wxDocument* doc, wxView* view, const wxPoint& position,
                             const wxSize& size)
    : wxDocMDIChildFrame(doc, view, wxDynamicCast(wxTheApp->GetTopWindow(), wxMDIParentFrame),
                         wxID_ANY, doc->GetUserReadableName(), position, size,
                         wxDEFAULT_FRAME_STYLE) {
  Hide();
  // The toolkit made the frame before it knew that the frame takes no focus of its own.
  SetCanFocus(false);
  // Every window keeps the Window menu, so that the others can be reached from any of them.
  SetMenuBar(CreateAppMenuBar(true));
  ShowTabCloseButton(this);
  Bind(wxEVT_CHAR_HOOK, &VltChildFrame::OnCharHook, this);
  Bind(wxEVT_ACTIVATE, &VltChildFrame::OnActivate, this);
  // The new tab comes forward only once the main window is next idle: until then the window
  // that asked for this one is the active one.
  if (wxMDIParentFrame* parent = GetMDIParent()) SetOpener(parent->GetActiveChild());
  UpdateWindowMenus();
}

VltChildFrame::~VltChildFrame() {
  if (wxTheApp == nullptr) return;
  wxMDIParentFrame* parentFrame = GetMDIParent();
  if (parentFrame == nullptr || parentFrame->IsBeingDeleted()) return;
  const bool handedOver = HandOverToOpener();
  UpdateWindowMenus(nullptr, this);
  // The focus was in this window: once the window that comes forward in its place is active,
  // it gets the focus, so that the keyboard goes on working there. The toolkit gives the
  // opener's tab a control of its choice as it comes forward; the window's own choice wins.
  wxWeakRef<wxMDIParentFrame> parent(parentFrame);
  wxTheApp->CallAfter([parent, handedOver] {
    if (!parent || parent->IsBeingDeleted()) return;
    if (handedOver) {
      FocusReturnControl(parent->GetActiveChild());
    } else {
      FocusChildWindow(parent->GetActiveChild());
    }
  });
}

void VltChildFrame::SetOpener(wxMDIChildFrame* window) {
  m_opener = window != this ? window : nullptr;
}

// The toolkit brings forward the tab beside a closing one, which may belong to another server:
// the next search there would run on that server unnoticed. The window this one was opened
// from comes forward instead, before the tab goes.
bool VltChildFrame::HandOverToOpener() {
  wxMDIParentFrame* parent = GetMDIParent();
  wxWindow* client = parent->GetClientWindow();
  if (client == nullptr) return false;
  for (wxWindow* window : client->GetChildren()) {
    auto* other = dynamic_cast<VltChildFrame*>(window);
    if (other != nullptr && other != this && other->m_opener.get() == this) {
      other->SetOpener(m_opener.get());
    }
  }
  wxMDIChildFrame* opener = m_opener.get();
  if (opener == nullptr || opener->IsBeingDeleted() || parent->GetActiveChild() != this) {
    return false;
  }
  opener->Activate();
  return true;
}

void VltChildFrame::OnActivate(wxActivateEvent& event) {
  event.Skip();
  if (event.GetActive()) UpdateWindowMenus(this);
}

// Tab and Shift+Tab go from control to control of this window and round, never to the frame
// itself or out of it to its tab.
void VltChildFrame::OnCharHook(wxKeyEvent& event) {
  const int modifiers = event.GetModifiers() & ~wxMOD_SHIFT;
  wxWindow* focus = FindFocus();
  if (event.GetKeyCode() != WXK_TAB || modifiers != wxMOD_NONE || TakesTab(focus)) {
    event.Skip();
    return;
  }
  wxWindow* next = NextTabStop(this, focus, !event.ShiftDown());
  if (next == nullptr) {
    event.Skip();
    return;
  }
  next->SetFocusFromKbd();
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
  if (!changed) return;
  ShowTabCloseButton(this);
  UpdateWindowMenus();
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

void FocusChildWindow(wxMDIChildFrame* child) {
  if (child == nullptr || child->IsBeingDeleted()) return;
  if (Contains(child, wxWindow::FindFocus())) return;
  FocusReturnControl(child);
}

void FocusReturnControl(wxMDIChildFrame* child) {
  if (child == nullptr || child->IsBeingDeleted()) return;
  wxWindow* target = nullptr;
  if (auto* docChild = dynamic_cast<wxDocMDIChildFrame*>(child)) {
    if (auto* view = dynamic_cast<VltView*>(docChild->GetView())) target = view->ReturnFocus();
  }
  if (target == nullptr || !target->IsShownOnScreen()) {
    const std::vector<wxWindow*> stops = TabStops(child);
    target = stops.empty() ? nullptr : stops.front();
  }
  FocusLater(target);
}

}  // namespace veltrane
