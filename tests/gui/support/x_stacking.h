#pragma once
// What the X server says of the program's windows: how they are stacked and which one has the
// keyboard, as a person sees it under a window manager (and without one).

class wxWindow;

namespace veltrane::gui {

/// Where the X server stacks the window among the root window's children, counted from the
/// bottom: the window manager's frame around it or, without a window manager, the window itself.
/// -1 when the window is not on the screen.
int StackingPosition(wxWindow* window);

/// Whether the X server's keyboard focus is in the window (its own X window, one inside it, or
/// the window manager's frame around it).
bool HasXFocus(wxWindow* window);

}  // namespace veltrane::gui
