#pragma once
// The application object: start-up, the registration of every subsystem's document templates,
// and the application's own commands.

#include <wx/app.h>
#include <wx/docview.h>

#include <memory>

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

  /// An exception that escaped a command handler: its message is shown and the program goes on
  /// (returns true).
  bool OnExceptionInMainLoop() override;

 private:
  void PrepareInstalledFirstRun();
  void RegisterTemplates();
  void SelectProfile();
  void BindCommands();
  void OnFileNew(wxCommandEvent& event);
  void OnAppAbout(wxCommandEvent& event);
  void OnDateConversion(wxCommandEvent& event);
  void OnTips(wxCommandEvent& event);

  /// Whether the tip of the day shows once the main window is up ("Veltrane.ini").
  bool m_tipsAtStartup = true;
  wxDocManager* m_docManager = nullptr;
  std::unique_ptr<WxUi> m_ui;
  std::unique_ptr<ScopedUi> m_uiInstalled;
};

}  // namespace veltrane

wxDECLARE_APP(veltrane::CVeltraneApp);
