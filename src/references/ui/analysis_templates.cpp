/*
 * Ties each analysis template name to a document class and a view class, given as wxWidgets
 * run-time class information so that the framework can create both itself; this has to happen
 * before an opener looks a template up by its name.
 */
#include "references/ui/analysis_templates.h"

#include "common/ui/document_windows.h"
#include "references/analysis_request.h"
#include "references/ui/analysis_windows.h"
#include "references/ui/field_ref_views.h"
#include "references/ui/form_analysis_views.h"
#include "references/ui/menu_fields_view.h"
#include "references/ui/related_workflow_view.h"

namespace veltrane {

void RegisterAnalysisTemplates(wxDocManager* manager) {
  // The view named here is the one that builds the frame; the results pane is a plain panel that
  // it creates itself, so the pane is not registered.
  AddDocTemplate(manager, kFieldReferencesTemplate, CLASSINFO(FieldRefDoc),
                 CLASSINFO(FieldRefOptionsView));
  AddDocTemplate(manager, kRelatedWorkflowTemplate, CLASSINFO(RelatedWorkflowDoc),
                 CLASSINFO(RelatedWorkflow));
  AddDocTemplate(manager, kMenuFieldsTemplate, CLASSINFO(MenuFieldsDoc), CLASSINFO(MenuFields));
  AddDocTemplate(manager, kFormReferencesTemplate, CLASSINFO(FormReferencesDoc),
                 CLASSINFO(FormReferences));
  AddDocTemplate(manager, kFormDirectlyRelatedTemplate, CLASSINFO(FormDirectlyRelatedDoc),
                 CLASSINFO(FormDirectlyRelated));
}

}  // namespace veltrane
