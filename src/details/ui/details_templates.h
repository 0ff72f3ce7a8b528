#pragma once
// The document templates of the fourteen details windows: registered by the application at
// start-up in their fixed order, and found again by kind.

#include <wx/docview.h>

#include "details/details_request.h"

namespace veltrane {

/// Registers the details windows' templates, in the order the program keeps them (Web Service
/// first, Form last), each named after its kind (DetailsKindName).
void RegisterDetailsTemplates(wxDocManager* manager);

/// The template of the kind's windows; null before RegisterDetailsTemplates.
wxDocTemplate* DetailsTemplate(DetailsKind kind);

}  // namespace veltrane
