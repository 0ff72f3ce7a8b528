#pragma once
// Quick Export: whole object kinds of a server, without a search, into one definition file per
// kind in a chosen folder: "Forms - 300 - <server> - <time>.def" and the like. Each file is
// written through a temporary file and a rename, so a failed export leaves an older file as it
// was; every failed name look-up, export or write is reported by kind and file.

#include <array>
#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "arvocab/ar_types.h"

namespace veltrane {

/// The kinds, in the order they are exported.
enum class QuickExportKind { Forms, ActiveLinks, Filters, Escalations, Menus, Containers };
inline constexpr std::size_t kQuickExportKindCount = 6;

/// Which kinds to export (the six boxes of "Items to Export"), by QuickExportKind.
using QuickExportChoice = std::array<bool, kQuickExportKindCount>;

/// The word of the kind in file names and messages ("Forms", "Activelinks", ...).
const char* QuickExportKindWord(QuickExportKind kind);
/// The kind's name as the progress window shows it ("Forms", "Active Links", ...).
const char* QuickExportKindName(QuickExportKind kind);

/// The export's time as the file names carry it: "%B %d %Y [%I %M %S %p]" with English month
/// names, for example "May 07 2024 [03 04 05 PM]".
std::string QuickExportTimeText(const std::tm& localTime);

/// The file of one kind: "<folder>/<word> - <count> - <server> - <time>.def", the server name
/// made safe for a file name and the whole name fitted to the file system's length.
std::string QuickExportFileName(const std::string& folder, QuickExportKind kind, int count,
                                const std::string& server, const std::string& timeText);

/// What one Quick Export did.
struct QuickExportResult {
  std::vector<std::string> written;   ///< the files written, in kind order
  std::vector<std::string> problems;  ///< each failed look-up, export or write, by kind and file
  bool cancelled = false;             ///< Cancel ended it: the kind under way was not written
  bool stopped = false;  ///< Stop ended it: the kind under way was written as far as it got
};

/// How many objects one export call asks the server for.
inline constexpr std::size_t kQuickExportBatchSize = 100;

class Progress;

/// Exports the chosen kinds of the server of control into folder. A kind without objects writes
/// no file. Each kind is asked of the server batchSize objects at a time; its file holds them
/// all, as one call would have given them. With a progress window the bar counts the objects
/// and the window is pumped after every batch; Cancel ends the export before the next file,
/// Stop writes the objects of the kind under way exported so far, and neither touches the
/// files already written.
QuickExportResult RunQuickExport(arapi::ARControlStruct control, const std::string& folder,
                                 const QuickExportChoice& choice, const std::string& timeText,
                                 Progress* progress = nullptr,
                                 std::size_t batchSize = kQuickExportBatchSize);

/// The folder picker's title, and what it says.
inline constexpr const char* kQuickExportTitle = "Quick Export: Destination Folder";
inline constexpr const char* kQuickExportPrompt =
    "This option will backup all Form and Workflow definitions.\nSelect the destination folder:";

/// Quick Export of the chosen kinds: asks for the folder (starting in the one used last; a
/// cancelled picker ends it silently), exports under the progress window, then says
/// "Export Complete." and the folder, or what went wrong.
void QuickExport(arapi::ARControlStruct control, const QuickExportChoice& choice);

/// The message after a Quick Export into folder: "Export Complete." and the folder when every
/// chosen kind was written (or that there was nothing to export), else what was written, that it
/// was cancelled or stopped, and what went wrong.
std::string QuickExportMessage(const QuickExportResult& result, const std::string& folder);

}  // namespace veltrane
