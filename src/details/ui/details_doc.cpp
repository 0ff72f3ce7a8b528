#include "details/ui/details_doc.h"

#include "app/ui/veltrane_app.h"
#include "app/ui/wx_string.h"

namespace veltrane {

wxIMPLEMENT_DYNAMIC_CLASS(DetailsDoc, wxDocument);

bool DetailsDoc::OnNewDocument() {
  if (!wxDocument::OnNewDocument()) return false;
  SetTitle(ToWx(wxGetApp().DetailsRequest.title));
  return true;
}

}  // namespace veltrane
