#pragma once
// The files installed beside the programs by "cmake --install": <prefix>/bin holds the
// programs, <prefix>/share/veltrane their data (the demo server's definitions). The programs
// find them from where they themselves lie, so an installed copy works from any folder and any
// prefix.

#include <filesystem>
#include <optional>

namespace arserver {

/// The installed data folder of the running program; no value when the program does not run
/// from an installation (a build folder) or the folder is not there.
std::optional<std::filesystem::path> InstalledDataFolder();

/// The installed demo definitions (the data folder's "demo"); no value when there are none.
std::optional<std::filesystem::path> InstalledDemoFolder();

}  // namespace arserver
