#include "details/ui/details_views.h"

namespace veltrane {

wxIMPLEMENT_DYNAMIC_CLASS(DetailsFormView, wxView);
wxIMPLEMENT_DYNAMIC_CLASS(DetailsActivelinkguideView, wxView);
wxIMPLEMENT_DYNAMIC_CLASS(DetailsFilterView, wxView);
wxIMPLEMENT_DYNAMIC_CLASS(DetailsFilterguideView, wxView);
wxIMPLEMENT_DYNAMIC_CLASS(DetailsEscalationView, wxView);
wxIMPLEMENT_DYNAMIC_CLASS(DetailsApplicationView, wxView);
wxIMPLEMENT_DYNAMIC_CLASS(DetailsPackinglistView, wxView);
wxIMPLEMENT_DYNAMIC_CLASS(DetailsWebserviceView, wxView);
wxIMPLEMENT_DYNAMIC_CLASS(DetailsFieldView, wxView);
wxIMPLEMENT_DYNAMIC_CLASS(DetailsMenuView, wxView);
wxIMPLEMENT_DYNAMIC_CLASS(DetailsMessageView, wxView);
wxIMPLEMENT_DYNAMIC_CLASS(DetailsNotificationView, wxView);
wxIMPLEMENT_DYNAMIC_CLASS(DetailsImageView, wxView);

}  // namespace veltrane
