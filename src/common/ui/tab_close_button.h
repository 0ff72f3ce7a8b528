#pragma once
// Where the windows inside the main window are tabs (GTK), each tab gets a close button.

#include <wx/gdicmn.h>

class wxMDIChildFrame;

namespace veltrane {

/// Puts the frame's title and a close button on its tab; the button calls the frame's Close
/// once the events now pending are handled. Does nothing where children are real windows with
/// a close box of their own.
void ShowTabCloseButton(wxMDIChildFrame* frame);

/// Where the close button of the frame's tab lies on the screen; an empty rectangle when it has
/// none (or it does not show).
wxRect TabCloseButtonScreenRect(wxMDIChildFrame* frame);

}  // namespace veltrane
