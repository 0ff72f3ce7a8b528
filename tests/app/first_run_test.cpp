#include "app/first_run.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "arapi/server_directory.h"
#include "support/temp_folder.h"
#include "support/test_server.h"

namespace veltrane {
namespace {

namespace fs = std::filesystem;

// The bytes ./scripts/run.sh writes for a newcomer.
constexpr const char* kDemoAccount =
    "[DSERVER]demo\r\n[DPORT]\r\n[DUSER]Demo\r\n[DNOTES]The demo server\r\n";

class FirstRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    unsetenv("VELTRANE_DEMO_PASSWORD");
    unsetenv("VELTRANE_DEMO_USER_PASSWORD");
  }

  testing::TestServerDirectory servers;
  testing::TempFolder data;
  std::string accounts = data.File("VLTServers.ini");
  std::string passwords = data.File("demo-passwords");
  fs::path demo = testing::SourceDir() / "demo";
};

TEST_F(FirstRunTest, AnInstalledFirstRunBuildsTheDemoAndItsAccountAsTheRunCommandDoes) {
  const FirstRunSetup setup = PrepareFirstRun(accounts, demo, passwords);
  EXPECT_TRUE(setup.serverBuilt);
  EXPECT_TRUE(setup.accountWritten);
  EXPECT_TRUE(setup.failure.empty());
  EXPECT_TRUE(fs::exists(servers.ServerFile("demo")));
  EXPECT_EQ(testing::ReadFileBytes(accounts), kDemoAccount);
  // The made-up passwords are kept where only the user can read them.
  EXPECT_EQ(testing::ReadFileBytes(passwords), setup.madeUpPasswords);
  EXPECT_EQ(setup.madeUpPasswords.rfind("Demo: ", 0), 0u);
  EXPECT_EQ(fs::status(passwords).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
  // The message gives Demo's own password, not where to dig for it, apart from the text so
  // that it can be copied.
  const std::string demoPassword =
      setup.madeUpPasswords.substr(6, setup.madeUpPasswords.find('\n') - 6);
  ASSERT_FALSE(demoPassword.empty());
  EXPECT_EQ(FirstRunPassword(setup), demoPassword);
  EXPECT_EQ(FirstRunText(setup),
            "The demo server \"demo\" is your default account. Log in as Demo with the password "
            "below.\n\nIt was made up for you; it is also kept in " +
                passwords + ", which only you can read.");

  // A later run finds the accounts file and does nothing.
  const FirstRunSetup again = PrepareFirstRun(accounts, demo, passwords);
  EXPECT_FALSE(again.serverBuilt);
  EXPECT_FALSE(again.accountWritten);
  EXPECT_EQ(FirstRunText(again), "");
  EXPECT_EQ(FirstRunPassword(again), "");
}

// Demo's password given, only Support's is made up: the message sends Demo to the setting; a
// password file that cannot be written leaves the password to note down.
TEST_F(FirstRunTest, TheMessageNamesThePasswordToLogInWith) {
  FirstRunSetup setup;
  setup.accountWritten = setup.serverBuilt = true;
  setup.madeUpPasswords = "Support: s3cret\n";
  setup.passwordFile = passwords;
  EXPECT_EQ(FirstRunText(setup),
            "The demo server \"demo\" is your default account. Log in as Demo with the password "
            "set in VELTRANE_DEMO_PASSWORD.");
  EXPECT_EQ(FirstRunPassword(setup), "");
  setup.madeUpPasswords = "Demo: a'b%c_d\nSupport: s3cret\n";
  setup.passwordFile.clear();
  EXPECT_EQ(FirstRunText(setup),
            "The demo server \"demo\" is your default account. Log in as Demo with the password "
            "below.\n\nIt was made up for you and could not be kept in a file: note it down.");
  EXPECT_EQ(FirstRunPassword(setup), "a'b%c_d");
}

// A link in the password file's place is not written through: the password is shown to be
// noted down instead.
TEST_F(FirstRunTest, APasswordFileIsNeverWrittenThroughALink) {
  const std::string elsewhere = data.File("elsewhere");
  testing::WriteFileBytes(elsewhere, "left alone");
  fs::create_symlink(elsewhere, passwords);
  const FirstRunSetup setup = PrepareFirstRun(accounts, demo, passwords);
  EXPECT_TRUE(setup.serverBuilt);
  EXPECT_TRUE(setup.passwordFile.empty());
  EXPECT_EQ(testing::ReadFileBytes(elsewhere), "left alone");
  EXPECT_NE(FirstRunText(setup).find("note it down"), std::string::npos);
}

TEST_F(FirstRunTest, AServerThereAlreadyIsKeptAndOnlyTheAccountIsWritten) {
  servers.BuildDemoServer("demo");
  setenv("VELTRANE_DEMO_PASSWORD", "given", 1);
  const FirstRunSetup setup = PrepareFirstRun(accounts, demo, passwords);
  EXPECT_FALSE(setup.serverBuilt);
  EXPECT_TRUE(setup.accountWritten);
  EXPECT_FALSE(fs::exists(passwords));
  EXPECT_EQ(testing::ReadFileBytes(accounts), kDemoAccount);
  unsetenv("VELTRANE_DEMO_PASSWORD");
}

TEST_F(FirstRunTest, NothingHappensOutsideAnInstallationOrWhenTheDemoCannotBeBuilt) {
  EXPECT_FALSE(PrepareFirstRun(accounts, std::nullopt, passwords).accountWritten);
  EXPECT_FALSE(fs::exists(accounts));
  const FirstRunSetup broken = PrepareFirstRun(accounts, data.Path() / "no-demo", passwords);
  EXPECT_FALSE(broken.accountWritten);
  EXPECT_FALSE(broken.failure.empty());
  EXPECT_FALSE(fs::exists(accounts));  // the next run tries again
  EXPECT_FALSE(fs::exists(servers.ServerFile("demo")));
  EXPECT_EQ(FirstRunText(broken).rfind("The demo server could not be built:", 0), 0u);
}

}  // namespace
}  // namespace veltrane
