#pragma once
// The data browser window: a form's entries.

#include <wx/docview.h>

#include "app/ui/placeholder_view.h"

namespace veltrane {

class BrowseDataDoc : public wxDocument {
 public:
  /// Titled with DetailsRequest::title ("Browse Data for Form: [%s] on [%s]").
  bool OnNewDocument() override;

 private:
  wxDECLARE_DYNAMIC_CLASS(BrowseDataDoc);
};

VELTRANE_PLACEHOLDER_VIEW(BrowseDataView, "the form's entries");

}  // namespace veltrane
