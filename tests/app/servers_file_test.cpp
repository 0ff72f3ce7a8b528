/*
 * Tests the server list file, a text of tagged lines with one block of server, port, user and
 * notes per account, where tags starting with D mark the default account. FormatServers and
 * ParseServers work on text alone. SaveServers and LoadServers add the file, and ReadDefaultServer
 * picks only the default account and fills gaps from the values it is given. The last test follows
 * the dialog's path: ReadServersFile on opening, then SaveServersOnOk with that result, which
 * decides from it whether writing is allowed and whether the dialog may close.
 */
#include "app/servers_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/settings/settings_file.h"
#include "support/full_disk.h"
#include "support/odd_files.h"
#include "support/temp_folder.h"

namespace veltrane {
namespace {

using Accounts = std::vector<ServerAccount>;

TEST(ServersFile, WritesFourCrLfLinesPerAccountWithTheDefaultTags) {
  const Accounts accounts = {{"srv1", "", "demo", "", false},
                             {"prod", "2020", "admin", "main box", true}};
  EXPECT_EQ(FormatServers(accounts),
            "[SERVER]srv1\r\n[PORT]\r\n[USER]demo\r\n[NOTES]\r\n"
            "[DSERVER]prod\r\n[DPORT]2020\r\n[DUSER]admin\r\n[DNOTES]main box\r\n");
  EXPECT_EQ(FormatServers({}), "");
  // A line break in a value would start a line of its own (even a default block).
  EXPECT_EQ(FormatServers({{"a", "", "", "x\r\n[DSERVER]evil", false}}),
            "[SERVER]a\r\n[PORT]\r\n[USER]\r\n[NOTES]x  [DSERVER]evil\r\n");
}

TEST(ServersFile, ReadsWhatItWritesWithEitherLineEnd) {
  const Accounts accounts = {{"Serveur é/%'\"", "0", "Ünïcode user", "50% of 'x'", false},
                             {std::string(254, 's'), "2020", "", "", true}};
  std::string bytes = FormatServers(accounts);
  EXPECT_EQ(ParseServers(bytes), accounts);
  // Without its CRs the same text has bare LF ends and must give the same accounts.
  std::erase(bytes, '\r');
  EXPECT_EQ(ParseServers(bytes), accounts);
}

TEST(ServersFile, ReadingFollowsTheTagsInTheirOrder) {
  // After a server line the port, user and notes are expected in that order, and a missing one
  // stays empty. In the third case "[SERVER]b" stands where the port of "a" belongs: it is passed
  // over, the "[PORT]9" after it reaches no account, and "[SERVER]c" opens the next block.
  const struct {
    const char* name;
    const char* text;
    Accounts expected;
  } cases[] = {
      {"two default blocks: only the later one is the default",
       "[DSERVER]a\n[DPORT]1\n[DUSER]u\n[DNOTES]n\n[DSERVER]b\n[DPORT]2\n[DUSER]v\n[DNOTES]m\n",
       {{"a", "1", "u", "n", false}, {"b", "2", "v", "m", true}}},
      {"a default block without its port line",
       "[DSERVER]a\r\n[DUSER]u\r\n[DNOTES]n\r\n",
       {{"a", "", "u", "n", true}}},
      {"a tag-less line after a server line is passed over, even a server line",
       "[SERVER]a\n[SERVER]b\n[PORT]9\n[SERVER]c\n",
       {{"a", "", "", "", false}, {"c", "", "", "", false}}},
      {"other lines are skipped; a block may end with the file",
       "junk\n\n[SERVER]a\n[PORT]5",
       {{"a", "5", "", "", false}}},
      {"a default tag in an ordinary block is not its port",
       "[SERVER]a\n[DPORT]7\n[SERVER]b\n[USER]u\n",
       {{"a", "", "", "", false}, {"b", "", "u", "", false}}},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseServers(c.text), c.expected) << c.name;
}

TEST(ServersFile, DefaultServerTakesTheLastBlockAndKeepsWhatIsNotSupplied) {
  // Each field differs from those in the texts, so a result shows where it came from. The block
  // without a port line gives "a" and "u" but keeps the port "1" from here, whereas an empty value
  // in the file does replace the old one.
  const DefaultServer before{"old", "1", "oldUser"};
  const struct {
    const char* name;
    const char* text;
    DefaultServer expected;
  } cases[] = {
      {"last block wins",
       "[DSERVER]a\n[DPORT]1\n[DUSER]u\n[DSERVER]b\n[DPORT]2\n[DUSER]v\n",
       {"b", "2", "v"}},
      {"no port line: the user line is read",
       "[DSERVER]a\r\n[DUSER]u\r\n[DNOTES]n\r\n",
       {"a", "1", "u"}},
      {"no default block: nothing changes",
       "[SERVER]x\n[PORT]3\n[USER]y\n[NOTES]\n",
       {"old", "1", "oldUser"}},
      {"empty values are values", "[DSERVER]\n[DPORT]\n[DUSER]\n", {"", "", ""}},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadDefaultServer(c.text, before), c.expected) << c.name;
}

TEST(ServersFile, MissingFileGivesNothingAndAnUnwritableOneKeepsItsBytes) {
  testing::TempFolder folder;
  const std::string path = folder.File("VLTServers.ini");
  EXPECT_TRUE(LoadServers(path).empty());
  // With no file, the values passed in come back unchanged.
  EXPECT_EQ(ReadDefaultServerFile(path, {"kept", "", ""}).server, "kept");

  const Accounts accounts = {{"prod", "2020", "admin", "", true}};
  ASSERT_TRUE(SaveServers(path, accounts));
  EXPECT_EQ(LoadServers(path), accounts);
  EXPECT_EQ(ReadDefaultServerFile(path), (DefaultServer{"prod", "2020", "admin"}));

  // Takes away the right to create entries in the folder. The existing file could still be opened
  // for writing under these rights, so the refusal expected below relies on the save needing to
  // create something beside it.
  std::filesystem::permissions(
      folder.Path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  // A trial save tells whether the rights have any effect for this user; the refusal is checked
  // only where they do.
  const bool canStillWrite = SaveServers(folder.File("probe"), {});  // root ignores the bits
  if (!canStillWrite) {
    EXPECT_FALSE(SaveServers(path, {{"other", "", "", "", false}}));
    EXPECT_EQ(LoadServers(path), accounts);
  }
  std::filesystem::permissions(folder.Path(), std::filesystem::perms::owner_all);
  // With full access restored, this failure comes from the missing parent folders alone, which a
  // save does not create.
  EXPECT_FALSE(SaveServers(folder.File("no/such/folder/VLTServers.ini"), accounts));
}

// A folder, a pipe or a device in the file's place reads as no file, at once, and stays.
TEST(ServersFile, SomethingOtherThanAFileHoldsNoAccounts) {
  for (const testing::OddFile kind : testing::OddFiles()) {
    testing::TempFolder folder;
    const std::string path = folder.File("VLTServers.ini");
    testing::MakeOddFile(path, kind);
    EXPECT_TRUE(LoadServers(path).empty()) << testing::OddFileName(kind);
    // The defaults must come back whole, as they do for a missing file.
    EXPECT_EQ(ReadDefaultServerFile(path, {"kept", "1", "me"}), (DefaultServer{"kept", "1", "me"}));
    EXPECT_TRUE(testing::IsOddFile(path, kind)) << testing::OddFileName(kind);
  }
}

// A file that could not be read (too large, a folder, a pipe, a device) is said to be so, and
// OK never writes over it: with the list unchanged the dialog may close, with a changed list it
// stays open with the reason. A save that fails keeps the dialog open too.
TEST(ServersFile, OkNeverWritesOverAFileThatCouldNotBeRead) {
  testing::TempFolder folder;
  const std::string large = folder.File("large.ini");
  testing::WriteFileBytes(large, "[DSERVER]kept\r\n");
  // Grows the file to one byte above the limit and keeps its first bytes, so the end of the test
  // can tell whether it was written over.
  std::filesystem::resize_file(large, kMaxSettingsFileBytes + 1);
  std::vector<std::string> paths = {large};
  for (const testing::OddFile kind : testing::OddFiles()) {
    paths.push_back(folder.File(testing::OddFileName(kind)));
    testing::MakeOddFile(paths.back(), kind);
  }
  // Differs from the empty list that an unreadable file gives, so passing it to SaveServersOnOk
  // counts as a change.
  const Accounts changed = {{"new", "", "", "", true}};
  for (const std::string& path : paths) {
    const ServersFileRead opened = ReadServersFile(path);
    EXPECT_FALSE(opened.readable) << path;
    EXPECT_TRUE(opened.accounts.empty()) << path;
    EXPECT_NE(ServersFileUnreadableText(path, opened.reason).find(path + "\" " + opened.reason),
              std::string::npos);
    // The empty list equals what opening gave, so there is nothing to save and no error to show.
    const ServersSave unchanged = SaveServersOnOk(path, opened, {});
    EXPECT_TRUE(unchanged.close) << path;
    EXPECT_EQ(unchanged.error, "") << path;
    const ServersSave refused = SaveServersOnOk(path, opened, changed);
    EXPECT_FALSE(refused.close) << path;
    EXPECT_NE(refused.error.find(opened.reason), std::string::npos) << refused.error;
  }
  EXPECT_EQ(std::filesystem::file_size(large), kMaxSettingsFileBytes + 1);
  // The first 15 bytes are the tag (9), "kept" (4) and the line end (2).
  EXPECT_EQ(testing::ReadFileBytes(large).substr(0, 15), "[DSERVER]kept\r\n");
  for (const testing::OddFile kind : testing::OddFiles()) {
    EXPECT_TRUE(testing::IsOddFile(folder.File(testing::OddFileName(kind)), kind));
  }

  const std::string path = folder.File("VLTServers.ini");
  ASSERT_TRUE(SaveServers(path, {{"old", "", "", "", true}}));
  const ServersFileRead opened = ReadServersFile(path);
  ASSERT_TRUE(opened.readable);
  // Declared outside the block so that the result outlives the full disk, which lasts only until
  // the closing brace.
  ServersSave failed;
  {
    testing::FullDisk full;
    failed = SaveServersOnOk(path, opened, changed);
  }
  EXPECT_FALSE(failed.close);
  EXPECT_NE(failed.error.find("could not be saved in \"" + path + "\""), std::string::npos)
      << failed.error;
  // A save that fails must leave the old accounts complete, not an empty or half-written file.
  EXPECT_EQ(LoadServers(path), opened.accounts);
  // The same call with the same opened result succeeds once there is room, so a person can press
  // OK again.
  const ServersSave saved = SaveServersOnOk(path, opened, changed);
  EXPECT_TRUE(saved.close);
  EXPECT_EQ(LoadServers(path), changed);
}

}  // namespace
}  // namespace veltrane
