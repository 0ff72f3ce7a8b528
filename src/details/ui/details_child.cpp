/*
 * Passes the given size on to the base frame, at the fixed position (1, 1).
 */
#include "details/ui/details_child.h"

namespace veltrane {

DetailsChild::DetailsChild(wxDocument* doc, wxView* view, DetailsSize size)
    : VltChildFrame(doc, view, wxPoint(1, 1), wxSize(size.width, size.height)) {}

}  // namespace veltrane
