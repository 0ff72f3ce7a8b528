/*
 * Takes each demo password from the environment or makes one up, and writes text to a file of mode
 * 0600.
 */
#include "arserver/demo_passwords.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

namespace arserver {

DemoPasswords DemoPasswordsFromEnvironment(std::string* madeUp) {
  DemoPasswords passwords;
  const auto fill = [&](const char* variable, const char* user, std::string& password) {
    if (const char* value = std::getenv(variable); value != nullptr && *value != '\0') {
      password = value;
      return;
    }
    password = MakeUpPassword();
    // A null madeUp drops the report, not the password.
    if (madeUp != nullptr) *madeUp += std::string(user) + ": " + password + "\n";
  };
  fill(kDemoPasswordVariable, kDemoAdministrator, passwords.administrator);
  fill(kDemoUserPasswordVariable, kDemoUser, passwords.user);
  return passwords;
}

bool WritePrivateFile(const std::string& path, const std::string& text) {
  // Never through a link someone else may have put in its place.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW, 0600);
  if (fd < 0) return false;
  // open applies its mode only to a file it creates, so fchmod narrows an existing one before any
  // text goes in.
  const bool ok = ::fchmod(fd, 0600) == 0 &&
                  ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  // close stands first so that it also runs after a failed write.
  return ::close(fd) == 0 && ok;
}

}  // namespace arserver
