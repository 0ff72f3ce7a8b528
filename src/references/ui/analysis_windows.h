#pragma once
// The analysis windows still to be built: a guide's workflow, the fields that use a menu, and
// the objects directly and indirectly related to a form (Field References: field_ref_views.h).

#include <wx/docview.h>

#include "common/ui/placeholder_view.h"

namespace veltrane {

#define VELTRANE_ANALYSIS_DOC(Name) \
  class Name : public wxDocument {  \
    wxDECLARE_DYNAMIC_CLASS(Name);  \
  }

VELTRANE_ANALYSIS_DOC(RelatedWorkflowDoc);
VELTRANE_ANALYSIS_DOC(MenuFieldsDoc);
VELTRANE_ANALYSIS_DOC(FormReferencesDoc);
VELTRANE_ANALYSIS_DOC(FormDirectlyRelatedDoc);

#undef VELTRANE_ANALYSIS_DOC

VELTRANE_PLACEHOLDER_VIEW(RelatedWorkflow, "the workflow of a guide");
VELTRANE_PLACEHOLDER_VIEW(MenuFields, "the fields that use a menu");
VELTRANE_PLACEHOLDER_VIEW(FormReferences, "the objects indirectly related to a form");
VELTRANE_PLACEHOLDER_VIEW(FormDirectlyRelated, "the objects directly related to a form");

}  // namespace veltrane
