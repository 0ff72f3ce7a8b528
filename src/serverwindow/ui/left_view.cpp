#include "serverwindow/ui/left_view.h"

#include "serverwindow/ui/child_frame.h"

namespace veltrane {

wxIMPLEMENT_DYNAMIC_CLASS(CLeftView, wxView);

bool CLeftView::OnCreate(wxDocument* doc, long) {
  auto* frame = new CChildFrame(doc, this);
  frame->Hide();
  return true;
}

}  // namespace veltrane
