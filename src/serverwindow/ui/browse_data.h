#pragma once
// The data browser window: a form's entries.

#include "common/ui/placeholder_view.h"
#include "details/ui/details_doc.h"

namespace veltrane {

/// Titled with its request's title ("Browse Data for Form: [%s] on [%s]").
class BrowseDataDoc : public DetailsDoc {
 private:
  wxDECLARE_DYNAMIC_CLASS(BrowseDataDoc);
};

VELTRANE_PLACEHOLDER_VIEW(BrowseDataView, "the form's entries");

}  // namespace veltrane
