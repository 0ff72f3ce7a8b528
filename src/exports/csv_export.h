#pragma once
// The CSV files of lists: a header line of the upper-cased column captions, then one line per
// selected row in list order; every field in double quotes with its inner quotes doubled,
// fields separated by commas, lines ending in CR LF, UTF-8 as the lists hold their texts.
//
// Result lists of a server window write the columns the person sees and put each line break
// inside a cell as one blank; every other list writes all its columns, each cell cut at 1023
// characters, line breaks kept.

#include <string>

namespace veltrane {

class ListModel;

/// The most characters of a column caption in the header line.
inline constexpr std::size_t kCsvCaptionCharacters = 255;
/// The most characters of a cell written by the writer of other lists.
inline constexpr std::size_t kCsvListCellCharacters = 1023;

/// The file's text for a result list: the shown columns (width above 0) only, line breaks in
/// cells turned into blanks.
std::string ResultsCsvText(const ListModel& list);

/// The file's text for any other list: every column, cells cut at 1023 characters.
std::string ListCsvText(const ListModel& list);

/// Writes the selected rows of a result list to a CSV file the person chooses (the Save dialog
/// offers defaultFileName). An empty list says "No items to export."; a cancelled dialog ends
/// silently; a file that cannot be written is named with the reason and left as it was;
/// otherwise "Export complete." and the file. The dialog starts in the folder used last.
void ExportResultsToCSV(const ListModel& list, const std::string& defaultFileName);

/// The same for the lists of the other windows (every column, cells cut at 1023 characters).
void ExportListToCSV(const ListModel& list, const std::string& defaultFileName);

}  // namespace veltrane
