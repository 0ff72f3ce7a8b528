/*
 * Titles a document from its request, which the opening callback has to store before OnNewDocument
 * reads it.
 */
#include "details/ui/details_doc.h"

#include "common/ui/document_windows.h"
#include "common/ui/wx_string.h"

namespace veltrane {

wxIMPLEMENT_DYNAMIC_CLASS(DetailsDoc, wxDocument);

bool DetailsDoc::OnNewDocument() {
  if (!wxDocument::OnNewDocument()) return false;
  SetTitle(ToWx(m_request.title));
  return true;
}

wxDocument* OpenRequestDocument(wxDocTemplate* docTemplate, const DetailsRequest& request) {
  return OpenNewDocument(docTemplate, [&request](wxDocument& doc) {
    // A document of a class not derived from DetailsDoc gets no request.
    if (auto* details = dynamic_cast<DetailsDoc*>(&doc)) details->SetRequest(request);
  });
}

}  // namespace veltrane
