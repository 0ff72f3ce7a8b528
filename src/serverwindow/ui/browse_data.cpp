#include "serverwindow/ui/browse_data.h"

#include "app/ui/veltrane_app.h"
#include "app/ui/wx_string.h"

namespace veltrane {

wxIMPLEMENT_DYNAMIC_CLASS(BrowseDataDoc, wxDocument);
wxIMPLEMENT_DYNAMIC_CLASS(BrowseDataView, wxView);

bool BrowseDataDoc::OnNewDocument() {
  if (!wxDocument::OnNewDocument()) return false;
  SetTitle(ToWx(wxGetApp().DetailsRequest.title));
  return true;
}

}  // namespace veltrane
