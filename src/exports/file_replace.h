#pragma once
// Writing a file so that it is either replaced whole or left as it was.

#include <string>
#include <string_view>

namespace veltrane {

/// What became of a file write.
struct FileWriteResult {
  bool written = false;
  bool existed = false;  ///< WriteNewFile only: something of the name was there and stays
  std::string reason;    ///< why not, in the system's words, when it was not written
};

/// Writes bytes to a temporary file beside path and renames it over path once complete. The
/// temporary file has a short name of its own (".~vlt", random digits, ".part"), made new, so
/// every name that fits the file system can be written and no other file is touched. When the
/// write fails (the folder cannot be written, the disk is full, ...) any file at path is left as
/// it was and the temporary file is removed.
FileWriteResult WriteWholeFile(const std::string& path, const std::string& bytes);

/// WriteWholeFile, for callers that need no reason: whether the file was written.
bool ReplaceFile(const std::string& path, const std::string& bytes);

/// WriteWholeFile for a file that must not replace anything: the file is put in place only when
/// nothing of its name (no file, link, folder, ...) is there; else written is false, existed is
/// true and what is there stays as it is.
FileWriteResult WriteNewFile(const std::string& path, const std::string& bytes);

#ifndef _WIN32
/// Writes all of bytes to the open file fd, however many calls it takes: 0, or the error of the
/// call that failed (EIO when the system named none).
int WriteAll(int fd, std::string_view bytes);
#endif

/// The message of a file that could not be written: its name and the reason, and that it was
/// left as it was.
std::string FileNotWrittenText(const std::string& path, const std::string& reason);

}  // namespace veltrane
