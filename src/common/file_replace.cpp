#include "common/file_replace.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#ifdef _WIN32
#include <fstream>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace veltrane {
namespace {

std::string SystemReason() {
  const int error = errno;
  return error != 0 ? std::strerror(error) : "unknown error";
}

#ifdef _WIN32

// Writes the bytes to a new file; empty on success, else the reason.
std::string WriteNew(const std::filesystem::path& file, const std::string& bytes) {
  errno = 0;
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (!out) return SystemReason();
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.flush();
  return out ? std::string() : SystemReason();
}

#else

// Opens the temporary file as a new regular file: a leftover one is replaced, but whatever
// else stands under its name (a pipe, a link, a folder) is left alone and the write refused.
int CreateNew(const std::filesystem::path& file) {
  for (int attempt = 0; attempt < 2; ++attempt) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
    struct stat info {};
    if (::lstat(file.c_str(), &info) != 0) return -1;
    if (!S_ISREG(info.st_mode)) {
      errno = EEXIST;
      return -1;
    }
    if (::unlink(file.c_str()) != 0) return -1;
  }
  return -1;
}

// Writes the bytes to a new file; empty on success, else the reason.
std::string WriteNew(const std::filesystem::path& file, const std::string& bytes) {
  errno = 0;
  const int fd = CreateNew(file);
  if (fd < 0) return SystemReason();
  std::size_t written = 0;
  std::string reason;
  while (reason.empty() && written < bytes.size()) {
    const ssize_t count = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) {
      reason = SystemReason();
    } else {
      written += static_cast<std::size_t>(count);
    }
  }
  errno = 0;
  if (::close(fd) != 0 && reason.empty()) reason = SystemReason();
  return reason;
}

#endif

}  // namespace

FileWriteResult WriteWholeFile(const std::string& path, const std::string& bytes) {
  const std::filesystem::path target(path);
  std::filesystem::path temporary = target;
  temporary += ".part";
  std::error_code ignored;
  std::string reason = WriteNew(temporary, bytes);
  if (!reason.empty()) {
    // Only a file of ours goes again; whatever else held the name stays.
    if (std::filesystem::is_regular_file(std::filesystem::symlink_status(temporary, ignored))) {
      std::filesystem::remove(temporary, ignored);
    }
    return {false, reason};
  }
  std::error_code error;
  std::filesystem::rename(temporary, target, error);
  if (error) {
    std::filesystem::remove(temporary, ignored);
    return {false, error.message()};
  }
  return {true, {}};
}

bool ReplaceFile(const std::string& path, const std::string& bytes) {
  return WriteWholeFile(path, bytes).written;
}

std::string FileNotWrittenText(const std::string& path, const std::string& reason) {
  return "The file \"" + path + "\" could not be written (" + reason +
         "); nothing was exported and the file was left as it was.";
}

}  // namespace veltrane
