#pragma once
// Saving images of a server as ordinary picture files: each selected image's bytes, exactly as
// the server keeps them, in a file named after the image in a folder the person picks.

#include <string>
#include <vector>

#include "arvocab/ar_types.h"

namespace veltrane {

class ListModel;

/// The title of the folder picker, and the warning it shows.
inline constexpr const char* kImageFolderTitle = "Image Export: Destination Folder";
inline constexpr const char* kImageFolderPrompt =
    "Warning: If you choose a folder containing files with the same name they will be over "
    "written.";

/// What an export of images came to.
struct ImageExportResult {
  std::vector<std::string> written;   ///< the files written, in list order
  std::vector<std::string> failures;  ///< one text per image that was not written
};

/// The file an image is written to: folder (a separator added unless it ends in one), the
/// image's name and ImageFileExtension of its type through MakeExportFileName.
std::string ImageFilePath(const std::string& folder, const std::string& name,
                          const std::string& imageType);

/// Writes each image of names into folder (ImageFilePath), each file whole through a temporary
/// file, or not at all. An image the server cannot give, a file that cannot be written, and a
/// second image of the export whose file name is that of one written before are each told apart in
/// failures.
ImageExportResult WriteImageFiles(arapi::ARControlStruct control,
                                  const std::vector<std::string>& names, const std::string& folder);

/// The command "File" of the Images list: nothing without a selected row; else asks for the
/// folder (starting in the one used last), writes the selected images (column 0 the name) and
/// says "Export complete." and the folder when every one was written, else which were not.
void ExportImages(const ListModel& list, arapi::ARControlStruct control);

}  // namespace veltrane
