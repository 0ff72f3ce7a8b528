#include "arserverctl/password_source.h"

#include <termios.h>
#include <unistd.h>

#include <cstdlib>
#include <iostream>

namespace arserverctl {

std::optional<std::string> ReadPassword(const char* variable, const std::string& prompt) {
  if (const char* value = std::getenv(variable); value != nullptr) return std::string(value);
  if (!isatty(STDIN_FILENO)) return std::nullopt;
  std::cerr << prompt << std::flush;
  termios saved{};
  tcgetattr(STDIN_FILENO, &saved);
  termios quiet = saved;
  quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
  tcsetattr(STDIN_FILENO, TCSANOW, &quiet);
  std::string password;
  std::getline(std::cin, password);
  tcsetattr(STDIN_FILENO, TCSANOW, &saved);
  std::cerr << "\n";
  return password;
}

}  // namespace arserverctl
