#include "common/ui/tab_walk.h"

#include <wx/bookctrl.h>
#include <wx/control.h>
#include <wx/window.h>

#include <algorithm>

namespace veltrane {
namespace {

void CollectTabStops(wxWindow* window, std::vector<wxWindow*>& stops) {
  for (wxWindow* child : window->GetChildren()) {
    if (child->IsTopLevel() || !child->IsShown() || !child->IsEnabled()) continue;
    // A page stack is a control of the toolkit's, but Tab goes into its shown page.
    const bool control = dynamic_cast<wxControl*>(child) != nullptr &&
                         dynamic_cast<wxBookCtrlBase*>(child) == nullptr;
    if (control && child->AcceptsFocusFromKeyboard()) {
      stops.push_back(child);
    } else {
      CollectTabStops(child, stops);
    }
  }
}

}  // namespace

std::vector<wxWindow*> TabStops(wxWindow* window) {
  std::vector<wxWindow*> stops;
  if (window != nullptr) CollectTabStops(window, stops);
  return stops;
}

wxWindow* NextTabStop(wxWindow* window, wxWindow* focus, bool forward) {
  const std::vector<wxWindow*> stops = TabStops(window);
  if (stops.empty()) return nullptr;
  // The focus may be on a part of a control (the item area of a list).
  auto at = stops.end();
  for (wxWindow* part = focus; part != nullptr && part != window && at == stops.end();
       part = part->GetParent()) {
    at = std::find(stops.begin(), stops.end(), part);
  }
  if (at == stops.end()) return forward ? stops.front() : stops.back();
  if (forward) return std::next(at) == stops.end() ? stops.front() : *std::next(at);
  return at == stops.begin() ? stops.back() : *std::prev(at);
}

}  // namespace veltrane
