/*
 * Carries an HTML export command from the selected rows to the closing message. RunHtmlExport
 * sends a kind with a fixed page name to the single-page export and looks up the others in a table
 * of writers that fill a chosen folder. The ExportTally ties the steps together: the writers note
 * in it what was written, missing or failed, AddSupportFiles adds the outcome of its copying, and
 * the message is built from it last. For that reason the return values of the writers are not
 * used.
 */
#include "htmldoc/html_export_commands.h"

#include <array>
#include <functional>

#include "common/ar/ar_access.h"
#include "common/messages.h"
#include "exports/export_folders.h"
#include "htmldoc/active_link_guide_pages.h"
#include "htmldoc/active_link_pages.h"
#include "htmldoc/application_pages.h"
#include "htmldoc/field_pages.h"
#include "htmldoc/filter_guide_pages.h"
#include "htmldoc/filter_pages.h"
#include "htmldoc/form_pages.h"
#include "htmldoc/list_rows_page.h"
#include "htmldoc/menu_pages.h"
#include "htmldoc/packing_list_pages.h"
#include "htmldoc/support_files.h"
#include "htmldoc/web_service_pages.h"
#include "resources/ids.h"

namespace veltrane {
namespace {

// The longest AR System object name, in characters.
constexpr std::size_t kMaxNameCharacters = 254;
// How many names a message lists before it counts the rest.
constexpr std::size_t kNamesShown = 10;

// What a person selected: the first column's names; for fields their ids and forms.
struct Selection {
  // For fields these are the ids as text, not the field names.
  std::vector<std::string> names;
  // For fields parallel to names, one form for each id; empty for the other kinds.
  std::vector<std::string> forms;
};

using KindWriter = std::function<int(ExportFolder&, const arapi::ARControlStruct&, const Selection&,
                                     const HtmlSettings&, const arapi::ARGroupInfoList&)>;

struct KindExport {
  ObjectType type;
  KindWriter write;
};

// A writer that takes the selected names.
template <class Writer>
KindWriter ByName(Writer writer) {
  // Passes on the names and leaves the selection's forms aside. The writer is captured by value
  // because the returned function outlives this call.
  return [writer](ExportFolder& folder, const arapi::ARControlStruct& control,
                  const Selection& selection, const HtmlSettings& settings,
                  const arapi::ARGroupInfoList& groups) {
    return writer(folder, control, selection.names, settings, groups);
  };
}

// A writer that takes the selected names and shows no groups.
template <class Writer>
KindWriter ByNameWithoutGroups(Writer writer) {
  return [writer](ExportFolder& folder, const arapi::ARControlStruct& control,
                  const Selection& selection, const HtmlSettings& settings,
                  const arapi::ARGroupInfoList&) {
    return writer(folder, control, selection.names, settings);
  };
}

int WriteSelectedFields(ExportFolder& folder, const arapi::ARControlStruct& control,
                        const Selection& selection, const HtmlSettings& settings,
                        const arapi::ARGroupInfoList& groups) {
  // A field id has meaning only together with its form, so both lists are passed and neither
  // adapter above fits.
  return WriteFieldsHTML(folder, control, selection.names, selection.forms, settings, groups);
}

// Whether the kind documents whole forms or applications, whose options dialog offers the
// object rows.
bool CrossReference(ObjectType type) {
  return type == ObjectType::Forms || type == ObjectType::Applications;
}

// The size must match the rows. One row too many does not compile, but a size larger than the
// number of rows leaves entries with an empty write function, which throws when called.
const std::array<KindExport, 11>& KindExports() {
  static const std::array<KindExport, 11> exports = {{
      {ObjectType::Forms, ByName(WriteFormsHTML)},
      {ObjectType::ActiveLinks, ByName(WriteActiveLinksHTML)},
      {ObjectType::Filters, ByNameWithoutGroups(WriteFiltersHTML)},
      {ObjectType::Escalations, ByNameWithoutGroups(WriteEscalationsHTML)},
      {ObjectType::ActiveLinkGuides, ByName(WriteActiveLinkGuidesHTML)},
      {ObjectType::FilterGuides, ByNameWithoutGroups(WriteFilterGuidesHTML)},
      {ObjectType::Applications, ByName(WriteApplicationsHTML)},
      {ObjectType::PackingLists, ByNameWithoutGroups(WritePackingListsHTML)},
      {ObjectType::WebServices, ByName(WriteWebServicesHTML)},
      {ObjectType::Menus, ByNameWithoutGroups(WriteMenusHTML)},
      {ObjectType::Fields, WriteSelectedFields},
  }};
  return exports;
}

// The pointer leads into the static table and stays good; null means that the kind has no folder
// export.
const KindExport* KindExportOf(ObjectType type) {
  for (const KindExport& kind : KindExports()) {
    if (kind.type == type) return &kind;
  }
  return nullptr;
}

// The page name a single-page list offers in its Save dialog; empty for the other lists.
std::string SinglePageName(ObjectType type) {
  // The answer also picks the route in RunHtmlExport: a kind given a name here never reaches the
  // table of writers.
  switch (type) {
    case ObjectType::Images:
      return "ImageList.html";
    case ObjectType::Messages:
      return "MessageList.html";
    case ObjectType::Notifications:
      return "NotificationList.html";
    case ObjectType::SqlResults:
      return "SQL.html";
    default:
      return {};
  }
}

std::size_t CharacterCount(const std::string& text) {
  std::size_t count = 0;
  for (const char c : text) {
    // In UTF-8 the bytes after the first of a character have the form 10xxxxxx, so only the other
    // bytes are counted. For "é", the bytes C3 A9, C3 counts and A9 does not, which gives 1.
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
  }
  return count;
}

// Callers put the verb into both phrases, so 1 gives "1 object is" and 2 gives "2 objects are".
// Zero takes the plural.
std::string Plural(std::size_t count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

std::string NameList(const std::vector<std::string>& names) {
  std::string text;
  // Twelve names give the first ten, separated by commas, and then " and 2 more".
  for (std::size_t i = 0; i < names.size() && i < kNamesShown; ++i) {
    text += (i == 0 ? "" : ", ") + names[i];
  }
  if (names.size() > kNamesShown)
    text += " and " + std::to_string(names.size() - kNamesShown) + " more";
  return text;
}

// Whether the export wrote every page it was to write, and nothing else is to be said.
bool Complete(const ExportTally& tally) {
  // Both the choice of message box and the text of HtmlExportMessage rest on this test. A new
  // tally entry worth telling must be added here as well, or the short text is returned before the
  // entry is reached.
  return !tally.cancelled && tally.pagesWritten > 0 && !HtmlExportFailed(tally) && !tally.stopped &&
         tally.pagesExisting.empty() && tally.namesMissing.empty() && tally.namesSharing.empty() &&
         tally.groupsFailure.empty() && tally.supportKept.empty();
}

// Whether the message has nothing to tell but pages written and support files of the folder's
// own that were kept: news, not a warning.
bool OnlyKeptSupportFiles(const ExportTally& tally) {
  // Works on a copy, so the kept files are still in the caller's tally when the message lists
  // them.
  ExportTally plain = tally;
  plain.supportKept.clear();
  return Complete(plain);
}

// The message at the end; a complete export of one page names its file.
void ShowExportMessage(const ExportTally& tally, const std::string& folder,
                       const std::string& page = {}) {
  // The page name is used only here; once there is anything else to tell, the full text about the
  // folder is shown. The flag passed to ShowMessage is true only for a failure, so a stop or a
  // missing name alone does not set it.
  if (Complete(tally)) {
    ShowPlainMessage(page.empty() ? HtmlExportMessage(tally, folder) : FileExportedText(page));
  } else if (OnlyKeptSupportFiles(tally)) {
    ShowPlainMessage(HtmlExportMessage(tally, folder));
  } else {
    ShowMessage(HtmlExportMessage(tally, folder), HtmlExportFailed(tally));
  }
}

// The pages written need the style sheet and pictures beside them; a folder that got no page
// gets no support file either.
void AddSupportFiles(ExportTally& tally, const std::string& folder) {
  if (tally.pagesWritten == 0) return;
  // This has to happen before the message is made, since a file that failed or was kept changes
  // which message is shown.
  SupportFilesCopy copy = CopyHTMLSupportFiles(folder);
  tally.supportFailed = std::move(copy.failed);
  tally.supportKept = std::move(copy.kept);
}

void RunSinglePageExport(ObjectType type, const ListModel& list,
                         const arapi::ARControlStruct& control) {
  std::optional<ListPageExport> result = WriteListHTML(list, SinglePageName(type), control.server);
  // Without a result the command ends here, with no support files copied and no message.
  if (!result) return;
  AddSupportFiles(result->tally, result->folder);
  ShowExportMessage(result->tally, result->folder, result->file);
}

// The column of a caption; -1 when the list has none.
int ColumnOf(const ListModel& list, const std::string& caption) {
  // The caption must match exactly, and the first matching column wins.
  for (int column = 0; column < list.ColumnCount(); ++column) {
    if (list.Column(column).caption == caption) return column;
  }
  return -1;
}

// The selected rows' names (for fields: their ids and forms); none, after a message, when a
// name is longer than any AR System name.
std::optional<Selection> SelectedObjects(ObjectType type, const ListModel& list,
                                         const std::vector<int>& selected) {
  const bool fields = type == ObjectType::Fields;
  const int nameColumn = fields ? ColumnOf(list, "ID") : 0;
  const int formColumn = fields ? ColumnOf(list, "Form") : -1;
  // Only a field list can fail this test, when it lacks one of its two columns; the export then
  // ends without a message.
  if (nameColumn < 0 || (fields && formColumn < 0)) return std::nullopt;
  Selection selection;
  for (const int row : selected) {
    for (const int column : {nameColumn, formColumn}) {
      // For kinds other than fields formColumn is -1, so only the name column is checked.
      if (column < 0) continue;
      const std::string name(list.CellText(row, column));
      // The limit is in characters and not bytes: 254 two-byte letters take 508 bytes and still
      // pass. One name that is too long rejects the whole selection.
      if (CharacterCount(name) > kMaxNameCharacters) {
        ShowMessage("The name \"" + name.substr(0, 60) +
                        "...\" is longer than 254 characters, which no AR System object name "
                        "is. Nothing was exported.",
                    true);
        return std::nullopt;
      }
    }
    selection.names.emplace_back(list.CellText(row, nameColumn));
    if (fields) selection.forms.emplace_back(list.CellText(row, formColumn));
  }
  return selection;
}

void RunKindExport(const KindExport& kind, const ListModel& list,
                   const arapi::ARControlStruct& control, const HtmlOptionsPrompt& askOptions) {
  arapi::ARGroupInfoList groups;
  // A failed read does not end the export. The result is kept until the folder exists, because the
  // note about it goes into the folder's tally.
  const int groupsRead = GetGroupList(control, &groups);
  const std::vector<int> selected = list.SelectedRows();
  if (selected.empty()) return;
  // The folder, the names and the options are all settled before a writer runs, so backing out at
  // any of these steps leaves no page behind.
  const std::optional<std::string> picked =
      PickExportFolder(ExportKind::Html, kHtmlFolderTitle, kHtmlFolderPrompt);
  if (!picked) return;
  const std::optional<std::string> folderPath = ExportFolderPath(*picked);
  if (!folderPath) return;
  const std::optional<Selection> selection = SelectedObjects(kind.type, list, selected);
  if (!selection) return;
  const std::optional<HtmlSettings> settings = askOptions(!CrossReference(kind.type));
  if (!settings) return;

  ExportFolder folder(*folderPath);
  if (groupsRead != arapi::AR_RETURN_OK) {
    // This is half a sentence: HtmlExportMessage puts it after "so" and adds the full stop.
    folder.Tally().groupsFailure = "the pages show no permissions";
  }
  {
    // The inner block ends the busy cursor before the message is shown.
    BusyCursor busy;
    kind.write(folder, control, *selection, *settings, groups);
  }
  // After a cancel the pages have been removed, so a style sheet and pictures would be left with
  // nothing to serve.
  if (!folder.Tally().cancelled) AddSupportFiles(folder.Tally(), folder.Path());
  ShowExportMessage(folder.Tally(), folder.Path());
}

}  // namespace

std::optional<std::string> ExportFolderPath(const std::string& picked) {
  if (picked.empty()) return std::nullopt;
  // File names can then be appended directly: "/out" becomes "/out/", and "/out/" stays as it is.
  return picked.back() == '/' ? picked : picked + "/";
}

void RunHtmlExport(int commandId, ObjectType objectType, const ListModel& list,
                   const arapi::ARControlStruct& control, const HtmlOptionsPrompt& askOptions) {
  // These two commands fix the kind themselves, whatever type the caller passed.
  if (commandId == ids::kExportFormsHtmlDetails) objectType = ObjectType::Forms;
  if (commandId == ids::kExportApplicationsHtmlDetails) objectType = ObjectType::Applications;
  if (!SinglePageName(objectType).empty()) {
    RunSinglePageExport(objectType, list, control);
  } else if (const KindExport* kind = KindExportOf(objectType)) {
    // A kind that has neither a page name nor a writer falls through, and the command does
    // nothing.
    RunKindExport(*kind, list, control, askOptions);
  }
}

bool HtmlExportFailed(const ExportTally& tally) {
  // Only pages, support files or server data that could not be had count as failure. A stop,
  // missing names, pages already there and unread groups are told in the message but do not make
  // it an error.
  return !tally.pagesFailed.empty() || !tally.supportFailed.empty() || !tally.serverFailure.empty();
}

std::string HtmlExportMessage(const ExportTally& tally, const std::string& folder) {
  // A cancel outranks all else in the tally, as none of the pages remains to be told about.
  if (tally.cancelled) {
    return "The export was cancelled. The pages it had written into " + folder +
           " were removed again.";
  }
  // From here on at least one thing needs telling; each finding adds a line of its own, and the
  // findings can occur together.
  if (Complete(tally)) return FolderExportedText(folder);
  std::string text =
      tally.pagesWritten > 0
          ? "The export wrote " +
                Plural(static_cast<std::size_t>(tally.pagesWritten), "page", "pages") + " into " +
                folder + "."
          : "The export wrote no page into " + folder + ".";
  if (tally.stopped) text += "\nIt was stopped before every object was written.";
  if (!tally.serverFailure.empty()) {
    text += "\nThe server could not give the objects: " + tally.serverFailure + ".";
  }
  if (!tally.namesMissing.empty()) {
    text += '\n' + Plural(tally.namesMissing.size(), "object is", "objects are") +
            " no longer on the server: " + NameList(tally.namesMissing) + ".";
  }
  if (!tally.namesSharing.empty()) {
    text += "\n" +
            Plural(tally.namesSharing.size(), "pair of names shares", "pairs of names share") +
            " one page, as their file names are alike: " + NameList(tally.namesSharing) + ".";
  }
  if (!tally.pagesExisting.empty()) {
    text += '\n' + Plural(tally.pagesExisting.size(), "page was", "pages were") +
            " in the folder already and left as " +
            (tally.pagesExisting.size() == 1 ? "it was: " : "they were: ") +
            NameList(tally.pagesExisting) + ".";
  }
  if (!tally.pagesFailed.empty()) {
    text += '\n' + Plural(tally.pagesFailed.size(), "page", "pages") +
            " could not be written: " + NameList(tally.pagesFailed) + ".";
  }
  if (!tally.groupsFailure.empty()) {
    text += "\nThe server's groups could not be read, so " + tally.groupsFailure + ".";
  }
  if (!tally.supportFailed.empty()) {
    text +=
        "\nThe style sheet and pictures could not all be copied: " + NameList(tally.supportFailed) +
        ".";
  }
  if (!tally.supportKept.empty()) {
    // The verb follows the number of files: one "differs" and "was kept", two "differ" and "were
    // kept".
    const bool one = tally.supportKept.size() == 1;
    text += "\nThe folder's own " + NameList(tally.supportKept) +
            (one ? " differs from the program's and was kept as it was."
                 : " differ from the program's and were kept as they were.");
  }
  return text;
}

}  // namespace veltrane
