#include "details/ui/details_activelink_view.h"

namespace veltrane {

wxIMPLEMENT_DYNAMIC_CLASS(DetailsActivelinkView, wxView);

}  // namespace veltrane
