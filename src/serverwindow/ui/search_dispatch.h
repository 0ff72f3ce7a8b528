#pragma once
// Where a checked search goes: the loader of its object type and criterion. The search bar has
// already refused an empty text and a View By without forms; afterwards it sizes the columns
// and writes the count.

#include "serverwindow/search_request.h"

namespace veltrane {

class CVeltraneDoc;
class VeltraneSearch;

/// Runs the search (the Modified Since and Execute On dialogs first, where the criterion asks
/// for them). The loaders are not built yet: it says which search it would run.
void DispatchSearch(VeltraneSearch& bar, CVeltraneDoc& doc, const SearchRequest& request);

}  // namespace veltrane
