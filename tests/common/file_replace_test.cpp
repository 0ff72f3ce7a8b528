/*
 * Checks that ReplaceFile swaps in new content through a temporary file named after the target
 * with ".part" added, and that a failed write leaves what was there before untouched.
 */
#include "common/file_replace.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/odd_files.h"
#include "support/temp_folder.h"

namespace veltrane {
namespace {

TEST(FileReplace, ReplacesTheFileWholeAndLeavesNoTemporaryFile) {
  testing::TempFolder folder;
  const std::string path = folder.File("out.ini");
  testing::WriteFileBytes(path, "old");
  // An ordinary file left under the temporary name must not block the write, unlike the odd things
  // in the next test, and it has to be gone afterwards.
  testing::WriteFileBytes(path + ".part", "a leftover of an earlier run");
  ASSERT_TRUE(ReplaceFile(path, "new"));
  EXPECT_EQ(testing::ReadFileBytes(path), "new");
  EXPECT_FALSE(std::filesystem::exists(path + ".part"));
}

// Whatever odd thing holds the temporary name or the file's own name, the write fails at once
// and both stay as they were.
TEST(FileReplace, OddThingsInTheWayAreLeftAlone) {
  for (const testing::OddFile kind : testing::OddFiles()) {
    // A new folder for each kind, so nothing left by one kind can affect the next.
    testing::TempFolder folder;
    const std::string path = folder.File("out.ini");
    testing::WriteFileBytes(path, "old");
    testing::MakeOddFile(path + ".part", kind);
    EXPECT_FALSE(ReplaceFile(path, "new")) << testing::OddFileName(kind);
    EXPECT_EQ(testing::ReadFileBytes(path), "old");
    // The refusal must not remove or replace the thing that holds the temporary name.
    EXPECT_TRUE(testing::IsOddFile(path + ".part", kind)) << testing::OddFileName(kind);
  }
  // Now the target's own name is taken, by a folder, while the temporary name is free. The write
  // must fail and still leave no ".part" file behind.
  testing::TempFolder folder;
  testing::MakeOddFile(folder.File("dir.ini"), testing::OddFile::Folder);
  EXPECT_FALSE(ReplaceFile(folder.File("dir.ini"), "new"));
  EXPECT_TRUE(testing::IsOddFile(folder.File("dir.ini"), testing::OddFile::Folder));
  EXPECT_FALSE(std::filesystem::exists(folder.File("dir.ini.part")));
}

}  // namespace
}  // namespace veltrane
