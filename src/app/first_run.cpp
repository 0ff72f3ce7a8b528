#include "app/first_run.h"

#include <system_error>

#include "app/servers_file.h"
#include "arapi/server_directory.h"
#include "arserver/demo_passwords.h"
#include "arserver/demo_server.h"

namespace veltrane {
namespace {

std::string Reasons(const arapi::ARStatusList& status) {
  std::string text;
  for (const auto& entry : status.statusList) {
    if (!text.empty()) text += "\n";
    text += entry.messageText.value_or("");
    if (entry.appendedText) text += " (" + *entry.appendedText + ")";
  }
  return text;
}

}  // namespace

FirstRunSetup PrepareFirstRun(const std::string& accountsPath,
                              const std::optional<std::filesystem::path>& demoFolder,
                              const std::string& passwordFile) {
  FirstRunSetup setup;
  std::error_code error;
  if (!demoFolder || std::filesystem::exists(accountsPath, error)) return setup;
  const auto serverFile = arapi::ServerFilePath(kDemoServerName);
  if (!serverFile) return setup;
  if (!std::filesystem::exists(*serverFile, error)) {
    std::filesystem::create_directories(serverFile->parent_path(), error);
    const arserver::DemoPasswords passwords =
        arserver::DemoPasswordsFromEnvironment(&setup.madeUpPasswords);
    arapi::ARStatusList status;
    if (!arserver::BuildDemoServer(*serverFile, *demoFolder, passwords, &status)) {
      setup.failure = Reasons(status);
      setup.madeUpPasswords.clear();
      return setup;
    }
    setup.serverBuilt = true;
    if (!setup.madeUpPasswords.empty()) {
      std::filesystem::create_directories(std::filesystem::path(passwordFile).parent_path(), error);
      setup.passwordFile = passwordFile;
      if (!arserver::WritePrivateFile(passwordFile, setup.madeUpPasswords)) {
        setup.passwordFile.clear();
      }
    }
  }
  setup.accountWritten = SaveServers(
      accountsPath, {{kDemoServerName, "", arserver::kDemoAdministrator, "The demo server", true}});
  return setup;
}

std::string FirstRunText(const FirstRunSetup& setup) {
  if (!setup.failure.empty()) {
    return "The demo server could not be built:\n" + setup.failure;
  }
  if (!setup.accountWritten) return {};
  std::string text = "The demo server \"demo\" is your default account. Log in as Demo ";
  if (!setup.serverBuilt) return text + "with the password it was built with.";
  if (setup.madeUpPasswords.empty()) {
    return text + "with the password set in VELTRANE_DEMO_PASSWORD.";
  }
  if (setup.passwordFile.empty()) return text + "with the password printed on standard output.";
  return text + "with the password kept in " + setup.passwordFile + " (only you can read it).";
}

}  // namespace veltrane
