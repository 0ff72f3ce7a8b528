/*
 * Checks how the start folder and the user data folder are found and entered, with XDG_DATA_HOME
 * and the working directory pointed at two temporary folders. Order matters: InitStartFolder
 * records the working directory, and InitUserDataFolder may then change it, as it does once the
 * data folder exists.
 */
#include "common/settings/app_folders.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "support/temp_folder.h"

namespace veltrane {
namespace {

namespace fs = std::filesystem;

class AppFoldersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_previous = fs::current_path();
    setenv("XDG_DATA_HOME", m_data.Path().c_str(), 1);
    fs::current_path(m_start.Path());
  }
  // Runs before the members are destroyed, so the process has left m_start by the time that member
  // goes.
  void TearDown() override { fs::current_path(m_previous); }

  testing::TempFolder m_data;
  testing::TempFolder m_start;
  fs::path m_previous;
};

TEST_F(AppFoldersTest, FirstRunCreatesBothLevelsAndStaysWhereItStarted) {
  InitStartFolder();
  InitUserDataFolder();
  const fs::path expected = m_data.Path() / "Veltrane" / "Veltrane8";
  EXPECT_TRUE(fs::is_directory(expected));
  EXPECT_EQ(UserDataFolder(), expected.string() + "/");
  EXPECT_EQ(StartFolder(), fs::current_path().string() + "/");
  EXPECT_EQ(fs::current_path(), fs::canonical(m_start.Path()));
}

TEST_F(AppFoldersTest, SecondRunEntersTheDataFolder) {
  InitStartFolder();
  InitUserDataFolder();
  InitStartFolder();
  InitUserDataFolder();
  const std::string data = UserDataFolder();
  // UserDataFolder ends in a slash and current_path does not, so the last character is cut before
  // comparing.
  EXPECT_EQ(fs::current_path().string(), data.substr(0, data.size() - 1));
  EXPECT_EQ(StartFolder(), fs::canonical(m_start.Path()).string() + "/");
}

TEST_F(AppFoldersTest, MissingBaseFolderIsCreated) {
  const fs::path base = m_data.Path() / "not" / "there";
  setenv("XDG_DATA_HOME", base.c_str(), 1);
  InitUserDataFolder();
  EXPECT_TRUE(fs::is_directory(base / "Veltrane" / "Veltrane8"));
}

TEST_F(AppFoldersTest, RelativeXdgDataHomeFallsBackToHome) {
  setenv("XDG_DATA_HOME", "relative/path", 1);
  setenv("HOME", m_data.Path().c_str(), 1);
  EXPECT_EQ(LocalAppDataFolder(), m_data.Path().string() + "/.local/share");
}

}  // namespace
}  // namespace veltrane
