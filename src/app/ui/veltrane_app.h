#pragma once
// The application object: start-up, the document templates, the application's own commands and
// the request block through which result lists hand an object to a new details window.

#include <wx/app.h>
#include <wx/docview.h>

#include <array>
#include <memory>

#include "details/details_request.h"

namespace veltrane {

class CMainFrame;
class WxUi;
class ScopedUi;

class CVeltraneApp : public wxApp {
 public:
  CVeltraneApp();
  ~CVeltraneApp() override;

  bool OnInit() override;
  int OnExit() override;

  /// The pending-window request; each opener overwrites it and at once opens its window.
  veltrane::DetailsRequest DetailsRequest;
  /// The details windows, in DetailsKind order.
  std::array<wxDocTemplate*, kDetailsKindCount> DetailsTemplates{};
  wxDocTemplate* BrowseDataTemplate = nullptr;

  wxDocTemplate* DetailsTemplate(DetailsKind kind) const {
    return DetailsTemplates[static_cast<int>(kind)];
  }

 private:
  void RegisterDetailsTemplates();
  void RegisterAnalysisTemplates();
  void RegisterServerWindowTemplate();
  void SelectProfile();
  void BindCommands();
  void OnFileNew(wxCommandEvent& event);
  void OnAppAbout(wxCommandEvent& event);
  void OnDateConversion(wxCommandEvent& event);

  wxDocManager* m_docManager = nullptr;
  std::unique_ptr<WxUi> m_ui;
  std::unique_ptr<ScopedUi> m_uiInstalled;
};

/// The server window and the five analysis windows.
extern wxDocTemplate* ServerWindowTemplate;
extern wxDocTemplate* FieldReferencesTemplate;
extern wxDocTemplate* RelatedWorkflowTemplate;
extern wxDocTemplate* MenuFieldsTemplate;
extern wxDocTemplate* FormReferencesTemplate;
extern wxDocTemplate* FormDirectlyRelatedTemplate;

}  // namespace veltrane

wxDECLARE_APP(veltrane::CVeltraneApp);
