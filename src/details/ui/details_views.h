#pragma once
// The views of the details windows whose pages are not built yet: each has the shared frame,
// tree, Name edit, page stack and Close, and pages that say what they will show.

#include "details/ui/details_view.h"

namespace veltrane {

/// Declares the view class of a kind whose pages say what they will show.
#define VELTRANE_DETAILS_PLACEHOLDER_VIEW(Name, kind)              \
  class Name : public ::veltrane::DetailsView {                    \
   public:                                                         \
    ::veltrane::DetailsKind Kind() const override { return kind; } \
                                                                   \
   private:                                                        \
    wxDECLARE_DYNAMIC_CLASS(Name);                                 \
  }

VELTRANE_DETAILS_PLACEHOLDER_VIEW(DetailsFilterView, DetailsKind::Filter);
VELTRANE_DETAILS_PLACEHOLDER_VIEW(DetailsEscalationView, DetailsKind::Escalation);

}  // namespace veltrane
