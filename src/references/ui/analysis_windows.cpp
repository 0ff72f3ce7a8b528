#include "references/ui/analysis_windows.h"

namespace veltrane {

wxIMPLEMENT_DYNAMIC_CLASS(RelatedWorkflowDoc, wxDocument);
wxIMPLEMENT_DYNAMIC_CLASS(MenuFieldsDoc, wxDocument);
wxIMPLEMENT_DYNAMIC_CLASS(FormReferencesDoc, wxDocument);
wxIMPLEMENT_DYNAMIC_CLASS(FormDirectlyRelatedDoc, wxDocument);

wxIMPLEMENT_DYNAMIC_CLASS(RelatedWorkflow, wxView);
wxIMPLEMENT_DYNAMIC_CLASS(MenuFields, wxView);
wxIMPLEMENT_DYNAMIC_CLASS(FormReferences, wxView);
wxIMPLEMENT_DYNAMIC_CLASS(FormDirectlyRelated, wxView);

}  // namespace veltrane
