#include "common/ui/progress_window.h"

#include <wx/app.h>
#include <wx/apptrait.h>
#include <wx/button.h>
#include <wx/config.h>
#include <wx/dcclient.h>
#include <wx/evtloop.h>
#include <wx/frame.h>
#include <wx/gauge.h>
#include <wx/panel.h>
#include <wx/settings.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include <algorithm>
#include <chrono>
#include <functional>

#include "common/ui/animation_pause.h"
#include "common/ui/focus_later.h"
#include "common/ui/wx_string.h"

namespace veltrane {

// Control ids of the window.
enum : int { kCancelId = 10, kTextId = 11, kBarId = 12, kStopId = 13 };

// The popup itself: a caption without system menu or close box, the text, the bar and the two
// buttons at their fixed places.
class ProgressFrame : public wxFrame {
 public:
  ProgressFrame(wxWindow* owner, const wxString& title, std::function<void()> onCancel,
                std::function<void()> onStop)
      : wxFrame(owner, wxID_ANY, title, wxPoint(0, 0), wxSize(390, 130),
                wxCAPTION | wxFRAME_TOOL_WINDOW | wxFRAME_NO_TASKBAR |
                    (owner != nullptr ? wxFRAME_FLOAT_ON_PARENT : 0)),
        m_onCancel(std::move(onCancel)),
        m_onStop(std::move(onStop)) {
    SetCursor(wxCursor(wxCURSOR_ARROWWAIT));
    auto* panel = new wxPanel(this);
    const wxFont font = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    m_text = new wxStaticText(panel, kTextId, wxString(), wxDefaultPosition, wxDefaultSize,
                              wxST_NO_AUTORESIZE | wxALIGN_LEFT);
    m_bar = new wxGauge(panel, kBarId, 100, wxDefaultPosition, wxDefaultSize,
                        wxGA_HORIZONTAL | wxGA_SMOOTH);
    m_cancel = new wxButton(panel, kCancelId, " Cancel ");
    m_stop = new wxButton(panel, kStopId, " Stop ");
    for (wxWindow* control : {static_cast<wxWindow*>(m_text), static_cast<wxWindow*>(m_cancel),
                              static_cast<wxWindow*>(m_stop)}) {
      control->SetFont(font);
    }
    PlaceControls(panel, font);
    BindEvents();
  }

  wxStaticText* Text() const { return m_text; }
  wxGauge* Bar() const { return m_bar; }
  wxButton* CancelButton() const { return m_cancel; }
  wxButton* StopButton() const { return m_stop; }
  bool escapeCancels = true;

 private:
  void PlaceControls(wxPanel* panel, const wxFont& font) {
    wxClientDC dc(panel);
    dc.SetFont(font);
    wxCoord width = 0;
    wxCoord textHeight = 0;
    dc.GetMultiLineTextExtent("M\nM\nM\nM", &width, &textHeight);
    const wxSize caption = dc.GetTextExtent(" Cancel   ");
    int edge = wxSystemSettings::GetMetric(wxSYS_EDGE_Y, this);
    if (edge < 0) edge = 2;
    const ProgressLayout layout =
        LayoutProgressWindow(ToDIP(textHeight), ToDIP(caption.y + 3 * edge));
    const auto place = [this](wxWindow* control, const ProgressRect& r, int height) {
      control->SetSize(FromDIP(r.x), FromDIP(r.y), FromDIP(r.width), height);
    };
    // The theme's buttons may need more height than the classic 22 pixels.
    const int buttonHeight = std::max(FromDIP(layout.stop.height), m_stop->GetBestSize().y);
    place(m_text, layout.text, FromDIP(layout.text.height));
    place(m_bar, layout.bar, FromDIP(layout.bar.height));
    place(m_stop, layout.stop, buttonHeight);
    place(m_cancel, layout.cancel, buttonHeight);
    const int height =
        std::max(FromDIP(layout.clientHeight), FromDIP(layout.stop.y) + buttonHeight + FromDIP(8));
    SetClientSize(FromDIP(layout.clientWidth), height);
  }

  void BindEvents() {
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { m_onCancel(); }, kCancelId);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { m_onStop(); }, kStopId);
    Bind(wxEVT_CHAR_HOOK, &ProgressFrame::OnCharHook, this);
    // The window has no close box; a close request from elsewhere counts as Cancel.
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent& event) {
      if (event.CanVeto()) event.Veto();
      m_onCancel();
    });
  }

  void OnCharHook(wxKeyEvent& event) {
    if (escapeCancels && event.GetKeyCode() == WXK_ESCAPE) {
      m_onCancel();
      return;
    }
    event.Skip();
  }

  std::function<void()> m_onCancel;
  std::function<void()> m_onStop;
  wxStaticText* m_text = nullptr;
  wxGauge* m_bar = nullptr;
  wxButton* m_cancel = nullptr;
  wxButton* m_stop = nullptr;
};

