/*
 * Checks the profile checker and reader from both sides: texts that must pass, and damaged ones
 * that must be refused with the number of the offending line. ProfileProblem judges a string and
 * gives no value when it finds nothing wrong. ReadProfileFile works on a file and gives either its
 * text or a damaged mark with no text. The file tests work in temporary folders, and two of them
 * look at the path again afterwards, because reading must leave damaged content as it was.
 */
#include "app/profile_file.h"

#include <gtest/gtest.h>

#include "support/odd_files.h"
#include "support/temp_folder.h"

namespace veltrane {
namespace {

TEST(ProfileFile, WhatTheToolkitWritesIsAProfile) {
  // Accepted forms include an empty profile, CR LF as well as LF, a second '=' inside a value, a
  // byte order mark before the first group, keys before any group and a group without keys.
  const char* profiles[] = {
      "",
      "[Settings]\nX=10\nY=-20\n",
      "[Settings]\r\nX=10\r\n\r\n[About]\r\nWebAddress=https://example.com/a?b=c\r\n",
      "; a comment\n# another \xC3\xA9\n[About]\nNotice=\"  padded  \"\nText=a\\tb\\\\c\\\"d\\n\n",
      "\xEF\xBB\xBF[Group/Sub.1]\n  key_1 = value with = and 'quotes' and \xE6\x97\xA5\n",
      "top=before any group\n[a]\n[b]\nempty=\n",
  };
  for (const char* text : profiles) {
    EXPECT_EQ(ProfileProblem(text), std::nullopt) << text;
  }
}

TEST(ProfileFile, DamagedProfilesNameTheirLine) {
  struct Case {
    // A std::string, because one case holds a zero byte: its length of 6 is given by hand, and a
    // plain C string would end after "k=a" and lose the byte under test.
    std::string text;
    const char* problem;
  };
  const Case cases[] = {
      {"[Settings]\n=novalue\n", "line 2: a key is empty"},
      {"[Settings\nX=1\n", "line 1: a group line does not end with ']'"},
      {"[]\n", "line 1: a group name is not valid"},
      {"[a//b]\n", "line 1: a group name is not valid"},
      {"[a]\njust words\n", "line 2: a line is neither a group nor key=value"},
      {"key with space=1\n", "line 1: a key is not valid"},
      {"!immutable=1\n", "line 1: a key is not valid"},
      {"k=bad \\q escape\n", "line 1: a value is not valid"},
      {"k=trailing \\\n", "line 1: a value is not valid"},
      {"k=a\"b\n", "line 1: a value is not valid"},
      {"k=\"unclosed\n", "line 1: a value is not valid"},
      {"a=1\nk=\xFF\xFE\n", "line 2: a line holds control characters or bytes that are no UTF-8"},
      {std::string("k=a\0b\n", 6), "line 1: a line holds control characters"},
      {"[a]\rX=1\r", "line 1: a line holds control characters"},
      {"; \xC3 cut\n", "line 1: a line holds control characters or bytes that are no UTF-8"},
  };
  for (const Case& c : cases) {
    const auto problem = ProfileProblem(c.text);
    ASSERT_TRUE(problem.has_value()) << c.text;
    // Only a part is compared, so some expected texts stop before the message does.
    EXPECT_NE(problem->find(c.problem), std::string::npos) << c.text << " -> " << *problem;
  }
}

TEST(ProfileFile, ReadingGivesTheCheckedTextOrSaysItIsDamagedAndLeavesIt) {
  testing::TempFolder folder;
  const std::string path = folder.File(kProfileFile);
  // Nothing is written yet: a missing file counts as an empty profile, not as a damaged one.
  ProfileRead read = ReadProfileFile(path);
  EXPECT_FALSE(read.damaged);
  EXPECT_TRUE(read.text.empty());

  testing::WriteFileBytes(path, "[Settings]\nX=1\n");
  read = ReadProfileFile(path);
  EXPECT_FALSE(read.damaged);
  EXPECT_EQ(read.text, "[Settings]\nX=1\n");

  const std::string damaged = "[Settings]\n=novalue\n\x01\x02";
  testing::WriteFileBytes(path, damaged);
  read = ReadProfileFile(path);
  EXPECT_TRUE(read.damaged);
  EXPECT_TRUE(read.text.empty());
  EXPECT_EQ(testing::ReadFileBytes(path), damaged);
}

// A million keys: no reading that grows faster than the file; a profile that large is none
// this program wrote, so it is taken as damaged without being parsed whole.
TEST(ProfileFile, AHugeProfileIsDamagedAtOnce) {
  testing::TempFolder folder;
  const std::string path = folder.File(kProfileFile);
  std::string huge = "[Settings]\n";
  huge.reserve(20 * 1000000);
  // A line takes at most 12 bytes ("key999999=1" and its line end), so the 20 reserved per key
  // spare the string from growing again.
  for (int i = 0; i < 1000000; ++i) huge.append("key").append(std::to_string(i)).append("=1\n");
  testing::WriteFileBytes(path, huge);
  const ProfileRead read = ReadProfileFile(path);
  EXPECT_TRUE(read.damaged);
  EXPECT_NE(read.reason.find("larger than"), std::string::npos) << read.reason;
  // Within the size the check is linear too: a profile of the largest size is read quickly.
  std::string large = "[Settings]\n";
  while (large.size() + 20 < kMaxProfileBytes) large += 'k' + std::to_string(large.size()) + "=1\n";
  // Each key carries the length of the text before it, so no two are alike.
  EXPECT_EQ(ProfileProblem(large), std::nullopt);
}

TEST(ProfileFile, SomethingOtherThanAFileIsDamagedAndLeftAsItIs) {
  for (const testing::OddFile kind : testing::OddFiles()) {
    testing::TempFolder folder;
    const std::string path = folder.File(kProfileFile);
    testing::MakeOddFile(path, kind);
    EXPECT_TRUE(ReadProfileFile(path).damaged) << testing::OddFileName(kind);
    EXPECT_TRUE(testing::IsOddFile(path, kind));
  }
}

}  // namespace
}  // namespace veltrane
