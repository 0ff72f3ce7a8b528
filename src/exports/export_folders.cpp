/*
 * Remembers the last folder of each export kind in a small tagged text file and wraps the folder
 * and Save dialogs around it. A dialog's start folder is read from the file just before it opens,
 * and the folder chosen is written back after it closes. No folders are cached in memory between
 * calls, so each read sees what the file holds at that moment.
 */
#include "exports/export_folders.h"

#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "common/settings/app_folders.h"
#include "common/settings/settings_file.h"
#include "exports/file_replace.h"

namespace veltrane {
namespace {

// The order must be that of ExportKind, because a kind's value is the index both here and in
// ExportFolders.
constexpr std::array<std::string_view, kExportKindCount> kTags = {"[CSV]", "[DEF]", "[QUICKEXPORT]",
                                                                  "[IMAGES]", "[HTML]"};

// Nothing the file may hold is larger than this: a few paths.
constexpr std::size_t kMaxFileBytes = 64 * 1024;

std::size_t IndexOf(ExportKind kind) { return static_cast<std::size_t>(kind); }

bool IsFolder(const std::string& path) {
  // The overload with an error code reports an unreadable or missing path as false instead of
  // throwing.
  std::error_code error;
  return !path.empty() && std::filesystem::is_directory(path, error);
}

bool HoldsLineBreak(const std::string& text) {
  return text.find_first_of("\r\n") != std::string::npos;
}

}  // namespace

ExportFolders ReadExportFolders(const std::string& path) {
  ExportFolders folders;
  const SettingsFileRead file = ReadSettingsFile(path, kMaxFileBytes);
  if (file.state != SettingsFileState::Read) return folders;
  std::string_view bytes = file.bytes;
  while (!bytes.empty()) {
    const std::size_t end = bytes.find('\n');
    // Without a further line feed end is npos, and substr then takes the whole rest, so a last
    // line without a line end still counts.
    std::string_view line = bytes.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    for (std::size_t i = 0; i < kTags.size(); ++i) {
      if (line.substr(0, kTags[i].size()) == kTags[i]) {
        // When a tag occurs twice, the later line wins.
        folders[i] = std::string(line.substr(kTags[i].size()));
      }
    }
    if (end == std::string_view::npos) break;
    bytes.remove_prefix(end + 1);
  }
  return folders;
}

std::string ExportFoldersText(const ExportFolders& folders) {
  std::string text;
  for (std::size_t i = 0; i < kTags.size(); ++i) {
    // A folder with a line break would be read back as two lines, cutting the path and perhaps
    // passing its rest off as another tag.
    if (folders[i].empty() || HoldsLineBreak(folders[i])) continue;
    text += std::string(kTags[i]) + folders[i] + "\r\n";
  }
  return text;
}

std::string HomeFolder() {
  // HOME goes before USERPROFILE, and a variable set to an empty text counts as unset.
  for (const char* variable : {"HOME", "USERPROFILE"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') return value;
  }
  return {};
}

std::string ExportStartFolder(const std::string& path, ExportKind kind) {
  if (!path.empty()) {
    const std::string kept = ReadExportFolders(path)[IndexOf(kind)];
    if (IsFolder(kept)) return kept;
  }
  return HomeFolder();
}

bool RememberExportFolder(const std::string& path, ExportKind kind, const std::string& folder) {
  if (path.empty() || folder.empty() || HoldsLineBreak(folder)) return false;
  // The file is replaced whole, so the folders of the other kinds are read first and written back
  // with the new one.
  ExportFolders folders = ReadExportFolders(path);
  // An unchanged folder counts as kept without writing the file again.
  if (folders[IndexOf(kind)] == folder) return true;
  folders[IndexOf(kind)] = folder;
  return ReplaceFile(path, ExportFoldersText(folders));
}

std::string ExportFoldersPath() {
  return UserDataFolder().empty() ? std::string() : UserDataFolder() + kExportFoldersFileName;
}

std::optional<std::string> PickExportFolder(ExportKind kind, const std::string& title,
                                            const std::string& prompt) {
  const std::string path = ExportFoldersPath();
  std::optional<std::string> folder =
      CurrentUi().PickFolder({title, prompt, ExportStartFolder(path, kind)});
  // The result is ignored on purpose of the flow: a folder that could not be kept does not stop
  // the export, and the choice is still returned.
  if (folder) RememberExportFolder(path, kind, *folder);
  return folder;
}

std::optional<std::string> PickExportFile(ExportKind kind, SaveFileRequest request) {
  const std::string path = ExportFoldersPath();
  // A start folder set by the caller takes precedence over the remembered one.
  if (request.initialFolder.empty()) request.initialFolder = ExportStartFolder(path, kind);
  std::optional<std::string> file = CurrentUi().PickSaveFile(request);
  if (file) {
    const std::string folder = std::filesystem::path(*file).parent_path().string();
    RememberExportFolder(path, kind, folder);
  }
  return file;
}

}  // namespace veltrane
