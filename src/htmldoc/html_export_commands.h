#pragma once
// The HTML commands of the server window's result lists: "HTML Details" of the forms list,
// "HMTL Details" of the applications list and "HTML" of every other list. They collect the
// selected objects, ask for the folder and the options, run the writer of the list's kind,
// copy the support files beside the pages and say what was written.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "arvocab/ar_types.h"
#include "common/list/list_model.h"
#include "common/object_type.h"
#include "htmldoc/html_settings.h"
#include "htmldoc/page_files.h"

namespace veltrane {

/// The title of the folder picker of every HTML export, and the warning it shows.
inline constexpr const char* kHtmlFolderTitle = "HTML Export: Destination Folder";
inline constexpr const char* kHtmlFolderPrompt =
    "Warning: If you choose a folder containing files with the same name they may be over "
    "written.";

/// Shows the options dialog, its object rows greyed when objectOptionsDisabled: the options the
/// person confirmed (and saved), or none when the dialog was cancelled.
using HtmlOptionsPrompt = std::function<std::optional<HtmlSettings>(bool objectOptionsDisabled)>;

/// The export command commandId on the list of objectType, whose rows came from the server of
/// control. Nothing happens without a selected row (the single-page lists excepted) or when the
/// person cancels a dialog; a name longer than 254 characters is refused with a message before
/// anything is written. The folder picker starts in the folder used last. The support files go
/// beside the pages only when a page was written, and only where the folder has none of its own.
/// At the end a message says "Export complete." and where the pages are when every page was
/// written, else what was written and what was not, and why.
void RunHtmlExport(int commandId, ObjectType objectType, const ListModel& list,
                   const arapi::ARControlStruct& control, const HtmlOptionsPrompt& askOptions);

/// The folder picked, with "/" appended unless it ends in one; none for an empty path.
std::optional<std::string> ExportFolderPath(const std::string& picked);

/// The message at the end of an export into folder: "Export complete." and the folder when
/// pages were written and nothing was left out; else the pages written, those left as they were,
/// the objects no longer on the server, the pages and support files that could not be written and
/// why, the folder's own support files that were kept, or that the export was stopped or
/// cancelled.
std::string HtmlExportMessage(const ExportTally& tally, const std::string& folder);

/// Whether HtmlExportMessage reports a failure (a page, support file or server call that
/// failed), so that the message shows as an error.
bool HtmlExportFailed(const ExportTally& tally);

}  // namespace veltrane
