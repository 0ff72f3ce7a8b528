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

/// Copies the support files from the folder from into folder (both end in "/"), replacing files
/// of their names; returns "file: reason" of each file that could not be copied.
std::vector<std::string> CopySupportFiles(const std::string& from, const std::string& folder);

/// Copies them from HtmlSupportFolder into folder; the files that could not be copied.
std::vector<std::string> CopyHTMLSupportFiles(const std::string& folder);

}  // namespace veltrane
