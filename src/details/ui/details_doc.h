#pragma once
// The document of every details window (and of the data browser): it holds the request it was
// opened with and is titled from it.

#include <wx/docview.h>

#include <utility>

#include "details/details_request.h"

namespace veltrane {

class DetailsDoc : public wxDocument {
 public:
  /// The request the window opens for; set before the document's new-document step.
  void SetRequest(DetailsRequest request) { m_request = std::move(request); }
  const DetailsRequest& Request() const { return m_request; }

  /// The framework's new document, titled with the request's title.
  bool OnNewDocument() override;

 private:
  DetailsRequest m_request;

  wxDECLARE_DYNAMIC_CLASS(DetailsDoc);
};

/// Opens a new document of the template for the request (a DetailsDoc or a class derived from
/// it); null when it was refused or closed while it opened.
wxDocument* OpenRequestDocument(wxDocTemplate* docTemplate, const DetailsRequest& request);

}  // namespace veltrane
