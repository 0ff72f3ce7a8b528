#pragma once
// The walk of Tab and Shift+Tab through the controls of a window inside the main window. The
// toolkit's own walk stops at the frame, at its splitters and at the frame's tab; this one goes
// from control to control in their order and round from the last to the first.

#include <vector>

class wxWindow;

namespace veltrane {

/// The controls inside window that Tab visits now, in order: every shown, enabled control that
/// takes the focus from the keyboard; the panels, splitters and page stacks around them are
/// walked through, and only the shown page of a stack.
std::vector<wxWindow*> TabStops(wxWindow* window);

/// The control Tab (forward) or Shift+Tab goes to from the focus inside window: the next or
/// previous of TabStops, round at the ends; the first (or last) when the focus is on none of
/// them. Null when window has none.
wxWindow* NextTabStop(wxWindow* window, wxWindow* focus, bool forward);

}  // namespace veltrane
