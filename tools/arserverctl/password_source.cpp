/*
 * Gets a password from an environment variable or from the prompter and puts both through one
 * check, so the caller receives either a password that is not empty or a message. A variable that
 * is set wins, and the prompter is then not called. Only a new password that is typed is asked for
 * again and compared.
 */
#include "arserverctl/password_source.h"

#include <termios.h>
#include <unistd.h>

#include <cstdlib>
#include <iostream>

namespace arserverctl {
namespace {

PasswordRead Refused(std::string problem) { return {std::nullopt, std::move(problem)}; }

PasswordRead Checked(std::optional<std::string> password, const char* variable,
                     const std::string& user) {
  if (!password) {
    return Refused("set " + std::string(variable) + " or run on a terminal for the password of " +
                   user);
  }
  if (password->empty()) return Refused("the password of " + user + " must not be empty");
  return {std::move(password), {}};
}

// A variable set to nothing yields an empty string, not none, so it is refused later instead of
// leading to a prompt.
std::optional<std::string> FromVariable(const char* variable) {
  if (const char* value = std::getenv(variable); value != nullptr) return std::string(value);
  return std::nullopt;
}

}  // namespace

std::optional<std::string> PromptWithoutEcho(const std::string& prompt) {
  if (!isatty(STDIN_FILENO)) return std::nullopt;
  std::cerr << prompt << std::flush;
  termios saved{};
  tcgetattr(STDIN_FILENO, &saved);
  termios quiet = saved;
  quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
  tcsetattr(STDIN_FILENO, TCSANOW, &quiet);
  std::string line;
  const bool read = static_cast<bool>(std::getline(std::cin, line));
  // Restored before the result is looked at, so that echo comes back at end of input too.
  tcsetattr(STDIN_FILENO, TCSANOW, &saved);
  // The typed Enter is not shown while echo is off, so the prompt's line is ended here.
  std::cerr << "\n";
  if (!read) return std::nullopt;
  return line;
}

PasswordRead ReadPassword(const char* variable, const std::string& user, const Prompter& ask) {
  if (auto value = FromVariable(variable)) return Checked(std::move(value), variable, user);
  return Checked(ask("Password of " + user + ": "), variable, user);
}

PasswordRead ReadNewPassword(const char* variable, const std::string& user, const Prompter& ask) {
  if (auto value = FromVariable(variable)) return Checked(std::move(value), variable, user);
  PasswordRead first = Checked(ask("New password of " + user + ": "), variable, user);
  if (!first.password) return first;
  const std::optional<std::string> again = ask("The same again: ");
  // Passing none gives the same message as a missing first answer.
  if (!again) return Checked(std::nullopt, variable, user);
  if (*again != *first.password) return Refused("the two passwords of " + user + " differ");
  return first;
}

}  // namespace arserverctl
