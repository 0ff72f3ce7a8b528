#pragma once
// The folders every part of the program uses: the start folder (the current directory at
// start-up), the program folder (where the program's executable lies, from which its installed
// files are found) and the per-user data folder (home of the settings files). All end in "/".
// They are set once at start-up.

#include <string>

namespace veltrane {

/// The vendor level between the local application-data folder and "Veltrane8".
inline constexpr const char* kVendorFolder = "Veltrane";
/// The program's own level inside the vendor folder.
inline constexpr const char* kProgramFolder = "Veltrane8";

/// The current directory at start-up, ending in "/".
const std::string& StartFolder();
/// The per-user data folder, ending in "/".
const std::string& UserDataFolder();
/// The folder of the program's executable, ending in "/"; empty before InitProgramFolder.
const std::string& ProgramFolder();

/// Records the current directory as the start folder.
void InitStartFolder();

/// Records the folder of the executable at executablePath as the program folder.
void InitProgramFolder(const std::string& executablePath);

/// Builds the data folder: the local application-data folder ($XDG_DATA_HOME, by default
/// ~/.local/share), then the vendor folder, then "Veltrane8". Each level is made the current
/// directory when it exists and created when it cannot be entered, so on a later run the current
/// directory ends up in the data folder. Failures are not reported: the settings readers then
/// find nothing and use their defaults.
void InitUserDataFolder();

/// The local application-data folder as the environment gives it, without a trailing "/".
std::string LocalAppDataFolder();

}  // namespace veltrane
