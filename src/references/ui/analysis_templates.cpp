#include "references/ui/analysis_templates.h"

#include "common/ui/document_windows.h"
#include "references/analysis_request.h"
#include "references/ui/analysis_windows.h"
#include "references/ui/field_ref_views.h"

namespace veltrane {

void RegisterAnalysisTemplates(wxDocManager* manager) {
  AddDocTemplate(manager, kFieldReferencesTemplate, CLASSINFO(FieldRefDoc),
                 CLASSINFO(FieldRefOptionsView));
  AddDocTemplate(manager, "Related Workflow", CLASSINFO(RelatedWorkflowDoc),
                 CLASSINFO(RelatedWorkflow));
  AddDocTemplate(manager, "Menu Fields", CLASSINFO(MenuFieldsDoc), CLASSINFO(MenuFields));
  AddDocTemplate(manager, "Form References", CLASSINFO(FormReferencesDoc),
                 CLASSINFO(FormReferences));
  AddDocTemplate(manager, "Form Directly Related", CLASSINFO(FormDirectlyRelatedDoc),
                 CLASSINFO(FormDirectlyRelated));
}

}  // namespace veltrane
