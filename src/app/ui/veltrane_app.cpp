#include "app/ui/veltrane_app.h"

#include <wx/config.h>
#include <wx/fileconf.h>
#include <wx/image.h>

#include "app/app_folders.h"
#include "app/application_info.h"
#include "app/ui/about_dialog.h"
#include "app/ui/date_convert_dialog.h"
#include "app/ui/document_windows.h"
#include "app/ui/main_frame.h"
#include "app/ui/wx_string.h"
#include "app/ui/wx_ui.h"
#include "details/ui/details_activelink_view.h"
#include "details/ui/details_doc.h"
#include "details/ui/details_views.h"
#include "references/ui/analysis_windows.h"
#include "resources/ids.h"
#include "serverwindow/column_preferences.h"
#include "serverwindow/ui/browse_data.h"
#include "serverwindow/ui/left_view.h"
#include "serverwindow/ui/veltrane_doc.h"

namespace veltrane {

wxDocTemplate* ServerWindowTemplate = nullptr;
wxDocTemplate* FieldReferencesTemplate = nullptr;
wxDocTemplate* RelatedWorkflowTemplate = nullptr;
wxDocTemplate* MenuFieldsTemplate = nullptr;
wxDocTemplate* FormReferencesTemplate = nullptr;
wxDocTemplate* FormDirectlyRelatedTemplate = nullptr;

namespace {

// No template registers a file type: every window is opened by a command, never from a file.
wxDocTemplate* AddTemplate(wxDocManager* manager, const char* name, wxClassInfo* doc,
                           wxClassInfo* view) {
  return new wxDocTemplate(manager, name, wxString(), wxString(), wxString(), name, name, doc, view,
                           wxTEMPLATE_INVISIBLE);
}

}  // namespace

CVeltraneApp::CVeltraneApp() = default;

CVeltraneApp::~CVeltraneApp() = default;

bool CVeltraneApp::OnInit() {
  SetAppName(kAppTitle);
  SetAppDisplayName(kAppTitle);
  m_ui = std::make_unique<WxUi>();
  m_uiInstalled = std::make_unique<ScopedUi>(*m_ui);

  InitStartFolder();
  InitUserDataFolder();
  wxInitAllImageHandlers();
  LoadColumnSettings();

  m_docManager = new wxDocManager;
  RegisterDetailsTemplates();
  RegisterAnalysisTemplates();
  SelectProfile();
  RegisterServerWindowTemplate();

  auto* frame = new CMainFrame(m_docManager);
  if (!frame->OnCreate()) {
    frame->Destroy();
    return false;
  }
  SetTopWindow(frame);
  BindCommands();

  // The first server window; its login shows while the main window is still hidden.
  OpenNewDocument(ServerWindowTemplate);

  frame->Show();
  return true;
}

int CVeltraneApp::OnExit() {
  delete m_docManager;
  m_docManager = nullptr;
  m_uiInstalled.reset();
  return wxApp::OnExit();
}

void CVeltraneApp::RegisterDetailsTemplates() {
  BrowseDataTemplate =
      AddTemplate(m_docManager, "Browse Data", CLASSINFO(BrowseDataDoc), CLASSINFO(BrowseDataView));
  struct Step {
    DetailsKind kind;
    const char* name;
    wxClassInfo* view;
  };
  const Step steps[] = {
      {DetailsKind::WebService, "Web Service", CLASSINFO(DetailsWebserviceView)},
      {DetailsKind::PackingList, "Packing List", CLASSINFO(DetailsPackinglistView)},
      {DetailsKind::Notification, "Notification", CLASSINFO(DetailsNotificationView)},
      {DetailsKind::Message, "Message", CLASSINFO(DetailsMessageView)},
      {DetailsKind::Menu, "Menu", CLASSINFO(DetailsMenuView)},
      {DetailsKind::Image, "Image", CLASSINFO(DetailsImageView)},
      {DetailsKind::Filter, "Filter", CLASSINFO(DetailsFilterView)},
      {DetailsKind::FilterGuide, "Filter Guide", CLASSINFO(DetailsFilterguideView)},
      {DetailsKind::Field, "Field", CLASSINFO(DetailsFieldView)},
      {DetailsKind::Escalation, "Escalation", CLASSINFO(DetailsEscalationView)},
      {DetailsKind::Application, "Application", CLASSINFO(DetailsApplicationView)},
      {DetailsKind::ActiveLinkGuide, "Active Link Guide", CLASSINFO(DetailsActivelinkguideView)},
      {DetailsKind::ActiveLink, "Active Link", CLASSINFO(DetailsActivelinkView)},
      {DetailsKind::Form, "Form", CLASSINFO(DetailsFormView)},
  };
  for (const Step& step : steps) {
    DetailsTemplates[static_cast<int>(step.kind)] =
        AddTemplate(m_docManager, step.name, CLASSINFO(DetailsDoc), step.view);
  }
}

void CVeltraneApp::RegisterAnalysisTemplates() {
  FieldReferencesTemplate = AddTemplate(m_docManager, "Field References", CLASSINFO(FieldRefDoc),
                                        CLASSINFO(FieldRefOptionsView));
  RelatedWorkflowTemplate = AddTemplate(m_docManager, "Related Workflow",
                                        CLASSINFO(RelatedWorkflowDoc), CLASSINFO(RelatedWorkflow));
  MenuFieldsTemplate =
      AddTemplate(m_docManager, "Menu Fields", CLASSINFO(MenuFieldsDoc), CLASSINFO(MenuFields));
  FormReferencesTemplate = AddTemplate(m_docManager, "Form References",
                                       CLASSINFO(FormReferencesDoc), CLASSINFO(FormReferences));
  FormDirectlyRelatedTemplate =
      AddTemplate(m_docManager, "Form Directly Related", CLASSINFO(FormDirectlyRelatedDoc),
                  CLASSINFO(FormDirectlyRelated));
}

void CVeltraneApp::RegisterServerWindowTemplate() {
  ServerWindowTemplate =
      AddTemplate(m_docManager, "Veltra", CLASSINFO(CVeltraneDoc), CLASSINFO(CLeftView));
}

// The profile (the progress window's place and the About settings) is a file in the data
// folder, where the settings files live too.
void CVeltraneApp::SelectProfile() {
  const wxString path = ToWx(UserDataFolder() + "profile.ini");
  auto* config = new wxFileConfig(kAppTitle, "Local AppWizard-Generated Applications", path,
                                  wxString(), wxCONFIG_USE_LOCAL_FILE);
  delete wxConfigBase::Set(config);
}

void CVeltraneApp::BindCommands() {
  Bind(wxEVT_MENU, &CVeltraneApp::OnFileNew, this, ids::kFileNew);
  Bind(wxEVT_MENU, &CVeltraneApp::OnAppAbout, this, ids::kAppAbout);
  Bind(wxEVT_MENU, &CVeltraneApp::OnDateConversion, this, ids::kDateConversion);
  // The tips are not built yet.
  Bind(
      wxEVT_UPDATE_UI, [](wxUpdateUIEvent& event) { event.Enable(false); }, ids::kTips);
}

void CVeltraneApp::OnFileNew(wxCommandEvent&) { OpenNewDocument(ServerWindowTemplate); }

void CVeltraneApp::OnDateConversion(wxCommandEvent&) {
  DateConvert dialog(GetTopWindow());
  dialog.ShowModal();
}

void CVeltraneApp::OnAppAbout(wxCommandEvent&) {
  CAboutDlg dialog(GetTopWindow());
  dialog.ShowModal();
}

}  // namespace veltrane
