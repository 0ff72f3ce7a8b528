#pragma once
// The file names of the exports that write one file per object.

#include <string>

namespace veltrane {

/// folder (ending in a separator, as the caller gives it), then the name made safe and fitted
/// with its "." and extension (MakeSafeFileName, FitFileName).
std::string MakeExportFileName(const std::string& folder, const std::string& name,
                               const std::string& extension);

/// The extension of an exported image: the ASCII letters and digits of the server's image type
/// ("p/ng" gives "png"); "img" when that leaves nothing or more than eight.
std::string ImageFileExtension(const std::string& imageType);

}  // namespace veltrane
