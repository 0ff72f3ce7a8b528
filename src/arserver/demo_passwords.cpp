#include "arserver/demo_passwords.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace arserver {

DemoPasswords DemoPasswordsFromEnvironment(std::string* madeUp) {
  DemoPasswords passwords;
  const auto fill = [&](const char* variable, const char* user, std::string& password) {
    if (const char* value = std::getenv(variable); value != nullptr && *value != '\0') {
      password = value;
      return;
    }
    password = MakeUpPassword();
    if (madeUp != nullptr) *madeUp += std::string(user) + ": " + password + "\n";
  };
  fill(kDemoPasswordVariable, kDemoAdministrator, passwords.administrator);
  fill(kDemoUserPasswordVariable, kDemoUser, passwords.user);
  return passwords;
}

bool WritePrivateFile(const std::string& path, const std::string& text, std::string* reason) {
  const auto fail = [reason](std::string why) {
    if (reason != nullptr) *reason = std::move(why);
    return false;
  };
  const auto systemFailure = [&fail]() { return fail(std::strerror(errno)); };
  // Only a regular file of that name is replaced: a link planted there would lead the write
  // elsewhere, and a folder, pipe or device is no place for the passwords.
  struct stat info {};
  if (::lstat(path.c_str(), &info) == 0) {
    if (S_ISLNK(info.st_mode)) return fail("it is a symbolic link");
    if (!S_ISREG(info.st_mode)) return fail("it is no regular file");
  } else if (errno != ENOENT) {
    return systemFailure();
  }

  // The text goes to a new file beside it, made with the owner's bits only, and is renamed
  // over the name once written whole: a rename replaces whatever took the name meanwhile, a
  // link included, and never writes through it.
  const std::filesystem::path target(path);
  std::filesystem::path temporary;
  int fd = -1;
  for (int attempt = 0; attempt < 8 && fd < 0; ++attempt) {
    temporary = target.parent_path() / (".~vlt" + MakeUpPassword() + ".part");
    fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0 && errno != EEXIST) return systemFailure();
  }
  if (fd < 0) return systemFailure();
  int error = ::fchmod(fd, 0600) == 0 ? 0 : errno;
  for (std::size_t written = 0; error == 0 && written < text.size();) {
    const ssize_t count = ::write(fd, text.data() + written, text.size() - written);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) {
      error = count < 0 ? errno : EIO;
    } else {
      written += static_cast<std::size_t>(count);
    }
  }
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && ::rename(temporary.c_str(), path.c_str()) != 0) error = errno;
  if (error == 0) return true;
  ::unlink(temporary.c_str());
  errno = error;
  return systemFailure();
}

}  // namespace arserver
