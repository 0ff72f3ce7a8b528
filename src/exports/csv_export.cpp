/*
 * Turns a list into CSV text and saves it where the person chooses. Both public exports run
 * through ExportCsv, whose flag picks one of two texts; both texts come from CsvText, which fixes
 * the columns once and uses them for the header and for each selected row, so the fields stay
 * aligned. The text is built only after a file has been chosen.
 */
#include "exports/csv_export.h"

#include <vector>

#include "common/list/list_model.h"
#include "common/messages.h"
#include "common/texts/text_compare.h"
#include "exports/export_folders.h"
#include "exports/file_replace.h"

namespace veltrane {
namespace {

enum class CellRule {
  OneLine,  ///< line breaks become blanks, the whole text
  Cut,      ///< line breaks kept, at most 1023 characters
};

std::string OneLine(std::string_view text) {
  std::string line;
  line.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A CR LF pair becomes one blank, not two: "a\r\nb" gives "a b". A CR without a line feed
    // after it is copied unchanged.
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      line += ' ';
      ++i;
    } else {
      line += text[i] == '\n' ? ' ' : text[i];
    }
  }
  return line;
}

void AppendField(std::string& out, std::string_view text) {
  out += '"';
  for (const char c : text) {
    // An inner quote is written twice, so the cell 5" pipe becomes "5"" pipe" in the file.
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

void AppendLine(std::string& out, const std::vector<std::string_view>& fields) {
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) out += ',';
    AppendField(out, fields[i]);
  }
  out += "\r\n";
}

std::string CsvText(const ListModel& list, bool shownOnly, CellRule rule) {
  std::vector<int> columns;
  for (int column = 0; column < list.ColumnCount(); ++column) {
    if (!shownOnly || list.IsColumnShown(column)) columns.push_back(column);
  }
  std::string out;
  std::vector<std::string> captions;
  for (int column : columns) {
    captions.push_back(
        UpperCaseUtf8(FirstCharacters(list.Column(column).caption, kCsvCaptionCharacters)));
  }
  AppendLine(out, std::vector<std::string_view>(captions.begin(), captions.end()));
  std::vector<std::string> kept;
  std::vector<std::string_view> fields;
  for (int row : list.SelectedRows()) {
    kept.clear();
    fields.clear();
    for (int column : columns) {
      const std::string_view cell = list.CellText(row, column);
      if (rule == CellRule::OneLine) {
        kept.push_back(OneLine(cell));
      } else {
        kept.emplace_back(FirstCharacters(cell, kCsvListCellCharacters));
      }
    }
    // The views point into kept, so they are taken only once the row is complete: a growing vector
    // moves its strings, which can leave earlier views dangling.
    fields.assign(kept.begin(), kept.end());
    AppendLine(out, fields);
  }
  return out;
}

void ExportCsv(const ListModel& list, const std::string& defaultFileName, bool results) {
  // This tests the rows, not the selection: a list with rows but none selected still gives a file
  // holding just the header line.
  if (list.RowCount() == 0) {
    ShowMessage(kNoItemsToExport, true);
    return;
  }
  const std::optional<std::string> path = PickExportFile(
      ExportKind::Csv, {{}, defaultFileName, ".csv", "csv files (*.csv)|*.csv||", {}});
  if (!path) return;
  FileWriteResult written;
  {
    // The block ends the busy cursor's life before a message is shown.
    BusyCursor busy;
    written = WriteWholeFile(*path, results ? ResultsCsvText(list) : ListCsvText(list));
  }
  if (!written.written) {
    ShowMessage(FileNotWrittenText(*path, written.reason), true);
    return;
  }
  ShowPlainMessage(FileExportedText(*path));
}

}  // namespace

std::string ResultsCsvText(const ListModel& list) { return CsvText(list, true, CellRule::OneLine); }

std::string ListCsvText(const ListModel& list) { return CsvText(list, false, CellRule::Cut); }

void ExportResultsToCSV(const ListModel& list, const std::string& defaultFileName) {
  ExportCsv(list, defaultFileName, true);
}

void ExportListToCSV(const ListModel& list, const std::string& defaultFileName) {
  ExportCsv(list, defaultFileName, false);
}

}  // namespace veltrane
