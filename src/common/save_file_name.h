#pragma once

#include <string>

namespace veltrane {

/// The chosen path with the default extension (such as ".csv") appended when the file name has
/// no extension of its own.
std::string AppendDefaultExtension(const std::string& path, const std::string& extension);

}  // namespace veltrane
