/*
 * Runs the command line tool inside the test process, through the same entry function with string
 * streams for its two outputs, and checks exit code, output and stored result. Each test gets a
 * new server directory and a password in the environment, so no command waits at a prompt.
 * Commands of one test share the server files, and most tests create a server first and then look
 * at it with "sql" or "export". Exit code 1 stands for a command that failed, 2 for a command line
 * that was not understood.
 */
#include "arserverctl/arserverctl_commands.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "support/test_server.h"

namespace {

using namespace veltrane::testing;

struct Outcome {
  int code;
  std::string out;
  std::string err;
};

// The arguments start with the command name, without the program name that a shell would put
// before it.
Outcome Ctl(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int code = arserverctl::Run(args, out, err);
  return {code, out.str(), err.str()};
}

class ArserverctlTest : public ::testing::Test {
 protected:
  // The password is set before the test body, so "create", "user" and "sql" find it there. A
  // server made by a test has s3cret as its administrator's password unless the test changes the
  // variable first.
  void SetUp() override { setenv("VELTRANE_PASSWORD", "s3cret", 1); }
  // The environment outlives the test, so the two demo variables are removed as well; a value left
  // behind would keep a later demo build from making up its passwords.
  void TearDown() override {
    unsetenv("VELTRANE_PASSWORD");
    unsetenv("VELTRANE_DEMO_PASSWORD");
    unsetenv("VELTRANE_DEMO_USER_PASSWORD");
  }
  // The directory is made anew for each test, which lets nearly all of them use the name "hd"
  // without meeting an older server.
  TestServerDirectory m_servers;
};

// Follows one form through the tool: it is read from a text file, written out again as text and
// then found as a row in the table of forms.
TEST_F(ArserverctlTest, CreateImportExportAndSql) {
  ASSERT_EQ(Ctl({"create", "hd", "--admin", "Boss", "--port", "2020"}).code, 0);
  const std::string def = m_servers.Path() / "in.def";
  WriteFileBytes(def,
                 "begin form\n  name : Ticket\n  begin field\n    id : 1\n    name : Request ID\n  "
                 "end\nend\n");
  ASSERT_EQ(Ctl({"import", "hd", def}).code, 0);
  const auto exported = Ctl({"export", "hd"});
  EXPECT_EQ(exported.code, 0);
  EXPECT_NE(exported.out.find("name : Ticket"), std::string::npos);
  const auto sql = Ctl({"sql", "hd", "--user", "Boss", "SELECT name, numFields FROM arschema"});
  EXPECT_EQ(sql.code, 0) << sql.err;
  // Cells are parted by a tab and the row ends with a line break. The 1 is the single field of the
  // imported form. The row count goes to the error stream, so it does not show up here.
  EXPECT_EQ(sql.out, "Ticket\t1\n");
}

TEST_F(ArserverctlTest, UsersAndPasswordsComeFromTheEnvironment) {
  ASSERT_EQ(Ctl({"create", "hd", "--admin", "Boss"}).code, 0);
  // From here on the variable holds "other". Clerk is stored with it and later logs in with it,
  // while Boss was stored with s3cret, so the same variable is right for one user and wrong for
  // the other.
  setenv("VELTRANE_PASSWORD", "other", 1);
  ASSERT_EQ(Ctl({"user", "hd", "Clerk", "--group", "Submitter"}).code, 0);
  const auto refused = Ctl({"sql", "hd", "--user", "Clerk", "SELECT 1"});
  EXPECT_EQ(refused.code, 1);
  // Clerk gives the right password and is still refused, which must carry another number than the
  // wrong password of Boss further down.
  EXPECT_NE(refused.err.find("9111"), std::string::npos);
  EXPECT_EQ(Ctl({"user", "hd", "Clerk", "--group", "No Such Group"}).code, 1);
  const auto wrong = Ctl({"sql", "hd", "--user", "Boss", "SELECT 1"});
  EXPECT_NE(wrong.err.find("9110"), std::string::npos);
}

TEST_F(ArserverctlTest, AMalformedImportIsReportedWithItsLine) {
  ASSERT_EQ(Ctl({"create", "hd", "--admin", "Boss"}).code, 0);
  const std::string def = m_servers.Path() / "bad.def";
  WriteFileBytes(def, "begin form\n  name : T\n  colour : red\nend\n");
  const auto result = Ctl({"import", "hd", def});
  EXPECT_EQ(result.code, 1);
  EXPECT_NE(result.err.find("line 3"), std::string::npos) << result.err;
  EXPECT_EQ(Ctl({"import", "hd", (m_servers.Path() / "missing.def").string()}).code, 1);
}

// A folder once read as an empty text and printed "Imported"; a device that never ends filled
// memory. Each is refused with its reason, and the server is left as it was.
TEST_F(ArserverctlTest, AFolderOrADeviceIsRefusedNotImported) {
  ASSERT_EQ(Ctl({"create", "hd", "--admin", "Boss"}).code, 0);
  const struct {
    std::string path;
    const char* reason;
  } cases[] = {
      {m_servers.Path().string(), "is a folder, not a definition file"},
      {"/dev/zero", "is a device, not a definition file"},
  };
  for (const auto& c : cases) {
    const auto result = Ctl({"import", "hd", c.path});
    EXPECT_EQ(result.code, 1) << c.path;
    EXPECT_EQ(result.out, "") << c.path;
    // The whole message is compared, so the path, the reason and the promise that nothing was
    // imported must all be there, and nothing else.
    EXPECT_EQ(result.err,
              "arserverctl: " + c.path + " " + c.reason + "; nothing of it was imported\n");
  }
  // The server was created without forms, so a count of 0 shows that neither refused path left one
  // behind.
  const auto sql = Ctl({"sql", "hd", "--user", "Boss", "SELECT count(*) FROM arschema"});
  EXPECT_EQ(sql.out, "0\n") << sql.err;
}

// Builds two servers from the same options and compares what they hold, first by queries and then
// by their full export. The counts asked for differ from each other for most kinds, so a mixed-up
// option shows as a wrong number.
TEST_F(ArserverctlTest, GenerateIsTheSameForTheSameSeed) {
  const std::vector<std::string> options = {"--admin",
                                            "Boss",
                                            "--seed",
                                            "7",
                                            "--forms",
                                            "3",
                                            "--fields",
                                            "20",
                                            "--active-links",
                                            "30",
                                            "--action-weights",
                                            "2:3,4:1,18:1",
                                            "--images",
                                            "8",
                                            "--entries",
                                            "3",
                                            "--big-form-entries",
                                            "25",
                                            "--menus",
                                            "12",
                                            "--containers",
                                            "10",
                                            "--filters",
                                            "25",
                                            "--escalations",
                                            "5"};
  auto first = options;
  // The command and the server name go in front of the shared options, so the two runs differ in
  // the server name alone.
  first.insert(first.begin(), {"generate", "one"});
  auto second = options;
  second.insert(second.begin(), {"generate", "two"});
  ASSERT_EQ(Ctl(first).code, 0);
  ASSERT_EQ(Ctl(second).code, 0);
  // Row 0 of the mapping is picked for each active link, so a link used by several forms is still
  // counted once. The order by name makes the two outputs comparable as text.
  const std::string sql =
      "SELECT a.name, a.executeMask, a.enable, b.schemaId FROM actlink a, actlink_mapping b "
      "WHERE a.actlinkId = b.actlinkId AND b.objIndex = 0 ORDER BY a.name";
  const auto one = Ctl({"sql", "one", "--user", "Boss", sql});
  const auto two = Ctl({"sql", "two", "--user", "Boss", sql});
  EXPECT_EQ(one.out, two.out);
  // One line per active link: 30 were asked for with --active-links.
  EXPECT_EQ(std::count(one.out.begin(), one.out.end(), '\n'), 30);
  const std::string workflow =
      "SELECT name, opSet, enable FROM filter UNION ALL SELECT name, weekday, hourmask FROM "
      "escalation ORDER BY name";
  const auto filters = Ctl({"sql", "one", "--user", "Boss", workflow});
  EXPECT_EQ(filters.out, Ctl({"sql", "two", "--user", "Boss", workflow}).out);
  // The 25 filters and the 5 escalations come out of one query, so 30 lines are expected.
  EXPECT_EQ(std::count(filters.out.begin(), filters.out.end(), '\n'), 30);
  // Everything else the same too: forms, menus, containers, images and entries.
  const auto everything = Ctl({"export", "one"});
  ASSERT_EQ(everything.code, 0) << everything.err;
  EXPECT_EQ(everything.out, Ctl({"export", "two"}).out);
  const auto counts =
      Ctl({"sql", "one", "--user", "Boss",
           "SELECT (SELECT COUNT(*) FROM image), (SELECT COUNT(*) FROM T1), (SELECT COUNT(*) FROM "
           "char_menu), (SELECT COUNT(*) FROM arcontainer)"});
  // These are 8 images, 25 entries in the first form, 12 menus and 10 containers. The 25 comes
  // from --big-form-entries; a form filled by --entries would hold 3.
  EXPECT_EQ(counts.out, "8\t25\t12\t10\n");
  // Types run from 1 to 18, so 19 is a usage error, found before a server is created.
  EXPECT_EQ(Ctl({"generate", "bad", "--admin", "Boss", "--action-weights", "19:1"}).code, 2);
}

TEST_F(ArserverctlTest, CreateSetsTheLimitOfEntriesASearchReturns) {
  ASSERT_EQ(Ctl({"create", "hd", "--admin", "Boss", "--max-entries", "2000"}).code, 0);
  EXPECT_EQ(
      Ctl({"sql", "hd", "--user", "Boss", "SELECT value FROM sv_server WHERE key = 'max entries'"})
          .out,
      "2000\n");
  // The limit is read while the server is being created, and a failure there ends "create" with 1,
  // although "generate" answers 2 for its own bad numbers.
  EXPECT_EQ(Ctl({"create", "other", "--admin", "Boss", "--max-entries", "many"}).code, 1);
}

// Naming an image and a form's entries limits the export to those, so the two blocks are looked
// for without the other definitions of the demo. The line breaks in the searched text pin the
// order of the properties too.
TEST_F(ArserverctlTest, ExportWritesImagesAndEntriesAsAsked) {
  ASSERT_EQ(Ctl({"demo", "demo", "--demo-dir", (SourceDir() / "demo").string()}).code, 0);
  const auto result = Ctl({"export", "demo", "--image", "HD Priority Bar", "--entries", "HD Task"});
  ASSERT_EQ(result.code, 0) << result.err;
  EXPECT_NE(result.out.find("begin image\n  name : HD Priority Bar\n  type : bmp\n"),
            std::string::npos);
  EXPECT_NE(result.out.find("begin entry\n  form : HD Task\n  value : 1 : 000000000000002\n"),
            std::string::npos);
  EXPECT_EQ(Ctl({"export", "demo", "--entries", "HD Console"}).code, 1);
}

TEST_F(ArserverctlTest, DemoMakesUpPasswordsAndKeepsThemPrivate) {
  const std::string file = m_servers.Path() / "demo-passwords";
  const auto result =
      Ctl({"demo", "demo", "--demo-dir", (SourceDir() / "demo").string(), "--password-file", file});
  ASSERT_EQ(result.code, 0) << result.err;
  EXPECT_NE(result.out.find("Demo: "), std::string::npos);
  struct stat info {};
  ASSERT_EQ(stat(file.c_str(), &info), 0);
  // The mask drops the file type bits and keeps the permissions: reading and writing for the
  // owner, nothing for group and others.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  const std::string saved = ReadFileBytes(file);
  // "Demo: " is six characters long, so the password starts at index 6 and runs to the first line
  // break. For "Demo: abc" the break is at index 9, and 9 - 6 gives the three characters.
  const std::string password = saved.substr(6, saved.find('\n') - 6);
  setenv("VELTRANE_PASSWORD", password.c_str(), 1);
  // Logging in with the password taken from the file shows that it is the one the server was built
  // with.
  EXPECT_EQ(Ctl({"sql", "demo", "--user", "Demo", "SELECT schemaId FROM arschema"}).code, 0);
  // The raw bytes of the server file are searched, so the password must not appear in them as
  // plain text.
  const std::string stored = ReadFileBytes(m_servers.ServerFile("demo"));
  EXPECT_EQ(stored.find(password), std::string::npos);
}

// A demo server that is there already is left alone, and the message says what to do.
TEST_F(ArserverctlTest, DemoOverAnExistingServerSaysHowToBuildItAnew) {
  const std::string demo = (SourceDir() / "demo").string();
  ASSERT_EQ(Ctl({"demo", "demo", "--demo-dir", demo}).code, 0);
  // The bytes are kept before the second run and compared at the end, so even a small write to the
  // existing server would be noticed.
  const std::string before = ReadFileBytes(m_servers.ServerFile("demo"));
  const auto again = Ctl({"demo", "demo", "--demo-dir", demo});
  EXPECT_EQ(again.code, 1);
  EXPECT_EQ(again.out, "");
  EXPECT_NE(again.err.find("exists already"), std::string::npos) << again.err;
  // The command to remove the file is expected with its full path in quotes, ready to be copied to
  // a shell.
  EXPECT_NE(again.err.find("rm \"" + m_servers.ServerFile("demo") + "\""), std::string::npos)
      << again.err;
  EXPECT_NE(again.err.find("arserverctl demo demo2"), std::string::npos) << again.err;
  EXPECT_EQ(ReadFileBytes(m_servers.ServerFile("demo")), before);
}

TEST_F(ArserverctlTest, HelpAndVersionPrintOnStandardOutputAndSucceed) {
  const auto help = Ctl({"--help"});
  EXPECT_EQ(help.code, 0);
  // rfind with start 0 can match at the very beginning alone, so the usage must be the first thing
  // printed.
  EXPECT_EQ(help.out.rfind("usage: arserverctl", 0), 0u);
  EXPECT_EQ(help.err, "");
  // A request for help wins over the command before it: nothing is created and the missing --admin
  // is not reported.
  EXPECT_EQ(Ctl({"create", "hd", "-h"}).out, help.out);
  const auto version = Ctl({"--version"});
  EXPECT_EQ(version.code, 0);
  EXPECT_NE(version.out.find("Veltrane 8.0"), std::string::npos);
  EXPECT_EQ(Ctl({"-V"}).out, version.out);
}

// Checks both ways of writing an option and then four command lines that must be turned down
// before their command runs.
TEST_F(ArserverctlTest, OptionsTakeAnEqualsSignAndUnknownOnesOrExtraWordsAreRefused) {
  ASSERT_EQ(Ctl({"create", "hd", "--admin=Boss", "--port=2020"}).code, 0);
  const auto sql = Ctl({"sql", "hd", "--user=Boss", "SELECT 1"});
  EXPECT_EQ(sql.code, 0) << sql.err;
  struct Case {
    std::vector<std::string> args;
    const char* message;
  };
  const Case cases[] = {
      {{"create", "other", "--admin", "Boss", "--colour", "red"}, "unknown option --colour"},
      {{"create", "other", "extra", "--admin", "Boss"}, "too many words (\"extra\")"},
      {{"sql", "hd", "--user", "Boss", "SELECT 1", "SELECT 2"}, "too many words"},
      {{"export", "hd", "--forms", "x"}, "unknown option --forms of \"export\""},
  };
  for (const Case& c : cases) {
    const auto refused = Ctl(c.args);
    EXPECT_EQ(refused.code, 2);
    EXPECT_NE(refused.err.find(c.message), std::string::npos) << refused.err;
    EXPECT_NE(refused.err.find("arserverctl --help"), std::string::npos);
    EXPECT_EQ(refused.out, "");
  }
  // Two of the refused lines would have created "other", so its missing file shows that they were
  // stopped before any work was done.
  EXPECT_FALSE(std::filesystem::exists(m_servers.ServerFile("other")));
}

TEST_F(ArserverctlTest, AnEmptyPasswordIsRefused) {
  // A variable that is set but empty counts as the answer; the tool reports it and does not fall
  // back to a prompt.
  setenv("VELTRANE_PASSWORD", "", 1);
  const auto refused = Ctl({"create", "hd", "--admin", "Boss"});
  EXPECT_EQ(refused.code, 1);
  EXPECT_NE(refused.err.find("the password of Boss must not be empty"), std::string::npos);
  // The password is checked before the store is created, so no file may be left.
  EXPECT_FALSE(std::filesystem::exists(m_servers.ServerFile("hd")));
}

TEST_F(ArserverctlTest, GenerateShowsItsProgress) {
  const auto result =
      Ctl({"generate",  "big", "--admin",       "Boss", "--forms",  "20", "--active-links", "10",
           "--menus",   "3",   "--containers",  "2",    "--images", "2",  "--entries",      "1",
           "--filters", "4",   "--escalations", "2"});
  ASSERT_EQ(result.code, 0) << result.err;
  // A line is due when another tenth is reached. With 20 forms the second is the first full tenth,
  // 2 * 10 / 20 = 1, and the last gives 10. The smaller kinds are checked at their end alone.
  for (const char* line : {"arserverctl: forms 2 of 20\n", "arserverctl: forms 20 of 20\n",
                           "arserverctl: active links 10 of 10\n", "arserverctl: filters 4 of 4\n",
                           "arserverctl: escalations 2 of 2\n", "arserverctl: menus 3 of 3\n",
                           "arserverctl: containers 2 of 2\n", "arserverctl: images 2 of 2\n",
                           "arserverctl: entries 1 of 1\n"}) {
    EXPECT_NE(result.err.find(line), std::string::npos) << line << result.err;
  }
}

// The first two lines cannot be read as a command and give 2. The last two are well formed but
// name a server that cannot be named or opened, which gives 1.
TEST_F(ArserverctlTest, BadUsageIsRefused) {
  EXPECT_EQ(Ctl({}).code, 2);
  EXPECT_EQ(Ctl({"fly", "hd"}).code, 2);
  EXPECT_EQ(Ctl({"create", "../escape", "--admin", "Boss"}).code, 1);
  EXPECT_EQ(Ctl({"export", "nowhere"}).code, 1);
}

}  // namespace
