#include "app/ui/veltrane_app.h"

#include <wx/image.h>
#include <wx/stdpaths.h>

#include "app/first_run.h"
#include "app/servers_file.h"
#include "app/tip_settings.h"
#include "app/ui/about_dialog.h"
#include "app/ui/date_convert_dialog.h"
#include "app/ui/first_run_dialog.h"
#include "app/ui/login_dialog.h"
#include "app/ui/main_frame.h"
#include "app/ui/profile_config.h"
#include "app/ui/result_list_commands.h"
#include "app/ui/tips_dialog.h"
#include "arserver/installed_files.h"
#include "common/application_info.h"
#include "common/messages.h"
#include "common/settings/app_folders.h"
#include "common/ui/document_windows.h"
#include "common/ui/wx_string.h"
#include "common/ui/wx_ui.h"
#include "details/ui/details_templates.h"
#include "references/ui/analysis_templates.h"
#include "resources/ids.h"
#include "serverwindow/column_preferences.h"
#include "serverwindow/ui/server_window_templates.h"

namespace veltrane {

CVeltraneApp::CVeltraneApp() = default;

CVeltraneApp::~CVeltraneApp() = default;

bool CVeltraneApp::OnInit() {
  SetAppName(kAppTitle);
  SetAppDisplayName(kAppTitle);
  m_ui = std::make_unique<WxUi>();
  m_uiInstalled = std::make_unique<ScopedUi>(*m_ui);

  InitStartFolder();
  InitProgramFolder(FromWx(wxStandardPaths::Get().GetExecutablePath()));
  InitUserDataFolder();
  PrepareInstalledFirstRun();
  wxInitAllImageHandlers();
  LoadColumnSettings();
  m_tipsAtStartup = ReadTipOfTheDay(TipSettingsPath());

  m_docManager = new wxDocManager;
  RegisterTemplates();

  auto* frame = new CMainFrame(m_docManager);
  if (!frame->OnCreate()) {
    frame->Destroy();
    return false;
  }
  SetTopWindow(frame);
  BindCommands();

  // The first server window; its login shows while the main window is still hidden.
  OpenServerWindow(AskForLogin);

  frame->Show();
  // Shown at once, the tip would be mapped before the frame, and the window manager would
  // stack the frame over it.
  if (m_tipsAtStartup) {
    frame->CallWhenOnScreen([frame] {
      Tips tips(frame);
      tips.ShowModal();
    });
  }
  return true;
}

int CVeltraneApp::OnExit() {
  delete m_docManager;
  m_docManager = nullptr;
  m_uiInstalled.reset();
  return wxApp::OnExit();
}

// The templates in their fixed order: the data browser and the fourteen details windows, the
// five analysis windows, then (after the profile is chosen) the server window.
bool CVeltraneApp::OnExceptionInMainLoop() {
  std::string reason;
  try {
    throw;
  } catch (const std::exception& exception) {
    reason = exception.what();
  } catch (...) {
    reason = "an unknown error";
  }
  ShowMessage(UnexpectedErrorText(reason), true);
  return true;
}

// An installed program's first run gets the demo account the README's run command gives.
void CVeltraneApp::PrepareInstalledFirstRun() {
  const std::string passwordFile =
      LocalAppDataFolder() + "/" + kVendorFolder + "/" + kDemoPasswordFileName;
  // The made-up password is shown in the message below, not printed: a program started from the
  // desktop's menu has its standard output in a log.
  const FirstRunSetup setup =
      PrepareFirstRun(ServersFilePath(), arserver::InstalledDemoFolder(), passwordFile);
  const std::string text = FirstRunText(setup);
  if (text.empty()) return;
  if (!setup.failure.empty()) {
    ShowMessage(text, true);
    return;
  }
  FirstRunMessage message(nullptr, text, FirstRunPassword(setup));
  message.ShowModal();
}

void CVeltraneApp::RegisterTemplates() {
  RegisterBrowseDataTemplate(m_docManager);
  RegisterDetailsTemplates(m_docManager);
  RegisterAnalysisTemplates(m_docManager);
  SelectProfile();
  RegisterServerWindowTemplate(m_docManager, ResultListCommands());
}

// The profile (the progress window's place and the About settings) is a file in the data
// folder, where the settings files live too.
void CVeltraneApp::SelectProfile() { InstallProfileConfig(); }

void CVeltraneApp::BindCommands() {
  Bind(wxEVT_MENU, &CVeltraneApp::OnFileNew, this, ids::kFileNew);
  Bind(wxEVT_MENU, &CVeltraneApp::OnAppAbout, this, ids::kAppAbout);
  Bind(wxEVT_MENU, &CVeltraneApp::OnDateConversion, this, ids::kDateConversion);
  Bind(wxEVT_MENU, &CVeltraneApp::OnTips, this, ids::kTips);
}

void CVeltraneApp::OnFileNew(wxCommandEvent&) { OpenServerWindow(AskForLogin); }

void CVeltraneApp::OnDateConversion(wxCommandEvent&) {
  DateConvert dialog(GetTopWindow());
  dialog.ShowModal();
}

void CVeltraneApp::OnTips(wxCommandEvent&) {
  Tips tips(GetTopWindow());
  tips.ShowModal();
}

void CVeltraneApp::OnAppAbout(wxCommandEvent&) {
  CAboutDlg dialog(GetTopWindow());
  dialog.ShowModal();
}

}  // namespace veltrane
