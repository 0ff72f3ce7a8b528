/*
 * Builds the path of a server's database file from its name and the environment. ServerFilePath
 * checks the name, then joins it to ServerDirectory, which falls back on UserDataHome when its own
 * variable gives no folder. Nothing here touches the disk or keeps a result.
 */
#include "arapi/server_directory.h"

#include <cstdlib>

#include "arvocab/ar_types.h"

namespace arapi {
namespace {

std::optional<std::filesystem::path> FromEnvironment(const char* variable) {
  const char* value = std::getenv(variable);
  // An empty variable counts as unset, so callers go on to their next choice.
  if (value == nullptr || *value == '\0') return std::nullopt;
  return std::filesystem::path(value);
}

}  // namespace

std::filesystem::path UserDataHome() {
  if (auto data = FromEnvironment("XDG_DATA_HOME"); data && data->is_absolute()) return *data;
  if (auto home = FromEnvironment("HOME")) return *home / ".local" / "share";
  if (auto local = FromEnvironment("LOCALAPPDATA")) return *local;
  return {};
}

std::filesystem::path ServerDirectory() {
  if (auto folder = FromEnvironment(kServerDirectoryVariable)) return *folder;
  return UserDataHome() / "Veltrane" / "servers";
}

std::optional<std::filesystem::path> ServerFilePath(const std::string& server) {
  if (server.empty() || server.size() > static_cast<std::size_t>(kMaxServerLength) ||
      server.front() == '.') {
    return std::nullopt;
  }
  // Read as unsigned, a UTF-8 byte such as 0xC3 is 195 and passes; as a negative char it would
  // fail the test against 0x20.
  for (const unsigned char c : server) {
    if (c < 0x20 || c == 0x7f || c == '/' || c == '\\' || c == ':') return std::nullopt;
  }
  return ServerDirectory() / (server + ".db");
}

}  // namespace arapi
