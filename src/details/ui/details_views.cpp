/*
 * Defines the wxWidgets run-time class information of both placeholder views, with wxView named as
 * base.
 */
#include "details/ui/details_views.h"

namespace veltrane {

wxIMPLEMENT_DYNAMIC_CLASS(DetailsFilterView, wxView);
wxIMPLEMENT_DYNAMIC_CLASS(DetailsEscalationView, wxView);

}  // namespace veltrane
