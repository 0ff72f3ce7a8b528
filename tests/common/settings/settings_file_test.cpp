/*
 * Checks that ReadSettingsFile tells a file read whole from a missing one and a damaged one. A
 * read file yields its bytes, a damaged one a reason. Each test works in its own temporary folder.
 */
#include "common/settings/settings_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/odd_files.h"
#include "support/temp_folder.h"

namespace veltrane {
namespace {

using testing::OddFile;

TEST(SettingsFile, ReadsARegularFileWholeAndTellsAMissingOne) {
  testing::TempFolder folder;
  const std::string path = folder.File("settings.ini");
  EXPECT_EQ(ReadSettingsFile(path).state, SettingsFileState::Missing);
  // The length is given because the literal holds a zero byte, which would otherwise end the
  // string after "a". Zero bytes and CR LF must come back unchanged.
  const std::string bytes("a\0b\r\nc", 6);
  testing::WriteFileBytes(path, bytes);
  const SettingsFileRead read = ReadSettingsFile(path);
  EXPECT_EQ(read.state, SettingsFileState::Read);
  EXPECT_EQ(read.bytes, bytes);
  // A link to a regular file is followed, not taken for an odd file.
  std::filesystem::create_symlink(path, folder.File("link.ini"));
  EXPECT_EQ(ReadSettingsFile(folder.File("link.ini")).bytes, bytes);
}

TEST(SettingsFile, AFileLargerThanTheLimitIsDamaged) {
  testing::TempFolder folder;
  testing::WriteFileBytes(folder.File("big.ini"), std::string(1001, 'x'));
  const SettingsFileRead read = ReadSettingsFile(folder.File("big.ini"), 1000);
  EXPECT_EQ(read.state, SettingsFileState::Damaged);
  EXPECT_NE(read.reason.find("larger than 1000 bytes"), std::string::npos) << read.reason;
  // The limit is inclusive: 1001 bytes are refused at 1000 and read at 1001.
  EXPECT_EQ(ReadSettingsFile(folder.File("big.ini"), 1001).state, SettingsFileState::Read);
}

// Takes the kind of odd file as its parameter, so each kind runs as a test of its own.
class OddSettingsFileTest : public ::testing::TestWithParam<OddFile> {};

// A folder, a pipe without a writer or an endless device where the file should be: damaged,
// at once, and left as it is.
TEST_P(OddSettingsFileTest, IsDamagedAtOnceAndLeftAsItIs) {
  testing::TempFolder folder;
  const std::string path = folder.File("settings.ini");
  testing::MakeOddFile(path, GetParam());
  const SettingsFileRead read = ReadSettingsFile(path);
  EXPECT_EQ(read.state, SettingsFileState::Damaged);
  EXPECT_FALSE(read.reason.empty());
  EXPECT_TRUE(read.bytes.empty());
  EXPECT_TRUE(testing::IsOddFile(path, GetParam()));
}

// Names each test after its kind, in place of the index gtest would append.
INSTANTIATE_TEST_SUITE_P(Kinds, OddSettingsFileTest, ::testing::ValuesIn(testing::OddFiles()),
                         [](const auto& info) { return testing::OddFileName(info.param); });

}  // namespace
}  // namespace veltrane
