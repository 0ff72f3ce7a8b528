#pragma once
// Writing a file so that it is either replaced whole or left as it was.

#include <string>

namespace veltrane {

/// Writes bytes to a temporary file beside path (path + ".part", made new) and renames it over
/// path once complete. Returns false, and leaves any file at path untouched, when the folder
/// cannot be written or something other than a leftover file holds the temporary name.
bool ReplaceFile(const std::string& path, const std::string& bytes);

}  // namespace veltrane
