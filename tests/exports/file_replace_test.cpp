#include "exports/file_replace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "exports/safe_file_name.h"
#include "support/full_disk.h"
#include "support/odd_files.h"
#include "support/temp_folder.h"

namespace veltrane {
namespace {

std::vector<std::string> FolderNames(const testing::TempFolder& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// Every name the file system takes can be written, up to its longest, and the temporary file
// goes again: the folder holds the file alone.
TEST(FileReplace, ReplacesTheFileWholeWhateverTheLengthOfItsName) {
  for (const std::size_t length : {std::size_t{6}, std::size_t{250}, kMaxFileNameBytes}) {
    testing::TempFolder folder;
    const std::string name = std::string(length - 4, 'n') + ".csv";
    const std::string path = folder.File(name);
    testing::WriteFileBytes(path, "old");
    const FileWriteResult written = WriteWholeFile(path, "new");
    EXPECT_TRUE(written.written) << length << ": " << written.reason;
    EXPECT_EQ(testing::ReadFileBytes(path), "new") << length;
    EXPECT_EQ(FolderNames(folder), std::vector<std::string>{name}) << length;
  }
}

// A write that fails halfway (a full disk) leaves the older file and no temporary file behind;
// a folder in the file's place stays.
TEST(FileReplace, AFailedWriteLeavesTheFolderAsItWas) {
  testing::TempFolder folder;
  const std::string path = folder.File("out.ini");
  testing::WriteFileBytes(path, "old");
  {
    testing::FullDisk full;
    const FileWriteResult written = WriteWholeFile(path, "more than the disk takes");
    EXPECT_FALSE(written.written);
    EXPECT_FALSE(written.reason.empty());
  }
  EXPECT_EQ(testing::ReadFileBytes(path), "old");
  EXPECT_EQ(FolderNames(folder), std::vector<std::string>{"out.ini"});

  testing::MakeOddFile(folder.File("dir.ini"), testing::OddFile::Folder);
  testing::WriteFileBytes(folder.File("dir.ini/inside"), "kept");
  EXPECT_FALSE(ReplaceFile(folder.File("dir.ini"), "new"));
  EXPECT_EQ(testing::ReadFileBytes(folder.File("dir.ini/inside")), "kept");
  EXPECT_EQ(FolderNames(folder), (std::vector<std::string>{"dir.ini", "out.ini"}));
}

// A new file goes only where nothing of its name is: a file, a link or a pipe there stays.
TEST(FileReplace, ANewFileNeverReplacesWhatIsThere) {
  testing::TempFolder folder;
  const FileWriteResult first = WriteNewFile(folder.File("a.css"), "ours");
  EXPECT_TRUE(first.written);
  EXPECT_FALSE(first.existed);
  EXPECT_EQ(testing::ReadFileBytes(folder.File("a.css")), "ours");
  testing::WriteFileBytes(folder.File("b.css"), "theirs");
  testing::MakeOddFile(folder.File("c.css"), testing::OddFile::EndlessDevice);
  for (const char* name : {"a.css", "b.css", "c.css"}) {
    const FileWriteResult again = WriteNewFile(folder.File(name), "new");
    EXPECT_FALSE(again.written) << name;
    EXPECT_TRUE(again.existed) << name;
  }
  EXPECT_EQ(testing::ReadFileBytes(folder.File("a.css")), "ours");
  EXPECT_EQ(testing::ReadFileBytes(folder.File("b.css")), "theirs");
  EXPECT_TRUE(testing::IsOddFile(folder.File("c.css"), testing::OddFile::EndlessDevice));
  EXPECT_EQ(FolderNames(folder), (std::vector<std::string>{"a.css", "b.css", "c.css"}));
}

}  // namespace
}  // namespace veltrane
