#pragma once
// The server window's MDI child frame, with the server window menu.

#include <wx/docmdi.h>

namespace veltrane {

class CChildFrame : public wxDocMDIChildFrame {
 public:
  CChildFrame(wxDocument* doc, wxView* view);
};

}  // namespace veltrane
