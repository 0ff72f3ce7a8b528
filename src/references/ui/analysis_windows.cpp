/*
 * Carries an analysis request from a command into a new window. The opener finds the template by
 * name and puts the request into the new document, which then takes its title from it. Views read
 * the request back through their document, so it has to be stored before OnNewDocument runs.
 */
#include "references/ui/analysis_windows.h"

#include "common/password_wipe.h"
#include "common/ui/document_windows.h"
#include "common/ui/wx_string.h"

namespace veltrane {

wxIMPLEMENT_DYNAMIC_CLASS(RelatedWorkflowDoc, wxDocument);
wxIMPLEMENT_DYNAMIC_CLASS(MenuFieldsDoc, wxDocument);
wxIMPLEMENT_DYNAMIC_CLASS(FormReferencesDoc, wxDocument);
wxIMPLEMENT_DYNAMIC_CLASS(FormDirectlyRelatedDoc, wxDocument);

AnalysisDoc::~AnalysisDoc() { WipePassword(m_request.control); }

bool AnalysisDoc::OnNewDocument() {
  // The base call gives the document a default title, so the title made from the request has to be
  // set after it.
  if (!wxDocument::OnNewDocument()) return false;
  const std::string title = Title();
  if (!title.empty()) SetTitle(ToWx(title));
  return true;
}

wxDocument* OpenAnalysisWindow(const char* templateName, const AnalysisRequest& request) {
  return OpenNewDocument(FindDocTemplate(templateName), [&request](wxDocument& doc) {
    if (auto* analysis = dynamic_cast<AnalysisDoc*>(&doc)) analysis->SetRequest(request);
  });
}

const AnalysisRequest& RequestOf(const wxView& view) {
  // The function returns a reference, so the empty fallback must outlive the call.
  static const AnalysisRequest kNone;
  const auto* doc = dynamic_cast<const AnalysisDoc*>(view.GetDocument());
  return doc != nullptr ? doc->Request() : kNone;
}

void CloseAnalysisWindowsLater(const char* templateName) {
  CloseDocumentsOfLater(FindDocTemplate(templateName));
}

}  // namespace veltrane
