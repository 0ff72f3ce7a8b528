#pragma once
// The document templates of the five analysis windows.

#include <wx/docview.h>

namespace veltrane {

/// Registers the analysis windows' templates in their fixed order: Field References, Related
/// Workflow, Menu Fields, Form References, Form Directly Related.
void RegisterAnalysisTemplates(wxDocManager* manager);

}  // namespace veltrane
