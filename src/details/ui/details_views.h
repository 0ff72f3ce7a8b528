#pragma once
// The views of the fourteen details windows.

#include "app/ui/placeholder_view.h"

namespace veltrane {

VELTRANE_PLACEHOLDER_VIEW(DetailsFormView, "the form's details");
VELTRANE_PLACEHOLDER_VIEW(DetailsActivelinkView, "the active link's details");
VELTRANE_PLACEHOLDER_VIEW(DetailsActivelinkguideView, "the active link guide's details");
VELTRANE_PLACEHOLDER_VIEW(DetailsFilterView, "the filter's details");
VELTRANE_PLACEHOLDER_VIEW(DetailsFilterguideView, "the filter guide's details");
VELTRANE_PLACEHOLDER_VIEW(DetailsEscalationView, "the escalation's details");
VELTRANE_PLACEHOLDER_VIEW(DetailsApplicationView, "the application's details");
VELTRANE_PLACEHOLDER_VIEW(DetailsPackinglistView, "the packing list's details");
VELTRANE_PLACEHOLDER_VIEW(DetailsWebserviceView, "the web service's details");
VELTRANE_PLACEHOLDER_VIEW(DetailsFieldView, "the field's details");
VELTRANE_PLACEHOLDER_VIEW(DetailsMenuView, "the menu's details");
VELTRANE_PLACEHOLDER_VIEW(DetailsMessageView, "the message's details");
VELTRANE_PLACEHOLDER_VIEW(DetailsNotificationView, "the notification's details");
VELTRANE_PLACEHOLDER_VIEW(DetailsImageView, "the image's details");

}  // namespace veltrane
