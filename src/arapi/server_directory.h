#pragma once
// Where the stand-in's servers live: one SQLite file <name>.db per server in one folder, the
// folder named by the environment variable VELTRANE_SERVER_DIR, or by default
// $XDG_DATA_HOME/Veltrane/servers (~/.local/share/Veltrane/servers; %LOCALAPPDATA% on Windows).

#include <filesystem>
#include <optional>
#include <string>

namespace arapi {

inline constexpr const char* kServerDirectoryVariable = "VELTRANE_SERVER_DIR";

/// The user's data folder: $XDG_DATA_HOME when it is an absolute path (the XDG rules ignore a
/// relative one), else ~/.local/share; on Windows %LOCALAPPDATA%. Without a trailing "/".
std::filesystem::path UserDataHome();

/// The folder of server files (it need not exist).
std::filesystem::path ServerDirectory();

/// The file of a server; none when the text cannot name a server: empty, longer than 64
/// characters, holding a path separator or a control character, or starting with a dot.
std::optional<std::filesystem::path> ServerFilePath(const std::string& server);

}  // namespace arapi
