#pragma once
// Where the Save and folder dialogs of the exports start: in the folder last used for that
// kind of export, kept in "VLTExportFolders.ini" in the data folder, and the first time in the
// home folder. The file holds one line per kind, "[CSV]/home/me/lists"; a missing or damaged
// file, or a folder that has gone meanwhile, gives the home folder.

#include <array>
#include <optional>
#include <string>

#include "common/ui_port.h"

namespace veltrane {

/// The kinds of export that remember their folder.
enum class ExportKind { Csv, Definitions, QuickExport, Images, Html };
inline constexpr std::size_t kExportKindCount = 5;

/// The name of the file in the data folder.
inline constexpr const char* kExportFoldersFileName = "VLTExportFolders.ini";

/// The last folder of each kind, by ExportKind; empty where none is known.
using ExportFolders = std::array<std::string, kExportKindCount>;

/// The folders kept in the file at path; empty ones for a missing or damaged file and for
/// lines it does not know.
ExportFolders ReadExportFolders(const std::string& path);

/// The file's text: one "[TAG]folder" line per known folder, each ended by CR LF.
std::string ExportFoldersText(const ExportFolders& folders);

/// The person's home folder ($HOME); empty when the environment names none.
std::string HomeFolder();

/// The folder a dialog of the kind starts in: the one kept in the file at path while it is
/// still a folder, else the home folder.
std::string ExportStartFolder(const std::string& path, ExportKind kind);

/// Keeps folder as the last of the kind in the file at path (replaced whole, so a failed write
/// leaves the old file). A folder whose name holds a line break is not kept. Returns whether
/// the file holds it now.
bool RememberExportFolder(const std::string& path, ExportKind kind, const std::string& folder);

/// "VLTExportFolders.ini" in the data folder; empty while there is no data folder, in which
/// case nothing is kept.
std::string ExportFoldersPath();

/// The folder picker of an export of the kind, titled title with prompt shown in it, started in
/// the kind's last folder; the chosen folder is kept for next time. No value when cancelled.
std::optional<std::string> PickExportFolder(ExportKind kind, const std::string& title,
                                            const std::string& prompt);

/// The Save dialog of an export of the kind, started in the kind's last folder; the chosen
/// file's folder is kept for next time. No value when cancelled.
std::optional<std::string> PickExportFile(ExportKind kind, SaveFileRequest request);

}  // namespace veltrane
