/*
 * Prepares the demo server and the first accounts file, then words the outcome for the person.
 * PrepareFirstRun notes each step in a FirstRunSetup, and FirstRunText and FirstRunPassword work
 * from that record alone. The accounts file is written last because its existence makes later
 * calls return at once.
 */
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

// The password of user among "user: password" lines; empty when user has none there.
std::string PasswordOf(const std::string& lines, const std::string& user) {
  // The tag is matched only at the start of a line, and its colon keeps a longer name from
  // matching: "Demo: " does not fit "Demo User: x". With "Demo: abc" the tag is 6 long and the
  // line ends at 9, so 3 characters are returned.
  const std::string tag = user + ": ";
  for (std::size_t at = 0; at < lines.size();) {
    std::size_t end = lines.find('\n', at);
    if (end == std::string::npos) end = lines.size();
    if (lines.compare(at, tag.size(), tag) == 0)
      return lines.substr(at + tag.size(), end - at - tag.size());
    at = end + 1;
  }
  return {};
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
  // A server file already there is kept as it is: serverBuilt stays false, and FirstRunText then
  // points to the password it was built with.
  if (!std::filesystem::exists(*serverFile, error)) {
    std::filesystem::create_directories(serverFile->parent_path(), error);
    const arserver::DemoPasswords passwords =
        arserver::DemoPasswordsFromEnvironment(&setup.madeUpPasswords);
    arapi::ARStatusList status;
    if (!arserver::BuildDemoServer(*serverFile, *demoFolder, passwords, &status)) {
      setup.failure = Reasons(status);
      // These passwords were made before the build and belong to no server once it has failed.
      setup.madeUpPasswords.clear();
      return setup;
    }
    setup.serverBuilt = true;
    if (!setup.madeUpPasswords.empty()) {
      std::filesystem::create_directories(std::filesystem::path(passwordFile).parent_path(), error);
      setup.passwordFile = passwordFile;
      if (!arserver::WritePrivateFile(passwordFile, setup.madeUpPasswords)) {
        // An empty path is how FirstRunText learns that the password was not kept and must be
        // noted down.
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
  // The failure, account and build cases are settled above, so an empty password here means that
  // none was made up for the administrator.
  if (FirstRunPassword(setup).empty()) {
    return text + "with the password set in VELTRANE_DEMO_PASSWORD.";
  }
  text += "with the password below.\n\nIt was made up for you";
  if (setup.passwordFile.empty()) return text + " and could not be kept in a file: note it down.";
  return text + "; it is also kept in " + setup.passwordFile + ", which only you can read.";
}

// The password is the person's own, made up for a server on their own machine: it is shown
// once, where it can be copied, rather than left for them to find in a hidden file.
std::string FirstRunPassword(const FirstRunSetup& setup) {
  if (!setup.failure.empty() || !setup.accountWritten || !setup.serverBuilt) return {};
  return PasswordOf(setup.madeUpPasswords, arserver::kDemoAdministrator);
}

}  // namespace veltrane
