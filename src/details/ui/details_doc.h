#pragma once
// The document of every details window: titled from the request that opened it.

#include <wx/docview.h>

namespace veltrane {

class DetailsDoc : public wxDocument {
 public:
  /// The framework's new document, titled with DetailsRequest::title.
  bool OnNewDocument() override;

 private:
  wxDECLARE_DYNAMIC_CLASS(DetailsDoc);
};

}  // namespace veltrane
