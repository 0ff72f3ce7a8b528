#pragma once
// Where arserverctl takes a password from: an environment variable, or else a prompt on the
// terminal without echo. Never from the command line, where other users could read it.

#include <functional>
#include <optional>
#include <string>

namespace arserverctl {

/// Asks for a line; none when there is no one to ask (no terminal).
using Prompter = std::function<std::optional<std::string>(const std::string& prompt)>;

/// Reads a line from the terminal without echo after the prompt (on standard error); none when
/// standard input is no terminal.
std::optional<std::string> PromptWithoutEcho(const std::string& prompt);

/// A password read, or why there is none.
struct PasswordRead {
  std::optional<std::string> password;
  std::string problem;
};

/// The password of a user that exists: the variable's value when it is set, else what the
/// person types after one prompt. An empty password is refused.
PasswordRead ReadPassword(const char* variable, const std::string& user,
                          const Prompter& ask = PromptWithoutEcho);

/// A new password for a user: the variable's value when it is set, else typed twice, the two
/// the same. An empty password is refused.
PasswordRead ReadNewPassword(const char* variable, const std::string& user,
                             const Prompter& ask = PromptWithoutEcho);

}  // namespace arserverctl
