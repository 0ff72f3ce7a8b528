#include "common/file_replace.h"

#include <filesystem>
#include <system_error>

#ifdef _WIN32
#include <fstream>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace veltrane {
namespace {

#ifdef _WIN32

bool WriteNew(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.flush();
  return static_cast<bool>(out);
}

#else

// Opens the temporary file as a new regular file: a leftover one is replaced, but whatever
// else stands under its name (a pipe, a link, a folder) is left alone and the write refused.
int CreateNew(const std::filesystem::path& file) {
  for (int attempt = 0; attempt < 2; ++attempt) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
    struct stat info {};
    if (::lstat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return -1;
    if (::unlink(file.c_str()) != 0) return -1;
  }
  return -1;
}

bool WriteNew(const std::filesystem::path& file, const std::string& bytes) {
  const int fd = CreateNew(file);
  if (fd < 0) return false;
  std::size_t written = 0;
  bool ok = true;
  while (ok && written < bytes.size()) {
    const ssize_t count = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (count < 0 && errno == EINTR) continue;
    ok = count > 0;
    if (ok) written += static_cast<std::size_t>(count);
  }
  return ::close(fd) == 0 && ok;
}

#endif

}  // namespace

bool ReplaceFile(const std::string& path, const std::string& bytes) {
  const std::filesystem::path target(path);
  std::filesystem::path temporary = target;
  temporary += ".part";
  std::error_code ignored;
  if (!WriteNew(temporary, bytes)) {
    if (std::filesystem::is_regular_file(std::filesystem::symlink_status(temporary, ignored))) {
      std::filesystem::remove(temporary, ignored);
    }
    return false;
  }
  std::error_code error;
  std::filesystem::rename(temporary, target, error);
  if (error) {
    std::filesystem::remove(temporary, ignored);
    return false;
  }
  return true;
}

}  // namespace veltrane
