#include "details/ui/details_views.h"

namespace veltrane {

wxIMPLEMENT_DYNAMIC_CLASS(DetailsFilterView, wxView);
wxIMPLEMENT_DYNAMIC_CLASS(DetailsEscalationView, wxView);
wxIMPLEMENT_DYNAMIC_CLASS(DetailsFieldView, wxView);
wxIMPLEMENT_DYNAMIC_CLASS(DetailsMenuView, wxView);
wxIMPLEMENT_DYNAMIC_CLASS(DetailsMessageView, wxView);
wxIMPLEMENT_DYNAMIC_CLASS(DetailsNotificationView, wxView);
wxIMPLEMENT_DYNAMIC_CLASS(DetailsImageView, wxView);

}  // namespace veltrane
