#include "serverwindow/ui/child_frame.h"

#include <wx/app.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "app/ui/app_menus.h"

namespace veltrane {

CChildFrame::CChildFrame(wxDocument* doc, wxView* view)
    : wxDocMDIChildFrame(doc, view, wxDynamicCast(wxTheApp->GetTopWindow(), wxMDIParentFrame),
                         wxID_ANY, doc->GetUserReadableName()) {
  SetMenuBar(CreateAppMenuBar(true));
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(new wxStaticText(this, wxID_ANY, "Not connected to a server."),
             wxSizerFlags().Border(wxALL, FromDIP(10)));
  SetSizer(sizer);
}

}  // namespace veltrane
