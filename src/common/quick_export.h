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
};

/// Exports the chosen kinds of the server of control into folder. A kind without objects writes
/// no file.
QuickExportResult RunQuickExport(arapi::ARControlStruct control, const std::string& folder,
                                 const QuickExportChoice& choice, const std::string& timeText);

/// The folder picker's prompt.
inline constexpr const char* kQuickExportPrompt =
    "This option will backup all Form and Workflow definitions.\nSelect the destination folder:";

/// Quick Export of the chosen kinds: asks for the folder (a cancelled picker ends it silently),
/// exports with the hourglass shown, then says "Export Complete." or what went wrong.
void QuickExport(arapi::ARControlStruct control, const QuickExportChoice& choice);

/// The message after a Quick Export: "Export Complete." when every chosen kind was written (or
/// had nothing to write), else what went wrong.
std::string QuickExportMessage(const QuickExportResult& result);

}  // namespace veltrane
