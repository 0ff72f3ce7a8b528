#pragma once
// Giving a control the keyboard focus from a handler of another control's click: the clicked
// control may take the focus for itself once its own handlers have run.

class wxWindow;

namespace veltrane {

/// Gives window the focus now and once more when the events now pending are handled (if it
/// still exists and shows then).
void FocusLater(wxWindow* window);

}  // namespace veltrane
