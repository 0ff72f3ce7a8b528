#pragma once
// The demo server's passwords: given in the environment or made up, and the made-up ones kept
// where only their owner can read them.

#include <string>

#include "arserver/demo_server.h"

namespace arserver {

inline constexpr const char* kDemoPasswordVariable = "VELTRANE_DEMO_PASSWORD";
inline constexpr const char* kDemoUserPasswordVariable = "VELTRANE_DEMO_USER_PASSWORD";

/// The passwords of VELTRANE_DEMO_PASSWORD (Demo) and VELTRANE_DEMO_USER_PASSWORD (Support);
/// those not set (or empty) are made up, and *madeUp gets a "user: password" line for each.
DemoPasswords DemoPasswordsFromEnvironment(std::string* madeUp);

/// Writes text to path as a file only its owner may read or write (mode 0600); false when it
/// cannot be written, also when path is a symbolic link (never written through).
bool WritePrivateFile(const std::string& path, const std::string& text);

}  // namespace arserver
