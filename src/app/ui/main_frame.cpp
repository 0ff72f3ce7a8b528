#include "app/ui/main_frame.h"

#include <wx/statusbr.h>
#include <wx/utils.h>

#ifdef __WXGTK__
#include <gtk/gtk.h>
#endif

#include "app/ui/alpha_toolbar.h"
#include "common/application_info.h"
#include "common/ui/app_menus.h"
#include "common/ui/embedded_images.h"
#include "common/ui/vlt_child_frame.h"
#include "common/ui/wx_string.h"
#include "resources/ids.h"
#include "serverwindow/ui/veltrane_doc.h"

namespace veltrane {
namespace {

constexpr int kStatusPanes = 4;
constexpr int kPaneCap = 1, kPaneNum = 2, kPaneScroll = 3;

// Without a window manager the frame is on the screen almost at once; with one, once the
// manager has framed and mapped it, which may take a while on a loaded machine.
constexpr auto kOnScreenWait = std::chrono::seconds(2);
constexpr int kOnScreenPollMs = 20;

// Whether the X server has mapped the window: the toolkit hears of it after the window
// manager has placed and framed it.
bool IsMappedOnScreen(wxWindow* window) {
  if (!window->IsShown()) return false;
#ifdef __WXGTK__
  GtkWidget* widget = window->GetHandle();
  GdkWindow* gdk = widget != nullptr ? gtk_widget_get_window(widget) : nullptr;
  return gdk != nullptr && (gdk_window_get_state(gdk) & GDK_WINDOW_STATE_WITHDRAWN) == 0;
#else
  return window->IsShownOnScreen();
#endif
}

}  // namespace

CMainFrame::CMainFrame(wxDocManager* manager)
    : wxDocMDIParentFrame(manager, nullptr, wxID_ANY, kAppTitle, wxDefaultPosition,
                          wxSize(kWidth, kHeight), wxDEFAULT_FRAME_STYLE),
      m_onScreenTimer(this) {
#ifdef __WXGTK__
  // The toolkit would realize the frame at a size of 2 by 1 and wait for the window manager's
  // frame size before showing it, laying the toolbar, the status bar and the tabs out at that
  // size first (each a warning of GTK's); shown at once, the frame takes its own size.
  m_deferShow = false;
#endif
  SetIcons(ProgramIcons());
  SetMenuBar(CreateAppMenuBar(false));

  Bind(wxEVT_TIMER, &CMainFrame::OnOnScreenTimer, this, m_onScreenTimer.GetId());
  Bind(wxEVT_CHAR_HOOK, &CMainFrame::OnCharHook, this);
  Bind(wxEVT_IDLE, &CMainFrame::OnIdle, this);
  Bind(wxEVT_UPDATE_UI, &CMainFrame::OnUpdateNeedsServerWindow, this, ids::kQuickExport);
  Bind(wxEVT_UPDATE_UI, &CMainFrame::OnUpdateNeedsServerWindow, this, ids::kColumnPreferences);
  Bind(wxEVT_UPDATE_UI, &CMainFrame::OnUpdateViewToolbar, this, ids::kViewToolbar);
  Bind(wxEVT_UPDATE_UI, &CMainFrame::OnUpdateViewStatusBar, this, ids::kViewStatusBar);
  Bind(wxEVT_MENU, &CMainFrame::OnViewToolbar, this, ids::kViewToolbar);
  Bind(wxEVT_MENU, &CMainFrame::OnViewStatusBar, this, ids::kViewStatusBar);
  Bind(wxEVT_MENU, &CMainFrame::OnCascade, this, ids::kWindowCascade);
  Bind(wxEVT_MENU, &CMainFrame::OnTile, this, ids::kWindowTile);
  Bind(
      wxEVT_MENU, [this](wxCommandEvent&) { Close(); }, ids::kAppExit);
}

bool CMainFrame::OnCreate() {
  m_toolBar = new CAlphaToolBar;
  if (!m_toolBar->CreateBar(this, wxID_ANY) ||
      !m_toolBar->LoadAlphaToolBar(ids::kMainFrame, true)) {
    delete m_toolBar;
    m_toolBar = nullptr;
    return false;
  }
  SetToolBar(m_toolBar);

  wxStatusBar* status = CreateStatusBar(kStatusPanes);
  if (status == nullptr) return false;
  const int widths[kStatusPanes] = {-1, FromDIP(40), FromDIP(40), FromDIP(45)};
  status->SetStatusWidths(kStatusPanes, widths);
  SetStatusText("Ready", 0);
  UpdateKeyIndicators();
  return true;
}

void CMainFrame::CallWhenOnScreen(std::function<void()> action) {
  m_onScreenAction = std::move(action);
  m_onScreenDeadline = std::chrono::steady_clock::now() + kOnScreenWait;
  m_onScreenSeen = false;
  m_onScreenTimer.Start(kOnScreenPollMs);
}

void CMainFrame::OnOnScreenTimer(wxTimerEvent&) {
  const bool late = std::chrono::steady_clock::now() >= m_onScreenDeadline;
  // The toolkit hears of the mapping before it handles the events that came with it, such as
  // the place the window manager gave the frame; they are handled by the next tick.
  if (!late && !(m_onScreenSeen && IsMappedOnScreen(this))) {
    m_onScreenSeen = IsMappedOnScreen(this);
    return;
  }
  m_onScreenTimer.Stop();
  // The action may run a modal dialog, which dispatches events, this timer's among them.
  std::function<void()> action = std::move(m_onScreenAction);
  m_onScreenAction = nullptr;
  if (action) action();
}

// Ctrl+F4 and Ctrl+W close the active window inside the main window, wherever the focus is in
// it (its tab included).
void CMainFrame::OnCharHook(wxKeyEvent& event) {
  if (IsCloseChildKey(event)) {
    if (auto* child = dynamic_cast<VltChildFrame*>(GetActiveChild())) {
      child->CloseLater();
      return;
    }
  }
  event.Skip();
}

void CMainFrame::OnIdle(wxIdleEvent& event) {
  event.Skip();
  UpdateKeyIndicators();
  UpdateTitle();
}

void CMainFrame::UpdateKeyIndicators() {
  wxStatusBar* status = GetStatusBar();
  if (status == nullptr) return;
  const std::pair<int, const char*> panes[] = {
      {kPaneCap, "CAP"}, {kPaneNum, "NUM"}, {kPaneScroll, "SCRL"}};
  const wxKeyCode keys[] = {WXK_CAPITAL, WXK_NUMLOCK, WXK_SCROLL};
  for (int i = 0; i < 3; ++i) {
    const wxString text = wxGetKeyState(keys[i]) ? panes[i].second : "";
    if (status->GetStatusText(panes[i].first) != text) status->SetStatusText(text, panes[i].first);
  }
}

void CMainFrame::UpdateTitle() {
  wxMDIChildFrame* child = GetActiveChild();
  const wxString title =
      ToWx(MainFrameTitle(child != nullptr ? FromWx(child->GetTitle()) : std::string()));
  if (title != m_lastTitle) {
    m_lastTitle = title;
    SetTitle(title);
  }
}

void CMainFrame::OnUpdateNeedsServerWindow(wxUpdateUIEvent& event) {
  event.Enable(CVeltraneDoc::GetActiveSearchDoc() != nullptr);
}

void CMainFrame::OnUpdateViewToolbar(wxUpdateUIEvent& event) {
  event.Check(m_toolBar != nullptr && m_toolBar->IsShown());
}

void CMainFrame::OnUpdateViewStatusBar(wxUpdateUIEvent& event) {
  event.Check(GetStatusBar() != nullptr && GetStatusBar()->IsShown());
}

void CMainFrame::OnViewToolbar(wxCommandEvent&) {
  if (m_toolBar == nullptr) return;
  m_toolBar->Show(!m_toolBar->IsShown());
  SendSizeEvent();
}

void CMainFrame::OnViewStatusBar(wxCommandEvent&) {
  if (GetStatusBar() == nullptr) return;
  GetStatusBar()->Show(!GetStatusBar()->IsShown());
  SendSizeEvent();
}

void CMainFrame::OnCascade(wxCommandEvent&) { Cascade(); }

void CMainFrame::OnTile(wxCommandEvent&) { Tile(); }

}  // namespace veltrane
