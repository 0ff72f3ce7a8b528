/*
 * Builds file names for exported objects from their names and, for images, from the type text the
 * server reports.
 */
#include "exports/export_file_names.h"

#include "exports/safe_file_name.h"

namespace veltrane {

std::string MakeExportFileName(const std::string& folder, const std::string& name,
                               const std::string& extension) {
  // The extension is joined before fitting, so the fitted length takes it into account; the folder
  // is put in front unchanged.
  return folder + FitFileName(MakeSafeFileName(name) + "." + extension);
}

std::string ImageFileExtension(const std::string& imageType) {
  constexpr std::size_t kMostCharacters = 8;
  std::string extension;
  for (char c : imageType) {
    const bool letterOrDigit =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (letterOrDigit) extension += c;
  }
  // "image/jpeg" leaves the nine characters "imagejpeg" and so gives "img".
  if (extension.empty() || extension.size() > kMostCharacters) return "img";
  return extension;
}

}  // namespace veltrane
