// The tip of the day: at start-up, stepped through, and kept in "Veltrane.ini".

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/textctrl.h>

#include "app/tip_settings.h"
#include "app/tip_texts.h"
#include "app/ui/main_frame.h"
#include "app/ui/tips_dialog.h"
#include "common/app_folders.h"
#include "common/ui/wx_string.h"
#include "resources/ids.h"
#include "support/gui_testing.h"
#include "support/temp_folder.h"

VELTRANE_EXPECT_MODAL(veltrane::Tips);

namespace veltrane {
namespace {

using gui::MainFrame;

void Press(wxDialog* dialog, int id) {
  wxCommandEvent click(wxEVT_BUTTON, id);
  click.SetEventObject(dialog->FindWindow(id));
  dialog->ProcessWindowEvent(click);
}

std::string ShownText(const Tips* dialog) {
  wxString text = dialog->tipTextCtrl->GetValue();
  text.Replace("\n", "\r\n");
  return FromWx(text);
}

// The settings file of the test data folder (known before the program builds the folder).
std::string SettingsFile() {
  return gui::TestDataHome() + "/" + kVendorFolder + "/" + kProgramFolder + "/" +
         kTipSettingsFileName;
}

std::string SettingsBytes() { return testing::ReadFileBytes(SettingsFile()); }

// Runs first: the program starts with no settings file, so the first tip shows over the main
// window once it is up.
TEST(Tips, FirstStartShowsTipOneAndClosingStoresTheNext) {
  gui::UseDemoServer();
  std::remove(SettingsFile().c_str());
  int shownAtStart = 0;
  std::string caption;
  const bool started = gui::StartApplicationScripted([&] {
    bool result = false;
    wxTEST_DIALOG(result = wxTheApp->CallOnInit(), gui::ExpectLogin(gui::LogInAsAdministrator()),
                  wxExpectModal<Tips>(wxID_CANCEL, [&](Tips* dialog) {
                    dialog->InitDialog();
                    shownAtStart = dialog->TipNumber();
                    caption = FromWx(dialog->GetTitle());
                    EXPECT_TRUE(dialog->showAtStartupCheck->GetValue());
                    EXPECT_EQ(ShownText(dialog), TipText(1));
                    EXPECT_TRUE(MainFrame()->IsShown());
                    EXPECT_EQ(SettingsBytes(), "[TIPOFTHEDAY]YES\r\n[TIPNUMBER]1");
                    Press(dialog, wxID_CANCEL);
                    return wxID_CANCEL;
                  }));
    return result;
  });
  ASSERT_TRUE(started);
  EXPECT_EQ(shownAtStart, 1);
  EXPECT_EQ(caption, "Veltrane Tips and Tricks     Tip: 1 of 15");
  EXPECT_EQ(SettingsBytes(), "[TIPOFTHEDAY]YES\r\n[TIPNUMBER]2");
}

TEST(Tips, ButtonsStepAroundAndTheCommandOpensTheDialog) {
  ASSERT_TRUE(gui::StartLoggedIn());
  gui::WriteTipSettingsFile("[TIPOFTHEDAY]YES\r\n[TIPNUMBER]15");
  std::vector<int> numbers;
  wxTEST_DIALOG(MainFrame()->ProcessCommand(ids::kTips),
                wxExpectModal<Tips>(wxID_CANCEL, [&](Tips* dialog) {
                  dialog->InitDialog();
                  dialog->Show();
                  gui::Settle();
                  numbers.push_back(dialog->TipNumber());
                  gui::SaveScreenshot(dialog, "tips");
                  Press(dialog, wxID_OK);  // Next Tip: 15 to 1
                  numbers.push_back(dialog->TipNumber());
                  EXPECT_EQ(ShownText(dialog), TipText(1));
                  EXPECT_EQ(FromWx(dialog->GetTitle()), TipCaption(1));
                  Press(dialog, ids::kPreviousTip);  // 1 to 15
                  Press(dialog, ids::kPreviousTip);  // 15 to 14
                  numbers.push_back(dialog->TipNumber());
                  EXPECT_EQ(ShownText(dialog), TipText(14));
                  // Stepping writes nothing; closing does.
                  EXPECT_EQ(SettingsBytes(), "[TIPOFTHEDAY]YES\r\n[TIPNUMBER]15");
                  dialog->showAtStartupCheck->SetValue(false);
                  dialog->Hide();
                  Press(dialog, wxID_CANCEL);
                  return wxID_CANCEL;
                }));
  EXPECT_EQ(numbers, (std::vector<int>{15, 1, 14}));
  EXPECT_EQ(SettingsBytes(), "[TIPOFTHEDAY]NO\r\n[TIPNUMBER]15");
  EXPECT_FALSE(ReadTipOfTheDay(SettingsFile()));
  EXPECT_EQ(TipSettingsPath(), SettingsFile());
}

}  // namespace
}  // namespace veltrane
