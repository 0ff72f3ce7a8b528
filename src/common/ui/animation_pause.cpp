#include "common/ui/animation_pause.h"

#include <wx/app.h>
#include <wx/window.h>

#ifdef __WXGTK__
#include <gtk/gtk.h>
#endif

namespace veltrane {
namespace {

#ifdef __WXGTK__

constexpr const char* kAnimations = "gtk-enable-animations";
// When the main window does not paint (it is hidden or not yet mapped), the setting comes back
// after this long all the same.
constexpr guint kRestoreAtLatestMs = 2000;

// One state for the whole program: the setting is the toolkit's, and so are the pauses.
struct PauseState {
  int depth = 0;
  gboolean saved = TRUE;  // the person's setting, while it is switched off
  bool switchedOff = false;
  // The wait for the main window's next paint, while the setting is to come back.
  GdkFrameClock* clock = nullptr;
  gulong afterPaint = 0;
  guint timeout = 0;
};

PauseState& State() {
  static PauseState state;
  return state;
}

GtkSettings* Settings() { return gtk_settings_get_default(); }

void StopWaiting(PauseState& state) {
  if (state.clock != nullptr) {
    g_signal_handler_disconnect(state.clock, state.afterPaint);
    g_object_unref(state.clock);
    state.clock = nullptr;
    state.afterPaint = 0;
  }
  if (state.timeout != 0) {
    g_source_remove(state.timeout);
    state.timeout = 0;
  }
}

void Restore() {
  PauseState& state = State();
  StopWaiting(state);
  if (!state.switchedOff) return;
  state.switchedOff = false;
  if (GtkSettings* settings = Settings()) g_object_set(settings, kAnimations, state.saved, nullptr);
}

void OnAfterPaint(GdkFrameClock*, gpointer) { Restore(); }

gboolean OnTimeout(gpointer) {
  State().timeout = 0;  // the source goes with this return
  Restore();
  return G_SOURCE_REMOVE;
}

// The controls take their new looks when their window next lays itself out and paints; the
// setting must still be off then, or they fade after all.
void RestoreAfterNextPaint(PauseState& state) {
  wxWindow* main = wxTheApp != nullptr ? wxTheApp->GetTopWindow() : nullptr;
  GtkWidget* widget = main != nullptr ? main->GetHandle() : nullptr;
  GdkFrameClock* clock = widget != nullptr ? gtk_widget_get_frame_clock(widget) : nullptr;
  if (clock == nullptr || !main->IsShownOnScreen()) {
    Restore();
    return;
  }
  state.clock = GDK_FRAME_CLOCK(g_object_ref(clock));
  state.afterPaint = g_signal_connect(clock, "after-paint", G_CALLBACK(OnAfterPaint), nullptr);
  state.timeout = g_timeout_add(kRestoreAtLatestMs, OnTimeout, nullptr);
}

#endif

}  // namespace

AnimationPause::AnimationPause() {
#ifdef __WXGTK__
  PauseState& state = State();
  if (state.depth++ > 0) return;
  // A setting that is still to come back after the pause before is simply kept off.
  StopWaiting(state);
  if (state.switchedOff) return;
  GtkSettings* settings = Settings();
  if (settings == nullptr) return;
  g_object_get(settings, kAnimations, &state.saved, nullptr);
  if (!state.saved) return;
  g_object_set(settings, kAnimations, FALSE, nullptr);
  state.switchedOff = true;
#endif
}

AnimationPause::~AnimationPause() {
#ifdef __WXGTK__
  PauseState& state = State();
  if (--state.depth > 0 || !state.switchedOff) return;
  RestoreAfterNextPaint(state);
#endif
}

bool AnimationPause::FadesLooks() {
#ifdef __WXGTK__
  gboolean fades = FALSE;
  if (GtkSettings* settings = Settings()) g_object_get(settings, kAnimations, &fades, nullptr);
  return fades != FALSE;
#else
  return false;
#endif
}

}  // namespace veltrane
