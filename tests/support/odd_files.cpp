/*
 * Puts one of three things that are not regular files at a path, and later tells whether the same
 * thing still stands there. Making and checking branch over the same kinds, so a new kind needs a
 * case in both, besides its place in the list and its name.
 */
#include "support/odd_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

namespace veltrane::testing {

std::vector<OddFile> OddFiles() {
  return {OddFile::Folder, OddFile::NamedPipe, OddFile::EndlessDevice};
}

const char* OddFileName(OddFile kind) {
  switch (kind) {
    case OddFile::Folder:
      return "folder";
    case OddFile::NamedPipe:
      return "named_pipe";
    case OddFile::EndlessDevice:
      return "endless_device";
  }
  return "?";
}

void MakeOddFile(const std::string& path, OddFile kind) {
  std::error_code error;
  switch (kind) {
    case OddFile::Folder:
      std::filesystem::create_directory(path, error);
      break;
    case OddFile::NamedPipe:
      // mkfifo reports through errno, unlike the filesystem calls, so its failure is turned into
      // an error_code for the one assertion below.
      if (::mkfifo(path.c_str(), 0600) != 0)
        error = std::error_code(errno, std::generic_category());
      break;
    case OddFile::EndlessDevice:
      std::filesystem::create_symlink("/dev/zero", path, error);
      break;
  }
  ASSERT_FALSE(error) << path << ": " << error.message();
}

bool IsOddFile(const std::string& path, OddFile kind) {
  std::error_code error;
  switch (kind) {
    // symlink_status does not follow links, so a link to a folder does not count; a folder that
    // gained a file fails too.
    case OddFile::Folder:
      return std::filesystem::is_directory(std::filesystem::symlink_status(path, error)) &&
             std::filesystem::is_empty(path, error);
    case OddFile::NamedPipe:
      return std::filesystem::is_fifo(std::filesystem::symlink_status(path, error));
    case OddFile::EndlessDevice:
      return std::filesystem::is_symlink(std::filesystem::symlink_status(path, error)) &&
             std::filesystem::read_symlink(path, error) == "/dev/zero";
  }
  return false;
}

}  // namespace veltrane::testing