namespace {

wxWindow* MainWindow() { return wxTheApp != nullptr ? wxTheApp->GetTopWindow() : nullptr; }

}  // namespace

CProgressWnd::CProgressWnd(wxWindow* parent, const char* title, int)
    : m_state(title != nullptr ? title : "") {
  if (!CreatePopup(parent)) m_state.WindowFailed();
}

CProgressWnd::CProgressWnd(wxWindow* parent, const std::string& title,
                           ProgressController::Clock clock)
    : m_state(title, std::move(clock)), m_parent(parent) {
  m_state.DeferWindow();
}

std::unique_ptr<CProgressWnd> CProgressWnd::Deferred(wxWindow* parent, const std::string& title,
                                                     ProgressController::Clock clock) {
  return std::unique_ptr<CProgressWnd>(new CProgressWnd(parent, title, std::move(clock)));
}

CProgressWnd::~CProgressWnd() { DestroyWindow(); }

wxWindow* CProgressWnd::Window() const { return m_window; }

bool CProgressWnd::CreatePopup(wxWindow* parent) {
  RememberFocus();
  wxWindow* owner = parent != nullptr ? wxGetTopLevelParent(parent) : MainWindow();
  m_window = new ProgressFrame(
      owner, ToWx(m_state.Title()), [this] { OnCancelButton(); }, [this] { OnStopButton(); });
  // A deferred window comes with what the operation set so far.
  m_window->Bar()->SetRange(std::max(m_state.Upper() - m_state.Lower(), 1));
  m_window->Text()->SetLabel(ToWx(m_state.Text()));
  RestorePosition();
  m_window->ShowWithoutActivating();
  return true;
}

int CProgressWnd::BeginModal(const char*, int) {
  RememberFocus();
  m_mainWindow = MainWindow();
  if (m_window == nullptr && m_state.WindowExists() && !m_state.WindowDeferred()) {
    if (!CreatePopup(m_mainWindow)) return 0;
  }
  if (!m_state.BeginModal()) return 0;
  if (m_window != nullptr) BlockOtherWindows();
  if (m_mainWindow != nullptr) {
    m_mainWindow->Bind(wxEVT_CLOSE_WINDOW, &CProgressWnd::OnMainWindowClose, this);
  }
  return 1;
}

// The other windows keep painting all along: a window that holds back its painting shows
// black wherever the window manager uncovers it (a closed dialog, a moved progress window).
// They take their disabled look at once, and their own look again at the end, without the
// toolkit's fades, which would repaint them for a fifth of a second each time.
void CProgressWnd::BlockOtherWindows() {
  m_animationPause = std::make_unique<AnimationPause>();
  m_disabler = std::make_unique<wxWindowDisabler>(m_window);
  m_window->Enable();
}

// Closing the main window while an operation runs would pull the windows from under it; it
// counts as Cancel instead, and the person may close again once the operation has ended.
void CProgressWnd::OnMainWindowClose(wxCloseEvent& event) {
  if (!event.CanVeto()) {
    event.Skip();
    return;
  }
  event.Veto();
  OnCancelButton();
}

void CProgressWnd::SetRange(int lower, int upper, int step) {
  if (!m_state.SetRange(lower, upper, step) || m_window == nullptr) return;
  // The bar counts from 0; the window's own position keeps the lower end.
  m_window->Bar()->SetRange(std::max(upper - lower, 1));
}

void CProgressWnd::SetText(const std::string& text) {
  const auto shown = m_state.SetText(text);
  if (shown && m_window != nullptr) m_window->Text()->SetLabel(ToWx(*shown));
}

int CProgressWnd::SetPos(int position) {
  const ProgressController::PositionUpdate update = m_state.SetPos(position);
  if (!update.applies || m_window == nullptr) return update.previous;
  if (update.show) Show();
  Draw();
  return update.previous;
}

void CProgressWnd::Draw() {
  const auto drawing = m_state.DueDrawing();
  if (!drawing) return;
  if (drawing->caption) m_window->SetTitle(ToWx(*drawing->caption));
  wxGauge* bar = m_window->Bar();
  bar->SetValue(std::clamp(drawing->bar, 0, bar->GetRange()));
}

// Until now nothing was dispatched, so no input could reach the other windows; from now on
// the pumps dispatch, and the other windows are disabled. A quick operation thus never
// disables and enables them, which would repaint every window of the frame.
void CProgressWnd::ShowDeferredWindow() {
  if (!CreatePopup(m_parent != nullptr ? m_parent : m_mainWindow)) {
    m_state.WindowFailed();
    return;
  }
  BlockOtherWindows();
  Draw();
}

