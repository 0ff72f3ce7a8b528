// Start-up with damaged settings files: a profile the toolkit would complain about, a folder
// where the column preferences should be, a named pipe where the server accounts should be.
// The program starts at once with the defaults, says what it must, and leaves every file as
// it was.

#include <wx/clipbrd.h>
#include <wx/config.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <filesystem>

#include "app/profile_file.h"
#include "app/ui/first_run_dialog.h"
#include "app/ui/main_frame.h"
#include "app/ui/profile_config.h"
#include "common/settings/app_folders.h"
#include "common/ui/wx_string.h"
#include "serverwindow/column_preferences.h"
#include "support/gui_testing.h"
#include "support/odd_files.h"
#include "support/temp_folder.h"

namespace veltrane {
namespace {

TEST(StartUpTest, DamagedSettingsFilesGiveTheDefaultsAndStayAsTheyWere) {
  const std::filesystem::path folder =
      std::filesystem::path(gui::TestDataHome()) / kVendorFolder / kProgramFolder;
  std::filesystem::create_directories(folder);
  const std::string profile = (folder / kProfileFile).string();
  const std::string profileBytes = "[Settings]\n=novalue\nX=\x01\xFF\xFE garbage\n[About\n";
  testing::WriteFileBytes(profile, profileBytes);
  const std::string columns = (folder / kColumnSettingsFile).string();
  testing::MakeOddFile(columns, testing::OddFile::Folder);
  const std::string servers = (folder / "VLTServers.ini").string();
  testing::MakeOddFile(servers, testing::OddFile::NamedPipe);

  const std::string columnsMessage = "The column preferences file \"" + columns +
                                     "\" is a folder. The columns keep their default settings.";
  const bool started = gui::StartApplicationScripted([&] {
    bool result = false;
    wxTEST_DIALOG(result = wxTheApp->CallOnInit(),
                  gui::ExpectMessageBox(columnsMessage, wxOK, wxICON_ERROR),
                  gui::ExpectLogin(gui::CancelLogin()));
    return result;
  });
  ASSERT_TRUE(started);
  gui::Settle();

  EXPECT_EQ(ColumnTable(), DefaultColumnTable());
  wxConfigBase* config = wxConfigBase::Get(false);
  ASSERT_NE(config, nullptr);
  EXPECT_EQ(config->ReadLong("Settings/X", -1), -1);
  // What the program writes to a damaged profile stays in memory: the file is left for the
  // person to look at or remove.
  config->Write("Settings/X", 5L);
  EXPECT_TRUE(config->Flush());
  EXPECT_EQ(testing::ReadFileBytes(profile), profileBytes);
  EXPECT_TRUE(testing::IsOddFile(columns, testing::OddFile::Folder));
  EXPECT_TRUE(testing::IsOddFile(servers, testing::OddFile::NamedPipe));
}

// The password a first run made up, which the person must type at the next start, shows
// selected in a read-only box with the keyboard on it: Ctrl+C copies it.
TEST(StartUpTest, TheFirstRunsPasswordCanBeSelectedAndCopied) {
  ASSERT_TRUE(gui::StartWithoutLogin());
  const std::string password = "a'b%c_d\xC3\xA9";
  FirstRunMessage message(gui::MainFrame(), "Log in as Demo with the password below.", password);
  ASSERT_NE(message.PasswordBox(), nullptr);
  bool focused = false;
  std::string selected;
  std::string copied;
  gui::WhenShown([&] { return static_cast<wxWindow*>(&message); },
                 [&](wxWindow*) {
                   wxTextCtrl* box = message.PasswordBox();
                   focused = gui::WaitUntil([&] { return gui::HasFocusIn(box); });
                   selected = FromWx(box->GetStringSelection());
                   wxUIActionSimulator().Char('c', wxMOD_CONTROL);
                   gui::WaitUntil([&] {
                     wxClipboardLocker clipboard;
                     wxTextDataObject data;
                     if (!clipboard || !wxTheClipboard->GetData(data)) return false;
                     copied = FromWx(data.GetText());
                     return copied == password;
                   });
                   message.EndModal(wxID_OK);
                 });
  gui::AllowRealModalDialogs realDialog;
  EXPECT_EQ(message.ShowModal(), wxID_OK);
  EXPECT_TRUE(focused);
  EXPECT_FALSE(message.PasswordBox()->IsEditable());
  EXPECT_EQ(selected, password);
  EXPECT_EQ(copied, password);

  FirstRunMessage noPassword(gui::MainFrame(),
                             "Log in as Demo with the password it was built with.", "");
  EXPECT_EQ(noPassword.PasswordBox(), nullptr);
}

// A sound profile is written back when it changed, and only then; a damaged one never.
TEST(StartUpTest, TheProfileIsWrittenBackOnlyWhenSoundAndChanged) {
  testing::TempFolder folder;
  const std::string path = folder.File(kProfileFile);
  testing::WriteFileBytes(path, "[Settings]\nX=1\n");
  {
    ProfileConfig config(ReadProfileFile(path), path);
    EXPECT_EQ(config.ReadLong("Settings/X", -1), 1);
    EXPECT_TRUE(config.Flush());
    EXPECT_EQ(testing::ReadFileBytes(path), "[Settings]\nX=1\n");
    config.Write("Settings/Y", 2L);
  }
  ProfileConfig again(ReadProfileFile(path), path);
  EXPECT_EQ(again.ReadLong("Settings/Y", -1), 2);

  const std::string damaged = "[Settings]\nX=1\n=novalue\n";
  testing::WriteFileBytes(path, damaged);
  {
    ProfileConfig config(ReadProfileFile(path), path);
    EXPECT_EQ(config.ReadLong("Settings/X", -1), -1);
    config.Write("Settings/X", 3L);
  }
  EXPECT_EQ(testing::ReadFileBytes(path), damaged);
}

}  // namespace
}  // namespace veltrane
