// Quick Export, the command of the server window's document on the demo server: "Items to Export",
// the folder picker, one definition file per chosen kind.

#include "common/quick_export.h"

#include <wx/checkbox.h>
#include <wx/menu.h>
#include <wx/toolbar.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "app/ui/main_frame.h"
#include "resources/ids.h"
#include "serverwindow/ui/items_to_export_dialog.h"
#include "serverwindow/ui/veltrane_doc.h"
#include "support/gui_testing.h"
#include "support/temp_folder.h"

VELTRANE_EXPECT_MODAL(veltrane::ItemsToExport);

namespace veltrane {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> FileNames(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// A kind's tick box in "Items to Export".
using KindBox = wxCheckBox* ItemsToExport::*;

// Answers "Items to Export": checks that every kind starts ticked, photographs the dialog and
// ticks only the kinds given.
wxExpectModal<ItemsToExport> Choose(std::vector<KindBox> kinds, bool* allTicked, bool photograph) {
  return wxExpectModal<ItemsToExport>(wxID_OK, [=](ItemsToExport* dialog) {
    const KindBox all[] = {&ItemsToExport::formsCheck,   &ItemsToExport::activeLinksCheck,
                           &ItemsToExport::filtersCheck, &ItemsToExport::escalationsCheck,
                           &ItemsToExport::menusCheck,   &ItemsToExport::containersCheck};
    for (const KindBox box : all) {
      *allTicked = *allTicked && (dialog->*box)->GetValue();
      (dialog->*box)->SetValue(std::find(kinds.begin(), kinds.end(), box) != kinds.end());
    }
    if (photograph) {
      dialog->Show();
      gui::Settle(200);
      gui::SaveScreenshot(dialog, "items_to_export");
      dialog->Hide();
    }
    dialog->AcceptChoice();  // what OK does; the test hook ends the dialog
    return wxID_OK;
  });
}

class QuickExportWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(gui::StartLoggedIn());
    ASSERT_TRUE(gui::WaitUntil([] { return CVeltraneDoc::GetActiveSearchDoc() != nullptr; }));
  }
};

// The toolbar button, as a click sends it: through the main window to the active server window.
TEST_F(QuickExportWindow, TheToolbarExportsTheChosenKinds) {
  testing::TempFolder folder;
  bool allTicked = true;
  wxToolBar* tools = gui::MainFrame()->GetToolBar();
  ASSERT_NE(tools, nullptr);
  wxTEST_DIALOG(tools->OnLeftClick(ids::kQuickExport, false),
                Choose({&ItemsToExport::formsCheck, &ItemsToExport::activeLinksCheck,
                        &ItemsToExport::menusCheck, &ItemsToExport::containersCheck},
                       &allTicked, true),
                gui::PickFolder(folder.Path().string()),
                gui::ExpectMessageBox("Export Complete.", wxOK));
  EXPECT_TRUE(allTicked);
  const std::vector<std::string> names = FileNames(folder.Path());
  ASSERT_EQ(names.size(), 4u);
  EXPECT_TRUE(names[0].starts_with("Activelinks - ")) << names[0];
  EXPECT_TRUE(names[1].starts_with("Containers - ")) << names[1];
  EXPECT_TRUE(names[2].starts_with("Forms - ") && names[2].find(" - demo - ") != std::string::npos)
      << names[2];
  EXPECT_TRUE(names[3].starts_with("Menus - ")) << names[3];
  const std::string forms = testing::ReadFileBytes((folder.Path() / names[2]).string());
  EXPECT_NE(forms.find("begin form\r\n  name : HD Incident\r\n"), std::string::npos);
}

// Tools > Export Definitions of the server window's menu bar; Cancel in the folder picker
// writes nothing and says nothing.
TEST_F(QuickExportWindow, TheToolsMenuExportsAndCancelWritesNothing) {
  wxFrame* child = gui::MainFrame()->GetActiveChild();
  ASSERT_NE(child, nullptr);
  ASSERT_NE(child->GetMenuBar(), nullptr);
  child->GetMenuBar()->UpdateMenus();
  ASSERT_TRUE(child->GetMenuBar()->IsEnabled(ids::kQuickExport));

  testing::TempFolder folder;
  bool allTicked = true;
  wxTEST_DIALOG(child->ProcessCommand(ids::kQuickExport),
                Choose({&ItemsToExport::filtersCheck}, &allTicked, false),
                gui::PickFolder(folder.Path().string()),
                gui::ExpectMessageBox("Export Complete.", wxOK));
  const std::vector<std::string> names = FileNames(folder.Path());
  ASSERT_EQ(names.size(), 1u);
  EXPECT_TRUE(names[0].starts_with("Filters - ")) << names[0];

  wxTEST_DIALOG(child->ProcessCommand(ids::kQuickExport),
                Choose({&ItemsToExport::formsCheck}, &allTicked, false),
                wxExpectModal<wxDirDialog>(wxID_CANCEL));
  EXPECT_EQ(FileNames(folder.Path()), names);
}

}  // namespace
}  // namespace veltrane
