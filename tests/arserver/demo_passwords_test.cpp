#include "arserver/demo_passwords.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "support/odd_files.h"
#include "support/temp_folder.h"

namespace arserver {
namespace {

namespace fs = std::filesystem;
using veltrane::testing::OddFile;

std::size_t EntryCount(const fs::path& folder) {
  return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), {}));
}

// The passwords never go through a link planted under the file's name, nor into a folder, a
// pipe or a device; a file of ours is replaced whole, private, and nothing else is left.
TEST(DemoPasswordsTest, WritesOnlyARegularFileAndNeverThroughALink) {
  veltrane::testing::TempFolder folder;
  const std::string victim = folder.File("victim");
  veltrane::testing::WriteFileBytes(victim, "someone's data");
  const std::string link = folder.File("linked");
  fs::create_symlink(victim, link);
  std::string reason;
  EXPECT_FALSE(WritePrivateFile(link, "Demo: secret\n", &reason));
  EXPECT_NE(reason.find("symbolic link"), std::string::npos) << reason;
  EXPECT_EQ(veltrane::testing::ReadFileBytes(victim), "someone's data");
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(link)));

  for (const OddFile kind : {OddFile::Folder, OddFile::NamedPipe}) {
    const std::string odd = folder.File(veltrane::testing::OddFileName(kind));
    veltrane::testing::MakeOddFile(odd, kind);
    EXPECT_FALSE(WritePrivateFile(odd, "Demo: secret\n")) << odd;
    EXPECT_TRUE(veltrane::testing::IsOddFile(odd, kind)) << odd;
  }

  const std::string file = folder.File("demo-passwords");
  veltrane::testing::WriteFileBytes(file, "Demo: old and longer than the new text\n");
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
  ASSERT_TRUE(WritePrivateFile(file, "Demo: new\n"));
  EXPECT_EQ(veltrane::testing::ReadFileBytes(file), "Demo: new\n");
  struct stat info {};
  ASSERT_EQ(::stat(file.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  EXPECT_EQ(EntryCount(folder.Path()), 5u);  // victim, linked, folder, pipe, demo-passwords
}

}  // namespace
}  // namespace arserver
