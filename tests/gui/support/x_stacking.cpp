/*
 * Asks the X server through Xlib where a window is stacked and whether it has the keyboard. Both
 * queries first climb to the ancestor directly below the root window, because a window manager may
 * have put the window inside a frame of its own, and compare at that level. Without GTK the
 * answers are -1 and false.
 */
#include "x_stacking.h"

#include <wx/window.h>

#ifdef __WXGTK__
#include <gdk/gdkx.h>
#include <gtk/gtk.h>
#endif

namespace veltrane::gui {
namespace {

#ifdef __WXGTK__
Display* XDisplay() { return GDK_DISPLAY_XDISPLAY(gdk_display_get_default()); }

::Window XWindowOf(wxWindow* window) {
  GtkWidget* widget = window != nullptr ? window->GetHandle() : nullptr;
  GdkWindow* gdk = widget != nullptr ? gtk_widget_get_window(widget) : nullptr;
  // A widget has no GdkWindow before it is realized; the 0 returned then makes RootChildOf return
  // 0 as well.
  return gdk != nullptr ? gdk_x11_window_get_xid(gdk) : 0;
}

// The child of the root window that holds xWindow (xWindow itself without a window manager).
::Window RootChildOf(Display* display, ::Window xWindow) {
  ::Window current = xWindow;
  while (current != 0) {
    ::Window root = 0, parent = 0;
    ::Window* children = nullptr;
    unsigned count = 0;
    if (XQueryTree(display, current, &root, &parent, &children, &count) == 0) return 0;
    if (children != nullptr) XFree(children);
    // With root, frame and client nested in that order, the climb starts at the client, moves to
    // the frame and returns it, since its parent is the root.
    if (parent == root || parent == 0) return current;
    current = parent;
  }
  return 0;
}
#endif

}  // namespace

int StackingPosition([[maybe_unused]] wxWindow* window) {
#ifdef __WXGTK__
  Display* display = XDisplay();
  const ::Window top = RootChildOf(display, XWindowOf(window));
  if (top == 0) return -1;
  ::Window root = 0, parent = 0;
  ::Window* children = nullptr;
  unsigned count = 0;
  if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count) == 0) {
    return -1;
  }
  // XQueryTree lists the children from bottom to top, so a larger index lies further up.
  int position = -1;
  for (unsigned i = 0; i < count; ++i) {
    if (children[i] == top) position = static_cast<int>(i);
  }
  if (children != nullptr) XFree(children);
  return position;
#else
  return -1;
#endif
}

bool HasXFocus([[maybe_unused]] wxWindow* window) {
#ifdef __WXGTK__
  Display* display = XDisplay();
  ::Window focus = 0;
  int revert = 0;
  XGetInputFocus(display, &focus, &revert);
  // Neither value names a window from which to climb.
  if (focus == 0 || focus == PointerRoot) return false;
  const ::Window top = RootChildOf(display, XWindowOf(window));
  return top != 0 && RootChildOf(display, focus) == top;
#else
  return false;
#endif
}

}  // namespace veltrane::gui
