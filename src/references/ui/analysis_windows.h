#pragma once
// The documents of the four analysis windows other than Field References (field_ref_views.h): each
// holds the request it was opened for and is titled from it; and the openers that the result lists'
// commands call.

#include <wx/docview.h>

#include <string>

#include "references/analysis_request.h"

namespace veltrane {

/// The document of an analysis window: the request, kept for the window's life.
class AnalysisDoc : public wxDocument {
 public:
  /// Wipes the password of the request's control record.
  ~AnalysisDoc() override;

  /// The request the window opens for; set before the document's new-document step.
  void SetRequest(AnalysisRequest request) { m_request = std::move(request); }
  const AnalysisRequest& Request() const { return m_request; }

  /// The framework's new document, titled from the request.
  bool OnNewDocument() override;

 protected:
  /// The window's title for the request; empty keeps the framework's.
  virtual std::string Title() const { return {}; }

 private:
  AnalysisRequest m_request;
};

class RelatedWorkflowDoc : public AnalysisDoc {
 protected:
  std::string Title() const override { return RelatedWorkflowTitle(Request()); }

 private:
  wxDECLARE_DYNAMIC_CLASS(RelatedWorkflowDoc);
};

class MenuFieldsDoc : public AnalysisDoc {
 protected:
  std::string Title() const override { return MenuFieldsTitle(Request()); }

 private:
  wxDECLARE_DYNAMIC_CLASS(MenuFieldsDoc);
};

class FormReferencesDoc : public AnalysisDoc {
 protected:
  std::string Title() const override { return FormReferencesTitle(Request()); }

 private:
  wxDECLARE_DYNAMIC_CLASS(FormReferencesDoc);
};

class FormDirectlyRelatedDoc : public AnalysisDoc {
 protected:
  std::string Title() const override { return DirectlyRelatedTitle(Request()); }

 private:
  wxDECLARE_DYNAMIC_CLASS(FormDirectlyRelatedDoc);
};

/// Opens a new window of the named analysis template for the request (every command opens a
/// new window; analysis windows are not looked up by title). Returns its document, or null.
wxDocument* OpenAnalysisWindow(const char* templateName, const AnalysisRequest& request);

/// The request of the analysis view's document (an empty one outside an analysis window).
const AnalysisRequest& RequestOf(const wxView& view);

/// Closes every window of the named analysis template once the program is idle.
void CloseAnalysisWindowsLater(const char* templateName);

}  // namespace veltrane
