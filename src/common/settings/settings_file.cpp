/*
 * Reads a whole file into memory, up to a limit, and reports the outcome as one of three states
 * with a reason for the damaged one. The file's kind is checked before its contents are read, and
 * the size is checked after each block, since a file can grow while it is read. One of two
 * versions of the function is built, for Windows or for POSIX systems.
 */
#include "common/settings/settings_file.h"

#include <cerrno>
#include <cstring>

#ifdef _WIN32
#include <filesystem>
#include <fstream>
#include <system_error>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace veltrane {
namespace {

// Leaves bytes empty, so a read that fails part way hands out none of what it had.
SettingsFileRead Damaged(std::string reason) {
  return {SettingsFileState::Damaged, {}, std::move(reason)};
}

std::string TooLarge(std::size_t maxBytes) {
  return "is larger than " + std::to_string(maxBytes) + " bytes";
}

}  // namespace

#ifdef _WIN32

SettingsFileRead ReadSettingsFile(const std::string& path, std::size_t maxBytes) {
  std::error_code error;
  const auto status = std::filesystem::status(path, error);
  // Comes before the error test, since a missing file may also set error and must still count as
  // Missing.
  if (status.type() == std::filesystem::file_type::not_found) return {};
  if (error) return Damaged("cannot be read (" + error.message() + ")");
  if (status.type() == std::filesystem::file_type::directory) return Damaged("is a folder");
  if (status.type() != std::filesystem::file_type::regular) return Damaged("is no ordinary file");
  std::ifstream in(path, std::ios::binary);
  if (!in) return Damaged("cannot be opened");
  SettingsFileRead read{SettingsFileState::Read, {}, {}};
  char buffer[65536];
  // The last block is usually short and makes read fail, yet its bytes count: 70000 bytes come as
  // 65536 and then 4464.
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    read.bytes.append(buffer, static_cast<std::size_t>(in.gcount()));
    if (read.bytes.size() > maxBytes) return Damaged(TooLarge(maxBytes));
  }
  if (in.bad()) return Damaged("cannot be read");
  return read;
}

#else

SettingsFileRead ReadSettingsFile(const std::string& path, std::size_t maxBytes) {
  // Non-blocking, so that a named pipe put in the file's place cannot hold the open.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return {};
    return Damaged(std::string("cannot be opened (") + std::strerror(errno) + ")");
  }
  struct FileCloser {
    int fd;
    ~FileCloser() { ::close(fd); }
  } closer{fd};
  // Asks about the open descriptor, not the path, so the file checked is the file read even if the
  // path is replaced meanwhile.
  struct stat info {};
  if (::fstat(fd, &info) != 0)
    return Damaged(std::string("cannot be read (") + std::strerror(errno) + ")");
  if (S_ISDIR(info.st_mode)) return Damaged("is a folder");
  if (!S_ISREG(info.st_mode)) return Damaged("is no ordinary file (a pipe or a device)");
  if (info.st_size > 0 && static_cast<std::size_t>(info.st_size) > maxBytes) {
    return Damaged(TooLarge(maxBytes));
  }
  SettingsFileRead read{SettingsFileState::Read, {}, {}};
  read.bytes.reserve(static_cast<std::size_t>(info.st_size));
  char buffer[65536];
  while (true) {
    const ssize_t count = ::read(fd, buffer, sizeof buffer);
    if (count == 0) break;
    if (count < 0) {
      // A signal came before any byte was read, so trying again loses nothing.
      if (errno == EINTR) continue;
      return Damaged(std::string("cannot be read (") + std::strerror(errno) + ")");
    }
    read.bytes.append(buffer, static_cast<std::size_t>(count));
    if (read.bytes.size() > maxBytes) return Damaged(TooLarge(maxBytes));
  }
  return read;
}

#endif

}  // namespace veltrane
