// Quick Export, the command of the server window's document on the demo server: "Items to Export",
// the folder picker, one definition file per chosen kind.

#include "common/quick_export.h"

#include <wx/checkbox.h>
#include <wx/dirdlg.h>

#include <filesystem>

#include "app/ui/main_frame.h"
#include "common/ui/wx_string.h"
#include "resources/ids.h"
#include "serverwindow/ui/items_to_export_dialog.h"
#include "serverwindow/ui/veltrane_doc.h"
#include "support/gui_testing.h"
#include "support/temp_folder.h"

VELTRANE_EXPECT_MODAL(veltrane::ItemsToExport);
VELTRANE_EXPECT_MODAL(wxDirDialog);

namespace veltrane {
namespace {

namespace fs = std::filesystem;

wxExpectModal<wxDirDialog> PickFolder(const std::string& folder) {
  return wxExpectModal<wxDirDialog>(wxID_OK, [folder](wxDirDialog* dialog) {
    dialog->wxDirDialogBase::SetPath(ToWx(folder));
    return wxID_OK;
  });
}

std::vector<std::string> FileNames(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

TEST(QuickExportWindow, ChosenKindsGoToTheirFiles) {
  ASSERT_TRUE(gui::StartLoggedIn());
  gui::Settle();
  testing::TempFolder folder;
  bool allTicked = true;
  wxTEST_DIALOG(gui::MainFrame()->ProcessCommand(ids::kQuickExport),
                wxExpectModal<ItemsToExport>(wxID_OK,
                                             [&](ItemsToExport* dialog) {
                                               for (wxCheckBox* box :
                                                    {dialog->formsCheck, dialog->activeLinksCheck,
                                                     dialog->filtersCheck, dialog->escalationsCheck,
                                                     dialog->menusCheck, dialog->containersCheck}) {
                                                 allTicked = allTicked && box->GetValue();
                                               }
                                               dialog->Show();
                                               gui::Settle(200);
                                               gui::SaveScreenshot(dialog, "items_to_export");
                                               dialog->Hide();
                                               dialog->filtersCheck->SetValue(false);
                                               dialog->escalationsCheck->SetValue(false);
                                               wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
                                               dialog->OnOK(ok);
                                               return wxID_OK;
                                             }),
                PickFolder(folder.Path().string()),
                gui::ExpectMessageBox("Export Complete.", wxOK));
  EXPECT_TRUE(allTicked);
  const std::vector<std::string> names = FileNames(folder.Path());
  ASSERT_EQ(names.size(), 4u);
  EXPECT_TRUE(names[0].starts_with("Activelinks - ")) << names[0];
  EXPECT_TRUE(names[1].starts_with("Containers - ")) << names[1];
  EXPECT_TRUE(names[2].starts_with("Forms - 7 - demo - ")) << names[2];
  EXPECT_TRUE(names[3].starts_with("Menus - ")) << names[3];
  const std::string forms = testing::ReadFileBytes((folder.Path() / names[2]).string());
  EXPECT_NE(forms.find("begin form\r\n  name : HD Incident\r\n"), std::string::npos);
}

}  // namespace
}  // namespace veltrane
