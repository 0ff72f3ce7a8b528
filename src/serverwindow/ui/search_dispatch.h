#pragma once
// Where a checked search goes: the step its criterion asks for first (the "Date and Time"
// dialog for Modified Since, an "Execute On" dialog), then the loader of its object type and
// criterion. The search bar has already refused an empty text and a View By without forms;
// afterwards it sizes the columns and writes the count.

#include "serverwindow/search_request.h"
#include "serverwindow/search_routes.h"

namespace veltrane {

class CVeltraneDoc;
class VeltraneSearch;

/// Runs the search; a dialog ended with Cancel runs no loader (and ends Done).
SearchOutcome DispatchSearch(VeltraneSearch& bar, CVeltraneDoc& doc, const SearchRequest& request);

}  // namespace veltrane
