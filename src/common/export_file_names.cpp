/*
 * Builds export file names from object names and image types by replacing or dropping characters.
 */
#include "common/export_file_names.h"

#include <string_view>

namespace veltrane {

std::string SafeExportName(const std::string& name) {
  static constexpr std::string_view kReplaced = "\\/:*?<>|\"";
  std::string safe = name;
  for (char& c : safe) {
    const std::size_t place = kReplaced.find(c);
    // The digit is the character's place in kReplaced plus one, so the order of that string is the
    // rule: "a:b" becomes "a3b".
    if (place != std::string_view::npos) c = static_cast<char>('1' + place);
  }
  return safe;
}

std::string MakeExportFileName(const std::string& folder, const std::string& name,
                               const std::string& extension) {
  // Only the name is made safe; the folder must keep its separators.
  return folder + SafeExportName(name) + "." + extension;
}

std::string ImageFileExtension(const std::string& imageType) {
  constexpr std::size_t kMostCharacters = 8;
  std::string extension;
  for (char c : imageType) {
    const bool letterOrDigit =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (letterOrDigit) extension += c;
  }
  // A longer type is not shortened: nine characters give "img".
  if (extension.empty() || extension.size() > kMostCharacters) return "img";
  return extension;
}

}  // namespace veltrane
