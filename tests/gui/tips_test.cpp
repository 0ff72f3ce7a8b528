// The tip of the day: at start-up, stepped through, and kept in "Veltrane.ini".

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/textctrl.h>
#include <wx/timer.h>

#include <chrono>
#include <optional>

#include "app/tip_settings.h"
#include "app/tip_texts.h"
#include "app/ui/main_frame.h"
#include "app/ui/tips_dialog.h"
#include "common/settings/app_folders.h"
#include "common/ui/wx_string.h"
#include "resources/ids.h"
#include "serverwindow/ui/veltrane_doc.h"
#include "support/gui_testing.h"
#include "support/temp_folder.h"
#include "support/x_stacking.h"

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

// The modal dialog of type T on the screen.
template <class T>
T* ShownModal() {
  for (wxWindow* window : wxTopLevelWindows) {
    auto* dialog = dynamic_cast<T*>(window);
    if (dialog != nullptr && dialog->IsModal() && dialog->IsShownOnScreen()) return dialog;
  }
  return nullptr;
}

// Runs first: the program starts with no settings file, so the first tip shows once the main
// window is up: stacked above the main window, with the keyboard, as a window manager shows it
// (and the X server without one). Every dialog of the start is shown for real and answered by
// a timer from inside its modal loop, wherever the start shows it.
TEST(Tips, FirstStartShowsTipOneOverTheMainWindowAndClosingStoresTheNext) {
  gui::UseDemoServer();
  std::remove(SettingsFile().c_str());
  gui::AllowRealModalDialogs realDialogs;
  int shownAtStart = 0;
  std::string caption, settingsWhileShown;
  bool showAtStartup = false, above = false, focused = false, done = false;
  std::optional<std::chrono::steady_clock::time_point> giveUp;
  wxTimer timer;
  timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
    if (Login* login = ShownModal<Login>()) {
      login->EndModal(gui::LogInAsAdministrator()(login));
      return;
    }
    Tips* tip = ShownModal<Tips>();
    if (tip == nullptr || done) return;
    if (!giveUp) {
      giveUp = std::chrono::steady_clock::now() + std::chrono::milliseconds(gui::kWaitLimitMs);
    }
    above = gui::StackingPosition(tip) > gui::StackingPosition(MainFrame());
    const wxWindow* focus = wxWindow::FindFocus();
    focused = gui::HasXFocus(tip) && focus != nullptr &&
              wxGetTopLevelParent(const_cast<wxWindow*>(focus)) == tip;
    if (!(above && focused) && std::chrono::steady_clock::now() < *giveUp) return;
    done = true;
    shownAtStart = tip->TipNumber();
    caption = FromWx(tip->GetTitle());
    showAtStartup = tip->showAtStartupCheck->GetValue();
    settingsWhileShown = SettingsBytes();
    gui::SaveScreenshot(MainFrame(), "tip_of_the_day_at_start");
    Press(tip, wxID_CANCEL);
  });
  timer.Start(50);
  ASSERT_TRUE(gui::StartApplicationScripted([] { return wxTheApp->CallOnInit(); }));
  EXPECT_TRUE(gui::WaitUntil([&] { return done && ShownModal<Tips>() == nullptr; }));
  timer.Stop();
  EXPECT_TRUE(above);
  EXPECT_TRUE(focused);
  EXPECT_EQ(shownAtStart, 1);
  EXPECT_EQ(caption, "Veltrane Tips and Tricks     Tip: 1 of 15");
  EXPECT_TRUE(showAtStartup);
  EXPECT_EQ(settingsWhileShown, "[TIPOFTHEDAY]YES\r\n[TIPNUMBER]1");
  EXPECT_EQ(SettingsBytes(), "[TIPOFTHEDAY]YES\r\n[TIPNUMBER]2");
  EXPECT_NE(CVeltraneDoc::GetActiveSearchDoc(), nullptr);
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
