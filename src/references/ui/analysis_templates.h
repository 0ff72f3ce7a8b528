#pragma once
// The document templates of the five analysis windows.

#include <wx/docview.h>

namespace veltrane {

/// The document name of the Field References template.
inline constexpr const char* kFieldRefTemplateName = "Field References";

/// Registers the analysis windows' templates in their fixed order: Field References, Related
/// Workflow, Menu Fields, Form References, Form Directly Related.
void RegisterAnalysisTemplates(wxDocManager* manager);

}  // namespace veltrane