void CProgressWnd::PumpMessages(bool escapeCancels) {
  if (m_state.TimeToShowWindow()) ShowDeferredWindow();
  if (!m_state.TimeToPump()) return;
  if (m_window != nullptr) {
    m_window->escapeCancels = escapeCancels;
    const wxWindow* focus = wxWindow::FindFocus();
    if (m_state.Modal() &&
        (focus == nullptr || wxGetTopLevelParent(const_cast<wxWindow*>(focus)) != m_window)) {
      m_window->SetFocus();
    }
  }
  wxEventLoopBase* loop = wxEventLoopBase::GetActive();
  std::unique_ptr<wxEventLoopBase> temporary;
  std::unique_ptr<wxEventLoopActivator> activate;
  if (loop == nullptr && wxTheApp != nullptr) {
    temporary.reset(wxTheApp->GetTraits()->CreateEventLoop());
    activate = std::make_unique<wxEventLoopActivator>(temporary.get());
    loop = temporary.get();
  }
  if (loop == nullptr) return;
  // Dispatch until nothing waits or a button was pressed; a bound on the time keeps a stream
  // of events (a timer, a busy idle handler) from holding the operation up.
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(100);
  while (m_state.KeepPumping() && loop->Pending() && std::chrono::steady_clock::now() < end) {
    loop->Dispatch();
  }
  if (m_state.KeepPumping()) wxTheApp->ProcessPendingEvents();
}

void CProgressWnd::Show() {
  if (m_window != nullptr && !m_window->IsShown()) m_window->ShowWithoutActivating();
}

void CProgressWnd::Hide() {
  if (m_window != nullptr && m_window->IsShown()) m_window->Hide();
}

void CProgressWnd::OnCancelButton() { PressButton(m_state.PressCancel()); }

void CProgressWnd::OnStopButton() { PressButton(m_state.PressStop()); }

void CProgressWnd::PressButton(ProgressController::ButtonEffect effect) {
  if (effect.hide) Hide();
  if (effect.destroy && m_window != nullptr) {
    // Gone at once; the main window stays disabled until the operation ends.
    m_window->Destroy();
    m_window = nullptr;
  }
  if (m_mainWindow != nullptr) m_mainWindow->Raise();
}

void CProgressWnd::DestroyWindow() {
  if (m_state.ShouldSavePosition() && m_window != nullptr) SavePosition();
  if (m_window != nullptr) {
    m_window->Destroy();
    m_window = nullptr;
  }
  if (m_state.EndWindow()) {
    const bool blocked = m_disabler != nullptr;
    m_disabler.reset();
    m_animationPause.reset();
    if (m_mainWindow != nullptr) {
      m_mainWindow->Unbind(wxEVT_CLOSE_WINDOW, &CProgressWnd::OnMainWindowClose, this);
    }
    if (blocked) GiveFocusBack();
  }
}

void CProgressWnd::RememberFocus() {
  if (m_focusBefore) return;
  wxWindow* focus = wxWindow::FindFocus();
  if (focus != nullptr && m_window != nullptr && wxGetTopLevelParent(focus) == m_window) return;
  m_focusBefore = focus;
}

// The toolkit takes the focus from a window it disables and gives it back to no control when
// the window is enabled again: until Tab, no key would reach the window the operation ran in.
void CProgressWnd::GiveFocusBack() {
  wxWindow* focus = m_focusBefore.get();
  if (focus == nullptr || focus->IsBeingDeleted() || !focus->IsShownOnScreen()) return;
  FocusLater(focus);
}

void CProgressWnd::RestorePosition() {
  wxConfigBase* config = wxConfigBase::Get(false);
  const long x = config != nullptr ? config->ReadLong("Settings/X", -1) : -1;
  const long y = config != nullptr ? config->ReadLong("Settings/Y", -1) : -1;
  const auto place = RestoredProgressPosition(static_cast<int>(x), static_cast<int>(y),
                                              wxSystemSettings::GetMetric(wxSYS_SCREEN_X),
                                              wxSystemSettings::GetMetric(wxSYS_SCREEN_Y));
  if (place) {
    m_window->Move(place->first, place->second);
  } else {
    m_window->CentreOnParent();
  }
}

void CProgressWnd::SavePosition() {
  wxConfigBase* config = wxConfigBase::Get(false);
  if (config == nullptr) return;
  const wxPoint place = m_window->GetScreenPosition();
  config->Write("Settings/X", static_cast<long>(place.x));
  config->Write("Settings/Y", static_cast<long>(place.y));
  config->Flush();
}

std::unique_ptr<Progress> MakeProgressWindow(wxWindow* parent, const std::string& title) {
  std::unique_ptr<CProgressWnd> window = CProgressWnd::Deferred(parent, title);
  window->BeginModal(title.c_str(), 0);
  return window;
}

}  // namespace veltrane
