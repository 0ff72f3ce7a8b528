/*
 * Tests the small file that remembers whether tips are shown at startup and which tip comes next.
 * ReadTipOfTheDay answers only the first question. LoadTipSettings reads both values and creates
 * the file when there is none, and SaveTipSettings stores the tip after the one shown. The number
 * therefore means the tip to show now when it is loaded, and it moves on by one when it is saved.
 */
#include "app/tip_settings.h"

#include <gtest/gtest.h>

#include "support/odd_files.h"
#include "support/temp_folder.h"

namespace veltrane {
namespace {

using testing::ReadFileBytes;
using testing::TempFolder;
using testing::WriteFileBytes;

TEST(TipSettings, FirstRunShowsTipOneAndLeavesItsFile) {
  TempFolder folder;
  const std::string path = folder.File(kTipSettingsFileName);
  // Asked before LoadTipSettings, which creates the file: a missing file means that tips are
  // shown.
  EXPECT_TRUE(ReadTipOfTheDay(path));

  const TipSettings settings = LoadTipSettings(path);
  EXPECT_TRUE(settings.showAtStartup);
  EXPECT_EQ(settings.tipNumber, 1);
  EXPECT_EQ(ReadFileBytes(path), "[TIPOFTHEDAY]YES\r\n[TIPNUMBER]1");

  // Closing at once stores the next tip.
  EXPECT_TRUE(SaveTipSettings(path, settings));
  EXPECT_EQ(ReadFileBytes(path), "[TIPOFTHEDAY]YES\r\n[TIPNUMBER]2");
  EXPECT_EQ(LoadTipSettings(path).tipNumber, 2);
}

TEST(TipSettings, SavedNumberIsTheTipAfterTheShownOne) {
  struct Case {
    bool show;
    int shown;
    const char* bytes;
  };
  // The number goes up by one and starts again after the last tip: 14 gives 15, and 15 gives 1.
  const Case cases[] = {
      {true, 1, "[TIPOFTHEDAY]YES\r\n[TIPNUMBER]2"},
      {true, 14, "[TIPOFTHEDAY]YES\r\n[TIPNUMBER]15"},
      {true, 15, "[TIPOFTHEDAY]YES\r\n[TIPNUMBER]1"},
      {false, 7, "[TIPOFTHEDAY]NO\r\n[TIPNUMBER]8"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TipSettingsText({c.show, c.shown}), c.bytes) << c.shown;
  }
}

TEST(TipSettings, ReadingTakesTagsInAnyOrderAndWrapsTheNumber) {
  struct Case {
    const char* bytes;
    bool startup;  // ReadTipOfTheDay
    bool ticked;   // LoadTipSettings
    int number;
  };
  // Only an exact "YES" turns tips on, and the later of two lines counts. A tag in other letters
  // or after a blank is not recognised, so the default of yes stays. Numbers above 15 give 1
  // rather than being counted round, so 1000 is 1 too; 0, negative numbers and "none" give 15.
  // Without a number line the tip is 1.
  const Case cases[] = {
      {"[TIPOFTHEDAY]YES\r\n[TIPNUMBER]9", true, true, 9},
      {"[TIPNUMBER]4\n[TIPOFTHEDAY]NO\n", false, false, 4},
      {"[TIPOFTHEDAY]yes\r\n[TIPNUMBER]3", false, false, 3},
      {"[TIPOFTHEDAY]YES \r\n[TIPNUMBER]3", false, false, 3},
      {"[tipoftheday]NO\r\n[TIPNUMBER]3", true, true, 3},
      {"other\n[TIPOFTHEDAY]NO\n[TIPOFTHEDAY]YES\n", true, true, 1},
      {"[TIPOFTHEDAY]YES\r\n[TIPNUMBER]  +12abc", true, true, 12},
      {"[TIPOFTHEDAY]YES\r\n[TIPNUMBER]16", true, true, 1},
      {"[TIPOFTHEDAY]YES\r\n[TIPNUMBER]1000", true, true, 1},
      {"[TIPOFTHEDAY]YES\r\n[TIPNUMBER]99999999999999999999", true, true, 1},
      {"[TIPOFTHEDAY]YES\r\n[TIPNUMBER]0", true, true, 15},
      {"[TIPOFTHEDAY]YES\r\n[TIPNUMBER]-3", true, true, 15},
      {"[TIPOFTHEDAY]YES\r\n[TIPNUMBER]none", true, true, 15},
      {"", true, true, 1},
      {" [TIPOFTHEDAY]NO", true, true, 1},
  };
  for (const Case& c : cases) {
    TempFolder folder;
    const std::string path = folder.File(kTipSettingsFileName);
    WriteFileBytes(path, c.bytes);
    EXPECT_EQ(ReadTipOfTheDay(path), c.startup) << c.bytes;
    const TipSettings settings = LoadTipSettings(path);
    EXPECT_EQ(settings.showAtStartup, c.ticked) << c.bytes;
    EXPECT_EQ(settings.tipNumber, c.number) << c.bytes;
    // Holds even where the content is incomplete or out of range: the number is put right in
    // memory only.
    EXPECT_EQ(ReadFileBytes(path), c.bytes) << "opening writes nothing over a file it read";
  }
}

TEST(TipSettings, NoFileWhereTheSettingsBelong) {
  for (testing::OddFile kind : testing::OddFiles()) {
    TempFolder folder;
    const std::string path = folder.File(kTipSettingsFileName);
    testing::MakeOddFile(path, kind);
    EXPECT_TRUE(ReadTipOfTheDay(path)) << testing::OddFileName(kind);
    const TipSettings settings = LoadTipSettings(path);
    EXPECT_TRUE(settings.showAtStartup);
    EXPECT_EQ(settings.tipNumber, 1);
    // Closing replaces a pipe or a device link with the settings; a folder stays.
    const bool saved = SaveTipSettings(path, settings);
    // A folder cannot be replaced by a file, so the save has to report failure.
    if (kind == testing::OddFile::Folder) {
      EXPECT_FALSE(saved);
      EXPECT_TRUE(testing::IsOddFile(path, kind));
    } else {
      EXPECT_TRUE(saved) << testing::OddFileName(kind);
      EXPECT_EQ(LoadTipSettings(path).tipNumber, 2) << testing::OddFileName(kind);
    }
  }
}

}  // namespace
}  // namespace veltrane
