#pragma once
// Writing a file so that it is either replaced whole or left as it was.

#include <string>

namespace veltrane {

/// Writes bytes to a temporary file beside path and renames it over path once complete.
/// Returns false, and leaves any file at path untouched, when the folder cannot be written.
bool ReplaceFile(const std::string& path, const std::string& bytes);

}  // namespace veltrane
