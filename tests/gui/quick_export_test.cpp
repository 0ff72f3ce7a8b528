// Quick Export, the command of the server window's document on the demo server: "Items to Export",
// the folder picker, one definition file per chosen kind.

#include "exports/quick_export.h"

#include <wx/checkbox.h>
#include <wx/menu.h>
#include <wx/toolbar.h>

#ifdef __WXGTK__
#include <gtk/gtk.h>
#endif

#include <wx/timer.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "app/ui/main_frame.h"
#include "common/messages.h"
#include "common/ui/folder_dialog.h"
#include "common/ui/wx_string.h"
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

// Picks folder in the folder picker, keeping its title and the text GTK's chooser shows below
// its folders.
wxExpectModal<wxDirDialog> PickFolderSeeing(const std::string& folder, std::string* title,
                                            std::string* prompt) {
  return wxExpectModal<wxDirDialog>(wxID_OK, [=](wxDirDialog* dialog) {
    *title = FromWx(dialog->GetMessage());
#ifdef __WXGTK__
    GtkWidget* extra = gtk_file_chooser_get_extra_widget(GTK_FILE_CHOOSER(dialog->GetHandle()));
    if (extra != nullptr && GTK_IS_LABEL(extra)) *prompt = gtk_label_get_text(GTK_LABEL(extra));
#endif
    dialog->wxDirDialogBase::SetPath(ToWx(folder));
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
  wxTEST_DIALOG(
      tools->OnLeftClick(ids::kQuickExport, false),
      Choose({&ItemsToExport::formsCheck, &ItemsToExport::activeLinksCheck,
              &ItemsToExport::menusCheck, &ItemsToExport::containersCheck},
             &allTicked, true),
      gui::PickFolder(folder.Path().string()),
      gui::ExpectMessageBox(FolderExportedText(folder.Path().string(), "Export Complete."), wxOK));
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

// The folder picker has a short title and shows its warning inside.
TEST_F(QuickExportWindow, ThePickerHasAShortTitleAndItsWarningInside) {
  wxFrame* child = gui::MainFrame()->GetActiveChild();
  ASSERT_NE(child, nullptr);
  testing::TempFolder folder;
  bool allTicked = true;
  std::string title, prompt;
  wxTEST_DIALOG(
      child->ProcessCommand(ids::kQuickExport),
      Choose({&ItemsToExport::menusCheck}, &allTicked, false),
      PickFolderSeeing(folder.Path().string(), &title, &prompt),
      gui::ExpectMessageBox(FolderExportedText(folder.Path().string(), "Export Complete."), wxOK));
  EXPECT_EQ(title, kQuickExportTitle);
  EXPECT_EQ(title.find('\n'), std::string::npos);
#ifdef __WXGTK__
  EXPECT_EQ(prompt, kQuickExportPrompt);
#endif
}

#ifdef __WXGTK__
// Shown for real, GTK's chooser opens in a folder (the home folder when none is given), not in
// its "Recent" list where a typed path does nothing.
TEST_F(QuickExportWindow, ThePickerOpensInARealFolder) {
  testing::TempFolder last;
  const struct {
    std::string initial;
    std::string expected;
    const char* screenshot;
  } cases[] = {
      {"", std::getenv("HOME"), "quick_export_folder_picker"},
      {last.Path().string(), last.Path().string(), nullptr},
  };
  for (const auto& test : cases) {
    gui::AllowRealModalDialogs realPicker;
    CFolderDialog picker(kQuickExportTitle, kQuickExportPrompt, test.initial, nullptr);
    std::string openedIn;
    wxTimer timer;
    timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
      if (!openedIn.empty()) return;
      // The toolkit's folder picker is GTK's own dialog; it is found among GTK's windows.
      GList* windows = gtk_window_list_toplevels();
      GtkWidget* chooser = nullptr;
      for (GList* item = windows; item != nullptr; item = item->next) {
        auto* widget = static_cast<GtkWidget*>(item->data);
        if (GTK_IS_FILE_CHOOSER_DIALOG(widget) && gtk_widget_get_mapped(widget)) chooser = widget;
      }
      g_list_free(windows);
      if (chooser == nullptr) return;
      gchar* current = gtk_file_chooser_get_current_folder(GTK_FILE_CHOOSER(chooser));
      if (current == nullptr) return;
      openedIn = current;
      g_free(current);
      if (test.screenshot != nullptr) {
        GdkRectangle frame{};
        gdk_window_get_frame_extents(gtk_widget_get_window(chooser), &frame);
        gui::SaveScreenshotOfArea(wxRect(frame.x, frame.y, frame.width, frame.height),
                                  test.screenshot);
      }
      gtk_dialog_response(GTK_DIALOG(chooser), GTK_RESPONSE_CANCEL);
    });
    timer.Start(50);
    EXPECT_EQ(picker.DoModal(), -1);
    timer.Stop();
    EXPECT_EQ(openedIn, test.expected);
  }
}
#endif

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
  wxTEST_DIALOG(
      child->ProcessCommand(ids::kQuickExport),
      Choose({&ItemsToExport::filtersCheck}, &allTicked, false),
      gui::PickFolder(folder.Path().string()),
      gui::ExpectMessageBox(FolderExportedText(folder.Path().string(), "Export Complete."), wxOK));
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
