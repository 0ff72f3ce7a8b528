#pragma once
// The MDI child frames of the details windows. Where frames are real windows they open at the
// size the kind keeps; on GTK they are tabs of the main window and take no size of their own.

#include "common/ui/vlt_child_frame.h"
#include "details/details_layout.h"

namespace veltrane {

/// The frame of every details window but the active link window's.
class DetailsChild : public VltChildFrame {
 public:
  /// A hidden frame for the view in the main window, titled with the document's title.
  DetailsChild(wxDocument* doc, wxView* view, DetailsSize size);
};

/// The taller frame of the active link window.
class DetailsChildActivelink : public DetailsChild {
 public:
  DetailsChildActivelink(wxDocument* doc, wxView* view, DetailsSize size)
      : DetailsChild(doc, view, size) {}
};

}  // namespace veltrane
