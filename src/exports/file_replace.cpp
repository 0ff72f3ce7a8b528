#include "exports/file_replace.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#ifdef _WIN32
#include <fstream>
#else
#include <fcntl.h>
#include <sys/random.h>
#include <unistd.h>
#endif

namespace veltrane {
namespace {

// How many names are tried when the first temporary name is taken.
constexpr int kTemporaryAttempts = 8;

std::string SystemReason() {
  const int error = errno;
  return error != 0 ? std::strerror(error) : "unknown error";
}

std::uint64_t RandomBits() {
  static std::atomic<std::uint64_t> counter{0};
  std::uint64_t bits = 0;
#ifndef _WIN32
  if (::getrandom(&bits, sizeof bits, GRND_NONBLOCK) == static_cast<ssize_t>(sizeof bits)) {
    return bits;
  }
#endif
  // No random source at hand: the clock and a counter still make names no other write uses
  // at the same time, and the file is made new whatever the name.
  bits = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  return bits ^ (counter.fetch_add(1) << 48);
}

// A temporary name of 26 bytes beside the file, whatever the file's own name: a file name of
// the longest length the file system takes still has room for its temporary file.
std::filesystem::path TemporaryPath(const std::filesystem::path& target) {
  char name[32];
  std::snprintf(name, sizeof name, ".~vlt%016llx.part",
                static_cast<unsigned long long>(RandomBits()));
  return target.parent_path() / name;
}

#ifdef _WIN32

// Makes a new temporary file beside target and writes the bytes to it; the temporary path is
// set as soon as a file of ours stands there. Empty on success, else the reason.
std::string WriteTemporary(const std::filesystem::path& target, const std::string& bytes,
                           std::filesystem::path& temporary) {
  for (int attempt = 0; attempt < kTemporaryAttempts; ++attempt) {
    const std::filesystem::path candidate = TemporaryPath(target);
    std::error_code error;
    if (std::filesystem::exists(std::filesystem::symlink_status(candidate, error))) continue;
    errno = 0;
    std::ofstream out(candidate, std::ios::binary | std::ios::trunc);
    if (!out) return SystemReason();
    temporary = candidate;
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    return out ? std::string() : SystemReason();
  }
  return "no temporary file could be made";
}

#else

// Makes a new temporary file beside target and writes the bytes to it; the temporary path is
// set as soon as a file of ours stands there. Empty on success, else the reason.
std::string WriteTemporary(const std::filesystem::path& target, const std::string& bytes,
                           std::filesystem::path& temporary) {
  int fd = -1;
  for (int attempt = 0; attempt < kTemporaryAttempts && fd < 0; ++attempt) {
    const std::filesystem::path candidate = TemporaryPath(target);
    errno = 0;
    // Made new: whatever stands under the name (a file, a link, a pipe) is never opened.
    fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd >= 0) temporary = candidate;
    if (fd < 0 && errno != EEXIST) return SystemReason();
  }
  if (fd < 0) return SystemReason();
  const int error = WriteAll(fd, bytes);
  std::string reason = error != 0 ? std::strerror(error) : std::string();
  errno = 0;
  if (::close(fd) != 0 && reason.empty()) reason = SystemReason();
  return reason;
}

#endif

// Moves the finished temporary file to target, only where nothing of target's name is there;
// temporary is cleared once the file has moved.
FileWriteResult PlaceNew(std::filesystem::path& temporary, const std::filesystem::path& target) {
  std::error_code error;
#ifdef RENAME_NOREPLACE
  errno = 0;
  if (::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) {
    temporary.clear();
    return {true, false, {}};
  }
  if (errno == EEXIST) return {false, true, {}};
#endif
  // Without the flag (or on a file system that does not know it), a hard link takes the name
  // only when nothing has it, in one step (the temporary name then goes); where the file system
  // has no hard links, the test and the rename follow one another.
  std::filesystem::create_hard_link(temporary, target, error);
  if (!error) return {true, false, {}};
  if (std::filesystem::exists(std::filesystem::symlink_status(target, error))) {
    return {false, true, {}};
  }
  error.clear();
  std::filesystem::rename(temporary, target, error);
  if (error) return {false, false, error.message()};
  temporary.clear();
  return {true, false, {}};
}

FileWriteResult Write(const std::string& path, const std::string& bytes, bool replace) {
  const std::filesystem::path target(path);
  std::filesystem::path temporary;
  FileWriteResult result;
  result.reason = WriteTemporary(target, bytes, temporary);
  if (result.reason.empty()) {
    if (replace) {
      std::error_code error;
      std::filesystem::rename(temporary, target, error);
      if (error) {
        result.reason = error.message();
      } else {
        temporary.clear();
        result.written = true;
      }
    } else {
      result = PlaceNew(temporary, target);
    }
  }
  // A temporary file that did not move is removed: only a file of ours, made new above.
  std::error_code ignored;
  if (!temporary.empty() &&
      std::filesystem::is_regular_file(std::filesystem::symlink_status(temporary, ignored))) {
    std::filesystem::remove(temporary, ignored);
  }
  return result;
}

}  // namespace

#ifndef _WIN32
int WriteAll(int fd, std::string_view bytes) {
  std::size_t written = 0;
  while (written < bytes.size()) {
    errno = 0;
    const ssize_t count = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return errno != 0 ? errno : EIO;
    written += static_cast<std::size_t>(count);
  }
  return 0;
}
#endif

FileWriteResult WriteWholeFile(const std::string& path, const std::string& bytes) {
  return Write(path, bytes, true);
}

bool ReplaceFile(const std::string& path, const std::string& bytes) {
  return WriteWholeFile(path, bytes).written;
}

FileWriteResult WriteNewFile(const std::string& path, const std::string& bytes) {
  return Write(path, bytes, false);
}

std::string FileNotWrittenText(const std::string& path, const std::string& reason) {
  return "The file \"" + path + "\" could not be written (" + reason +
         "); nothing was exported and the file was left as it was.";
}

}  // namespace veltrane
