#pragma once
// Reading a settings file of the data folder so that no file can stop the program: only a
// regular file is read (a folder, a device or a named pipe counts as damaged), it is opened
// without waiting for a writer should a pipe take its place meanwhile, and no more than a
// bounded number of bytes is read. Nothing here throws.

#include <cstddef>
#include <string>

namespace veltrane {

/// Far more than any settings file of the program holds.
inline constexpr std::size_t kMaxSettingsFileBytes = 16 * 1024 * 1024;

enum class SettingsFileState {
  Missing,  ///< there is no file: the reader takes its defaults
  Read,     ///< bytes holds the whole file
  Damaged,  ///< no regular file, unreadable or too large: reason says which
};

struct SettingsFileRead {
  SettingsFileState state = SettingsFileState::Missing;
  std::string bytes;
  std::string reason;  ///< for Damaged: "is a folder", "cannot be read (...)", ...
};

/// Reads the file at path whole. Missing when nothing is there; Damaged when it is no regular
/// file, cannot be opened or read, or holds more than maxBytes.
SettingsFileRead ReadSettingsFile(const std::string& path,
                                  std::size_t maxBytes = kMaxSettingsFileBytes);

}  // namespace veltrane
