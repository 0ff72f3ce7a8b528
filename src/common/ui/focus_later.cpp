/*
 * Focuses a window twice, the second time through a weak reference that turns null if the window
 * is destroyed first.
 */
#include "common/ui/focus_later.h"

#include <wx/app.h>
#include <wx/weakref.h>
#include <wx/window.h>

namespace veltrane {

void FocusLater(wxWindow* window) {
  if (window == nullptr) return;
  window->SetFocus();
  wxWeakRef<wxWindow> target(window);
  wxTheApp->CallAfter([target] {
    if (target && target->IsShownOnScreen()) target->SetFocus();
  });
}

}  // namespace veltrane
