#pragma once
// Writing a file so that it is either replaced whole or left as it was.

#include <string>

namespace veltrane {

/// What became of a file write.
struct FileWriteResult {
  bool written = false;
  std::string reason;  ///< why not, in the system's words, when it was not written
};

/// Writes bytes to a temporary file beside path (path + ".part", made new) and renames it over
/// path once complete. When that fails (the folder cannot be written, the disk is full,
/// something other than a leftover file holds the temporary name, ...) any file at path is left
/// as it was and a temporary file of ours is removed.
FileWriteResult WriteWholeFile(const std::string& path, const std::string& bytes);

/// WriteWholeFile, for callers that need no reason: whether the file was written.
bool ReplaceFile(const std::string& path, const std::string& bytes);

/// The message of a file that could not be written: its name and the reason, and that it was
/// left as it was.
std::string FileNotWrittenText(const std::string& path, const std::string& reason);

}  // namespace veltrane
