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
  EXPECT_EQ(FirstRunText(setup),
            "The demo server \"demo\" is your default account. Log in as Demo with the password "
            "kept in " +
                passwords + " (only you can read it).");

  // A later run finds the accounts file and does nothing.
  const FirstRunSetup again = PrepareFirstRun(accounts, demo, passwords);
  EXPECT_FALSE(again.serverBuilt);
  EXPECT_FALSE(again.accountWritten);
  EXPECT_EQ(FirstRunText(again), "");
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
