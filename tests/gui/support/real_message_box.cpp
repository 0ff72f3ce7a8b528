/*
 * Answers a real GTK message box by polling for it from a timer, because the code that opens the
 * box is blocked in its modal loop until somebody answers. AnswerRealMessageBox starts a
 * MessageBoxWatch and returns at once. On the first mapped box the watch stores the text, presses
 * OK and deletes itself; if none shows before the deadline it fails the test. The caller's string
 * is written later, from the timer, so it must outlive the watch.
 */
#include "support/real_message_box.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/timer.h>

#include <chrono>

#ifdef __WXGTK__
#include <gtk/gtk.h>
#endif

namespace veltrane::gui {
namespace {

#ifdef __WXGTK__
// The message box the toolkit shows on the screen now; null when none.
GtkWidget* ShownMessageBox() {
  GList* windows = gtk_window_list_toplevels();
  GtkWidget* found = nullptr;
  for (GList* item = windows; item != nullptr && found == nullptr; item = item->next) {
    auto* widget = static_cast<GtkWidget*>(item->data);
    if (GTK_IS_MESSAGE_DIALOG(widget) && gtk_widget_get_mapped(widget)) found = widget;
  }
  // Only the list belongs to the caller; the widgets in it stay owned by GTK.
  g_list_free(windows);
  return found;
}

std::string TextOf(GtkWidget* box) {
  gchar* primary = nullptr;
  gchar* secondary = nullptr;
  g_object_get(box, "text", &primary, "secondary-text", &secondary, nullptr);
  std::string text = primary != nullptr ? primary : "";
  if (secondary != nullptr && *secondary != '\0') text += std::string("\n") + secondary;
  g_free(primary);
  g_free(secondary);
  return text;
}

// The modal loop of a message box runs the toolkit's own main loop, in which timers still fire.
class MessageBoxWatch : public wxTimer {
 public:
  MessageBoxWatch(std::string* text, int timeoutMs)
      : m_text(text),
        m_end(std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs)) {
    Start(50);
  }

  void Notify() override {
    if (GtkWidget* box = ShownMessageBox()) {
      // Stopped before the click, so that no later tick handles the same box again.
      Stop();
      *m_text = TextOf(box);
      GtkWidget* ok = gtk_dialog_get_widget_for_response(GTK_DIALOG(box), GTK_RESPONSE_OK);
      // A box without an OK button gets the OK response directly, so that its modal loop can still
      // end.
      if (ok != nullptr) {
        gtk_button_clicked(GTK_BUTTON(ok));
      } else {
        gtk_dialog_response(GTK_DIALOG(box), GTK_RESPONSE_OK);
      }
      Done();
    } else if (std::chrono::steady_clock::now() > m_end) {
      Stop();
      ADD_FAILURE() << "no message box showed";
      Done();
    }
  }

 private:
  // Notify is still running when this is called, so the deletion is left to the event loop.
  void Done() {
    wxTheApp->CallAfter([this] { delete this; });
  }

  std::string* m_text;
  std::chrono::steady_clock::time_point m_end;
};
#endif

}  // namespace

void AnswerRealMessageBox(std::string* text, int timeoutMs) {
#ifdef __WXGTK__
  new MessageBoxWatch(text, timeoutMs);
#else
  (void)text;
  (void)timeoutMs;
  ADD_FAILURE() << "real message boxes are answered on GTK only";
#endif
}

}  // namespace veltrane::gui
