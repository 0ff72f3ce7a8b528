/*
 * Opens the document's child frame and fills it with one line of text, worded by the subclass
 * through WhatItShows, then returns true to keep the view.
 */
#include "common/ui/placeholder_view.h"

#include <wx/sizer.h>
#include <wx/stattext.h>

namespace veltrane {

bool PlaceholderView::OnCreate(wxDocument* doc, long) {
  wxDocMDIChildFrame* frame = CreateChildFrame(doc);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(new wxStaticText(frame, wxID_ANY,
                              wxString::Format("This window will show %s.", WhatItShows())),
             wxSizerFlags().Border(wxALL, frame->FromDIP(10)));
  frame->SetSizer(sizer);
  return true;
}

}  // namespace veltrane
