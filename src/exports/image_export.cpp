/*
 * Fetches images from the server one at a time and writes each one's bytes to its own file,
 * collecting a text for each failure instead of ending the run. ExportImages passes the selected
 * names and the picked folder to WriteImageFiles, then shows either the folder or the failures.
 * Each name ends in exactly one of the two lists of the result.
 */
#include "exports/image_export.h"

#include <map>

#include "arapi/ar_operations.h"
#include "common/list/list_model.h"
#include "common/messages.h"
#include "common/ui_port.h"
#include "exports/export_file_names.h"
#include "exports/export_folders.h"
#include "exports/file_replace.h"

namespace veltrane {
namespace {

// An empty folder stays empty, so the path remains relative instead of turning into one under the
// root.
std::string FolderWithSeparator(std::string folder) {
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder;
}

// The total is the sum of both lists: 2 failures and 3 written files give "2 of 5 images were not
// exported:", then one line per failure.
std::string FailuresText(const ImageExportResult& result) {
  std::string text = std::to_string(result.failures.size()) + " of " +
                     std::to_string(result.failures.size() + result.written.size()) +
                     " images were not exported:";
  for (const std::string& failure : result.failures) text += "\n" + failure;
  return text;
}

}  // namespace

std::string ImageFilePath(const std::string& folder, const std::string& name,
                          const std::string& imageType) {
  return MakeExportFileName(FolderWithSeparator(folder), name, ImageFileExtension(imageType));
}

ImageExportResult WriteImageFiles(arapi::ARControlStruct control,
                                  const std::vector<std::string>& names,
                                  const std::string& folder) {
  ImageExportResult result;
  // Filled only after a successful write, so a name that maps to the same file as an image that
  // failed still gets its own try.
  std::map<std::string, std::string> writtenBy;  // file name → image
  for (const std::string& name : names) {
    arapi::ARImageDataStruct content;
    std::string imageType;
    arapi::ARStatusList status;
    const int got =
        arapi::ARGetImage(&control, name, &content, &imageType, nullptr, nullptr, nullptr, nullptr,
                          nullptr, nullptr, nullptr, nullptr, &status);
    if (got >= static_cast<int>(arapi::AR_RETURN_ERROR)) {
      const std::string reason =
          status.empty() ? "the server gave no picture"
                         : status.statusList.front().messageText.value_or("the server refused");
      result.failures.push_back("\"" + name + "\": " + reason);
      continue;
    }
    const std::string file = ImageFilePath(folder, name, imageType);
    // WriteWholeFile replaces what is at the path, so without this check a second image with the
    // same file name would silently take the place of the first.
    if (const auto earlier = writtenBy.find(file); earlier != writtenBy.end()) {
      result.failures.push_back("\"" + name + "\": its file " + file + " is that of \"" +
                                earlier->second + "\", written before");
      continue;
    }
    const FileWriteResult written =
        WriteWholeFile(file, std::string(content.bytes.begin(), content.bytes.end()));
    if (!written.written) {
      result.failures.push_back("\"" + name + "\": " + file + " could not be written (" +
                                written.reason + ")");
      continue;
    }
    writtenBy.emplace(file, name);
    result.written.push_back(file);
  }
  return result;
}

void ExportImages(const ListModel& list, arapi::ARControlStruct control) {
  const std::vector<int> rows = list.SelectedRows();
  if (rows.empty()) return;
  const std::optional<std::string> folder =
      PickExportFolder(ExportKind::Images, kImageFolderTitle, kImageFolderPrompt);
  if (!folder) return;
  std::vector<std::string> names;
  for (int row : rows) names.emplace_back(list.CellText(row, 0));
  ImageExportResult result;
  {
    // The inner block ends the busy cursor before a message is shown.
    BusyCursor busy;
    result = WriteImageFiles(control, names, *folder);
  }
  if (result.failures.empty()) {
    ShowPlainMessage(FolderExportedText(*folder));
  } else {
    ShowMessage(FailuresText(result), true);
  }
}

}  // namespace veltrane
