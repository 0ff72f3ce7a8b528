#pragma once
// The files every export folder needs beside its pages: the style sheet "veltrane.css" and the
// pictures "logo.jpg" and "bg.jpg" it uses. They are installed with the program, in
// share/veltrane/html beside its bin folder; VELTRANE_HTML_DIR names another folder.

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace veltrane {

/// The support files, in the order they are copied.
inline constexpr std::array<const char*, 3> kSupportFiles = {"logo.jpg", "bg.jpg", "veltrane.css"};

/// The environment variable that names the support files' folder.
inline constexpr const char* kSupportFolderVariable = "VELTRANE_HTML_DIR";

/// The folder the support files are read from, ending in "/": the one VELTRANE_HTML_DIR names,
/// else the first that holds "veltrane.css" of the program folder's ../share/veltrane/html and
/// the start folder; none when no folder holds it.
std::optional<std::string> HtmlSupportFolder();

/// What copying the support files into a folder did.
struct SupportFilesCopy {
  std::vector<std::string> failed;  ///< "file: reason" of each file that could not be copied
  std::vector<std::string> kept;    ///< files of the folder that differ from ours, left as they are
};

/// Copies the support files from the folder from into folder (both end in "/"), each only where
/// the folder has no file of its name. A file of the name that differs from ours (a style sheet
/// the person changed, a picture of their own, or anything else under the name) is kept as it
/// is and named in kept; one that equals ours is neither written nor named.
SupportFilesCopy CopySupportFiles(const std::string& from, const std::string& folder);

/// Copies them from HtmlSupportFolder into folder.
SupportFilesCopy CopyHTMLSupportFiles(const std::string& folder);

}  // namespace veltrane
