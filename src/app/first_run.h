#pragma once
// The first run of an installed Veltrane: it finds no accounts file yet, so it does what the
// README's run command does for a newcomer. The demo server is built when there is none, and
// the accounts file gets it as the default account with its administrator "Demo" as default
// user.

#include <filesystem>
#include <optional>
#include <string>

namespace veltrane {

/// What the first run prepared.
struct FirstRunSetup {
  bool accountWritten = false;
  bool serverBuilt = false;
  std::string madeUpPasswords;  ///< "user: password" lines of the passwords made up, if any
  std::string passwordFile;     ///< where the made-up passwords are kept
  std::string failure;          ///< why the demo server could not be built; empty when it was
};

/// The server name of the demo account.
inline constexpr const char* kDemoServerName = "demo";
/// The file in the vendor folder ($XDG_DATA_HOME/Veltrane) that keeps made-up demo passwords.
inline constexpr const char* kDemoPasswordFileName = "demo-passwords";

/// Prepares the first run when the accounts file at accountsPath does not exist and the demo
/// definitions are at demoFolder (no value: not an installed program, nothing is done). The demo
/// server "demo" is built in the server folder unless it is there already, with the passwords
/// of VELTRANE_DEMO_PASSWORD and VELTRANE_DEMO_USER_PASSWORD or made-up ones kept in
/// passwordFile (mode 0600); then the accounts file is written. A server that cannot be built
/// leaves no accounts file, so the next run tries again.
FirstRunSetup PrepareFirstRun(const std::string& accountsPath,
                              const std::optional<std::filesystem::path>& demoFolder,
                              const std::string& passwordFile);

/// What the program tells the person after a first run that built or found the demo server:
/// with whom to log in and, when the password was made up, that it shows below (see
/// FirstRunPassword) and where it is kept; empty when nothing was prepared.
std::string FirstRunText(const FirstRunSetup& setup);

/// The made-up password to log in with, shown below FirstRunText where it can be selected and
/// copied; empty when none was made up (or the demo server could not be built).
std::string FirstRunPassword(const FirstRunSetup& setup);

}  // namespace veltrane
