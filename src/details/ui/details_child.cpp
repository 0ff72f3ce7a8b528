#include "details/ui/details_child.h"

#include <wx/app.h>

namespace veltrane {

DetailsChild::DetailsChild(wxDocument* doc, wxView* view, DetailsSize size)
    : wxDocMDIChildFrame(doc, view, wxDynamicCast(wxTheApp->GetTopWindow(), wxDocMDIParentFrame),
                         wxID_ANY, doc->GetUserReadableName(), wxPoint(1, 1),
                         wxSize(size.width, size.height), wxDEFAULT_FRAME_STYLE) {
  Hide();
}

}  // namespace veltrane
