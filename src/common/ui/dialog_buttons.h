#pragma once
// The row of buttons at the foot of a dialog: the affirmative button (OK, Save, Search) and
// the one that cancels (Cancel, Close) in the order of the platform (Cancel first on GTK, OK
// first on Windows), the affirmative one the default, after the dialog's other buttons on the
// left.

#include <initializer_list>

class wxButton;
class wxSizer;
class wxWindow;

namespace veltrane {

/// Captions of the two standard buttons; a null caption leaves that button out.
struct DialogButtonCaptions {
  const char* ok = "OK";
  const char* cancel = "Cancel";
};

/// The row with new buttons wxID_OK and wxID_CANCEL of these captions.
wxSizer* CreateDialogButtons(wxWindow* dialog, const DialogButtonCaptions& captions,
                             std::initializer_list<wxWindow*> left = {});

/// The row with the dialog's own affirmative and cancelling buttons (either may be null).
wxSizer* CreateDialogButtons(wxButton* affirmative, wxButton* cancel,
                             std::initializer_list<wxWindow*> left = {});

}  // namespace veltrane
