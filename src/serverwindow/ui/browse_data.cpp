#include "serverwindow/ui/browse_data.h"

namespace veltrane {

wxIMPLEMENT_DYNAMIC_CLASS(BrowseDataDoc, DetailsDoc);
wxIMPLEMENT_DYNAMIC_CLASS(BrowseDataView, wxView);

}  // namespace veltrane
