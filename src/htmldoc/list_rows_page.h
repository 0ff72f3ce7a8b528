#pragma once
// The page of selected list rows: for the result lists whose objects have no pages of their own
// (images, messages, notifications, SQL results), one page that shows the selected rows and the
// shown columns of the list in the layout of the documentation pages.

#include <optional>
#include <string>

#include "common/list/list_model.h"
#include "htmldoc/html_settings.h"
#include "htmldoc/page_files.h"

namespace veltrane {

/// The page's text: the head titled title (with the banner of settings), a navigation
/// block without list, a table of the list's shown columns with the foot "Objects on <server>"
/// and one row per selected row in list order, and the foot.
std::string ListRowsPage(const ListModel& list, const std::string& title,
                         const std::string& serverName, const HtmlSettings& settings);

/// What WriteListHTML did: the saved page, its folder (ending in "/") and the tally.
struct ListPageExport {
  std::string file;
  std::string folder;
  ExportTally tally;
};

/// Reads the saved options, asks for the file with a Save dialog (defaultFileName, ".html",
/// starting in the folder of the last HTML export) and
/// writes the page there, titled with the chosen file's name, replacing a file the person chose to
/// replace. A list without rows shows "No items to export." and asks nothing. None when nothing was
/// to be done (no rows, or the dialog was cancelled).
std::optional<ListPageExport> WriteListHTML(const ListModel& list,
                                            const std::string& defaultFileName,
                                            const std::string& serverName);

}  // namespace veltrane
