/*
 * Builds one HTML page from a list's selected rows and shown columns and saves it where the person
 * chooses. WriteListHTML loads the options, asks for the path, has ListRowsPage build the whole
 * text in memory and then replaces the file.
 */
#include "htmldoc/list_rows_page.h"

#include <filesystem>

#include "common/messages.h"
#include "exports/export_folders.h"
#include "exports/file_replace.h"
#include "htmldoc/html_pieces.h"
#include "htmldoc/html_settings.h"

namespace veltrane {

std::string ListRowsPage(const ListModel& list, const std::string& title,
                         const std::string& serverName, const HtmlSettings& settings) {
  // Captions and cells both follow these indexes, which keeps them aligned: with column 1 of 0 to
  // 3 hidden, each row writes cells 0, 2 and 3.
  std::vector<int> shown;
  std::vector<std::string> captions;
  for (int column = 0; column < list.ColumnCount(); ++column) {
    if (!list.IsColumnShown(column)) continue;
    shown.push_back(column);
    captions.push_back(list.Column(column).caption);
  }
  std::string page = HTMLPageFrame(true, title, settings) + HTMLNavigation({}) +
                     HTMLListTableStart(captions, "Objects on " + serverName);
  // Counts rows on the page, not places in the list: selected rows 4 and 9 start as 0 and 1.
  int written = 0;
  for (const int row : list.SelectedRows()) {
    page += HTMLListRowStart(written++);
    for (const int column : shown) page += HTMLCell(list.CellText(row, column), false);
    page += HTMLListRowEnd();
  }
  return page + HTMLListTableEnd() + HTMLPageFrame(false, "", settings);
}

std::optional<ListPageExport> WriteListHTML(const ListModel& list,
                                            const std::string& defaultFileName,
                                            const std::string& serverName) {
  HtmlSettings settings;
  LoadHTMLOptions(&settings);
  if (list.RowCount() == 0) {
    ShowMessage("No items to export.", true);
    return std::nullopt;
  }
  SaveFileRequest request;
  request.defaultName = defaultFileName;
  request.defaultExtension = ".html";
  request.filter = "html files (*.html)|*.html||";
  const std::optional<std::string> path = PickExportFile(ExportKind::Html, request);
  if (!path) return std::nullopt;

  // Made absolute first, because a bare "a.html" has an empty parent path and the folder would
  // come out as "/".
  const std::filesystem::path file = std::filesystem::absolute(*path);
  ListPageExport result;
  result.file = file.string();
  result.folder = file.parent_path().string() + "/";
  BusyCursor busy;
  const std::string page = ListRowsPage(list, file.filename().string(), serverName, settings);
  // A failed write still returns a result, with the reason in its tally.
  if (ReplaceFile(file.string(), WithCrLf(page))) {
    result.tally.pagesWritten = 1;
  } else {
    result.tally.pagesFailed.push_back(file.filename().string() + ": cannot be written in " +
                                       result.folder);
  }
  return result;
}

}  // namespace veltrane
