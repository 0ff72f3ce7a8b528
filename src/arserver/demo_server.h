#pragma once
// The demo server: a small help-desk application kept as definition text in the repository's
// demo/ folder, its groups, and two users: the administrator "Demo" and the support agent
// "Support" (no administrator). Their passwords are given when the server is built.

#include <filesystem>
#include <string>

#include "arvocab/ar_types.h"

namespace arserver {

inline constexpr const char* kDemoAdministrator = "Demo";
inline constexpr const char* kDemoUser = "Support";

struct DemoPasswords {
  std::string administrator;
  std::string user;
};

/// Builds a new demo server file from every *.def file of demoFolder (in name order). False and
/// a status when the file exists, a definition file is missing or malformed, or the database
/// fails; no server file is then left behind.
bool BuildDemoServer(const std::filesystem::path& serverFile,
                     const std::filesystem::path& demoFolder, const DemoPasswords& passwords,
                     arapi::ARStatusList* status);

/// A password made up from random letters and digits, for a server built without one.
std::string MakeUpPassword();

}  // namespace arserver
