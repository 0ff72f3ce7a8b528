#include "serverwindow/ui/search_dispatch.h"

#include "app/messages.h"

namespace veltrane {

void DispatchSearch(VeltraneSearch&, CVeltraneDoc&, const SearchRequest& request) {
  ShowMessage(SearchNotBuiltText(request), false);
}

}  // namespace veltrane
