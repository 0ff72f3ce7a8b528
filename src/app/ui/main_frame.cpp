#include "app/ui/main_frame.h"

#include <wx/statusbr.h>
#include <wx/utils.h>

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

}  // namespace

CMainFrame::CMainFrame(wxDocManager* manager)
    : wxDocMDIParentFrame(manager, nullptr, wxID_ANY, kAppTitle, wxPoint(kLeft, kTop),
                          wxSize(kWidth, kHeight), wxDEFAULT_FRAME_STYLE) {
  SetIcons(ProgramIcons());
  SetMenuBar(CreateAppMenuBar(false));

  Bind(wxEVT_SHOW, &CMainFrame::OnShowWindow, this);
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

void CMainFrame::OnShowWindow(wxShowEvent& event) {
  event.Skip();
  if (event.IsShown()) SetSize(kLeft, kTop, kWidth, kHeight);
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
