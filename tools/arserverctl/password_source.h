#pragma once
// Where arserverctl takes a password from: an environment variable, or else a prompt on the
// terminal without echo. Never from the command line, where other users could read it.

#include <optional>
#include <string>

namespace arserverctl {

/// The password: the variable's value when it is set, else what the person types after the
/// prompt; none when there is no variable and no terminal.
std::optional<std::string> ReadPassword(const char* variable, const std::string& prompt);

}  // namespace arserverctl
