#pragma once
// The progress window of long operations: a text line, a bar, " Stop " and " Cancel ". It
// only records which button the person pressed; the operation reads that and reacts. While it
// shows it has the keyboard; when it goes, the control that had the keyboard before has it
// again.

#include <wx/event.h>  // before weakref.h, which needs it
#include <wx/weakref.h>
#include <wx/window.h>

#include <memory>
#include <string>

#include "common/progress_controller.h"
#include "common/ui_port.h"

class wxCloseEvent;
class wxWindowDisabler;

namespace veltrane {

class AnimationPause;
class ProgressFrame;

/// One progress window for one operation. The object may live on the stack; its window may go
/// before it (Stop or Cancel in the modal phase), and every call then does nothing.
class CProgressWnd : public Progress {
 public:
  /// Creates the window at once, shown and not modal, over parent (or the main window). A
  /// null title gives an empty one. The bar is always smooth; smooth is kept for callers.
  CProgressWnd(wxWindow* parent, const char* title, int smooth = 1);
  /// A window over parent (or the main window) that is made only once the modal phase has
  /// lasted a tenth of a second: an operation that ends sooner shows none. Until then no
  /// event is dispatched, so no input reaches any window; once the window shows, the other
  /// windows are disabled as BeginModal does. clock gives the time (the steady clock when
  /// empty).
  static std::unique_ptr<CProgressWnd> Deferred(wxWindow* parent, const std::string& title,
                                                ProgressController::Clock clock = {});
  ~CProgressWnd() override;
  CProgressWnd(const CProgressWnd&) = delete;
  CProgressWnd& operator=(const CProgressWnd&) = delete;

  /// Makes the window modal over the main window (every other window is disabled, and goes on
  /// painting). Creates the window when there is none and it is not deferred; returns 0 when
  /// that fails, else 1.
  int BeginModal(const char* title = "Progress", int smooth = 0);

  void SetRange(int lower, int upper, int step) override;
  void SetText(const std::string& text) override;
  int SetPos(int position) override;
  void PumpMessages(bool escapeCancels = true) override;
  bool Cancelled() const override { return m_state.Cancelled(); }
  bool Stopped() const override { return m_state.Stopped(); }

  /// Shows a hidden window without activating it.
  void Show();
  void Hide();
  void OnCancelButton();
  void OnStopButton();
  /// Saves the position when the window still exists, ends the modal phase and destroys the
  /// window; once the window showed, gives the keyboard focus back to the control that had it
  /// before. The destructor calls it.
  void DestroyWindow();

  /// The window, null once it is gone and while it is deferred.
  wxWindow* Window() const;
  const ProgressController& State() const { return m_state; }

 private:
  CProgressWnd(wxWindow* parent, const std::string& title, ProgressController::Clock clock);
  bool CreatePopup(wxWindow* parent);
  void ShowDeferredWindow();
  void BlockOtherWindows();
  void Draw();
  void RestorePosition();
  void SavePosition();
  void PressButton(ProgressController::ButtonEffect effect);
  void OnMainWindowClose(wxCloseEvent& event);
  void RememberFocus();
  void GiveFocusBack();

  ProgressController m_state;
  ProgressFrame* m_window = nullptr;
  /// Where a deferred window goes.
  wxWindow* m_parent = nullptr;
  wxWindow* m_mainWindow = nullptr;
  std::unique_ptr<AnimationPause> m_animationPause;
  std::unique_ptr<wxWindowDisabler> m_disabler;
  /// The control that had the keyboard focus before the window took it.
  wxWeakRef<wxWindow> m_focusBefore;
};

/// A progress window titled title, modal over the main window until destroyed; it shows once
/// the operation has lasted a tenth of a second (see CProgressWnd::Deferred).
std::unique_ptr<Progress> MakeProgressWindow(wxWindow* parent, const std::string& title);

}  // namespace veltrane
