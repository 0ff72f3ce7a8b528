#pragma once
// Turning an object's name into a file name: the program's one rule, used by every export that
// writes a file per object.

#include <string>

namespace veltrane {

/// The name with each character a Windows file name cannot hold replaced by a digit: \ 1,
/// / 2, : 3, * 4, ? 5, < 6, > 7, | 8, " 9. Every other character is kept.
std::string SafeExportName(const std::string& name);

/// folder (ending in a separator, as the caller gives it), the safe name, "." and the
/// extension.
std::string MakeExportFileName(const std::string& folder, const std::string& name,
                               const std::string& extension);

/// The extension of an exported image: the ASCII letters and digits of the server's image type
/// ("p/ng" gives "png"); "img" when that leaves nothing or more than eight.
std::string ImageFileExtension(const std::string& imageType);

}  // namespace veltrane
