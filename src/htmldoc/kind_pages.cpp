/*
 * Turns a fetch callback and a kind's texts into a list page plus one page per object. Both
 * writers look for the list page first, then fetch, open the list file, write a row and a page for
 * each object that exists, and commit the list last. What the return value cannot tell, such as
 * missing names or a server failure, gathers in the folder's tally. ListContext holds references
 * to the writer's arguments and fetched objects, so it must not outlive the call that builds it.
 */
#include "htmldoc/kind_pages.h"

#include "arapi/server_session.h"
#include "common/operation_flags.h"
#include "common/ui_port.h"
#include "htmldoc/html_pieces.h"
#include "htmldoc/page_names.h"

namespace veltrane {
namespace {

// What the pages of one list share.
struct ListContext {
  ExportFolder& folder;
  const KindPageTexts& texts;
  const KindObjects& objects;
  const HtmlSettings& settings;
  std::string serverName;
  std::string serverText;
  std::string homePage;
  PageLinks links;
  // Built from settings once and reused for each object page; settings must stay declared above
  // it, since members are initialised in that order.
  std::string foot = HTMLPageFrame(false, "", settings);
};

std::string ListTop(const ListContext& list) {
  PageTop top{list.texts.listTitle,
              "",
              list.texts.listTypeText,
              list.serverText,
              {{list.homePage, "HOME"}}};
  return HTMLPageTop(top, list.settings) +
         HTMLListTableStart(list.texts.columns, list.texts.footNoun + " on " + list.serverName);
}

std::string ListRow(const ListContext& list, int i, const std::string& page) {
  return HTMLListRowStart(i) + HTMLNameCell(page, list.objects.Name(i)) +
         list.objects.ListCells(i) + HTMLListRowEnd();
}

// The object's page, unless the folder has it already.
void WriteObjectPage(const ListContext& list, int i, const std::string& page) {
  const std::string& name = list.objects.Name(i);
  // The name lets the folder notice two objects that share one file name: the second keeps its
  // list row, gets no page, and both names go into the tally.
  if (list.folder.FoundExisting(page, name)) return;
  PageFile file(list.folder, page, name);
  // The PageFile constructor has already noted the failure in the tally, and the list goes on with
  // the next object.
  if (!file.IsOpen()) return;
  PageTop top{name, name, list.texts.objectTypeText, list.serverText, {{list.homePage, "HOME"}}};
  // Each part goes into the page's buffer as it is, with no copy of the whole page between.
  file.Write(HTMLPageTop(top, list.settings));
  file.Write(list.objects.PageBody(i, list.links));
  file.Write(list.foot);
  // Without Commit the destructor would throw the page away. Its outcome needs no check here, as
  // Commit tallies it.
  file.Commit();
}

// Writes the row and the page of object i; false when it does not exist.
bool WriteObject(const ListContext& list, PageFile& listFile, int i) {
  if (!list.objects.Exists(i)) {
    list.folder.Tally().namesMissing.push_back(list.objects.Name(i));
    return false;
  }
  const std::string page = list.objects.PageName(i, list.texts.type);
  listFile.Write(ListRow(list, i, page));
  WriteObjectPage(list, i, page);
  // True says only that the object exists; its page may have been found in the folder or have
  // failed to be written.
  return true;
}

std::string ProgressText(const KindPageTexts& texts, int number, int names) {
  return "Writing " + texts.progressNoun + " " + std::to_string(number) + " of " +
         std::to_string(names);
}

// The fetch, its failure noted in the tally; null when it gave nothing.
std::unique_ptr<KindObjects> Fetch(ExportFolder& folder, const ObjectFetch& fetch) {
  FetchedObjects fetched = fetch();
  // Set only on failure, so a later fetch that succeeds does not wipe out the message of an
  // earlier one for the same folder.
  if (!fetched.failure.empty()) folder.Tally().serverFailure = fetched.failure;
  std::vector<std::string>& missing = folder.Tally().namesMissing;
  missing.insert(missing.end(), fetched.missing.begin(), fetched.missing.end());
  if (!fetched.objects) return nullptr;
  // Names that are gone count in the tally as they are met; only a fetch without a single
  // object writes nothing at all.
  for (int i = 0; i < fetched.objects->Count(); ++i) {
    if (fetched.objects->Exists(i)) return std::move(fetched.objects);
  }
  // No row loop follows a null result, so the names WriteObject would have noted are added here.
  // Adding them before the loop above has decided would count them twice.
  for (int i = 0; i < fetched.objects->Count(); ++i) {
    folder.Tally().namesMissing.push_back(fetched.objects->Name(i));
  }
  return nullptr;
}

}  // namespace

std::string FailureOf(const arapi::ARStatusList& status) {
  if (status.empty()) return {};
  const arapi::ARStatusStruct& first = status.statusList.front();
  // Number 12 with text "Not found" and appended text "Menu A" gives "message 12: Not found (Menu
  // A)"; without appended text the brackets are left out.
  return "message " + std::to_string(first.messageNum) + ": " + first.messageText.value_or("") +
         (first.appendedText && !first.appendedText->empty() ? " (" + *first.appendedText + ")"
                                                             : std::string());
}

std::string KindObjects::PageName(int i, ObjectType type) const {
  return ObjectPageName(type, Name(i));
}

std::string PageLinks::PageIfThere(const std::string& page) const {
  if (!enabled || folder == nullptr || !folder->CanLink(page)) return {};
  return page;
}

std::string PageLinks::FormPage(const std::string& formName) const {
  if (!enabled || forms == nullptr) return {};
  // Comparing at formIndex first spares a search through all forms for the most frequent link. The
  // default index is the largest size_t, which fails the bounds test and leads to the search.
  const bool own = formIndex < forms->size() && (*forms)[formIndex] == formName;
  if (!own && IsNameInList(*forms, formName) == 0) return {};
  // The folder is not asked, so a form can be linked before its page is written.
  return ObjectPageName(ObjectType::Forms, formName);
}

int WriteListExport(ExportFolder& folder, const KindPageTexts& texts, const ObjectFetch& fetch,
                    int names, const HtmlSettings& settings, const std::string& serverName) {
  // The fetch and the look-ups of every page read one server file.
  const arapi::ServerCallBatch batch;
  // Cleared ahead of every return, so a Stop or Cancel from an earlier export does not stay set
  // when this one ends early.
  SetStopFlag(0);
  SetCancelFlag(0);
  const std::string listPage = ListPageName(texts.type);
  if (folder.FoundExisting(listPage)) return 1;
  const std::unique_ptr<KindObjects> objects = Fetch(folder, fetch);
  if (!objects) return 0;
  PageFile listFile(folder, listPage);
  if (!listFile.IsOpen()) return 1;

  std::unique_ptr<Progress> progress = CurrentUi().BeginProgress("Progress");
  // The range counts the names asked for, not the objects returned: with 10 names and 8 objects
  // the last text reads "8 of 10".
  progress->SetRange(0, names, 1);
  progress->SetText(ProgressText(texts, 1, names));
  progress->PumpMessages();

  // The empty PageLinks leaves links off, and HOME leads to this list page itself.
  const ListContext list{folder,   texts, *objects, settings, serverName, ServerText(serverName),
                         listPage, {}};
  listFile.Write(ListTop(list));
  for (int i = 0; i < objects->Count(); ++i) {
    WriteObject(list, listFile, i);
    progress->SetText(ProgressText(texts, i + 1, names));
    progress->SetPos(i);
    progress->PumpMessages();
    // Tested before Stop, so Cancel wins when both are set. The list page is not committed yet, so
    // it is not among the pages removed here; the destructor of listFile discards its temporary
    // file.
    if (progress->Cancelled()) {
      SetCancelFlag(1);
      folder.Tally().cancelled = true;
      folder.RemoveWrittenPages();
      return 0;
    }
    // Leaving the loop still writes the foot and commits: a Stop seen after the third object gives
    // a finished list of the first three, and the result is 1.
    if (progress->Stopped()) {
      SetStopFlag(1);
      folder.Tally().stopped = true;
      break;
    }
  }
  listFile.Write(HTMLListTableEnd() + HTMLPageFrame(false, "", settings));
  listFile.Commit();
  return 1;
}

int WriteFormList(ExportFolder& folder, const std::string& listBaseName, const KindPageTexts& texts,
                  const ObjectFetch& fetch, PageLinks links, const HtmlSettings& settings,
                  const std::string& serverName) {
  const arapi::ServerCallBatch batch;
  // The fitted name is the one looked up and written, so it may differ from the plain listBaseName
  // with its extension.
  const std::string listPage = FitFileName(listBaseName + ".html");
  if (folder.FoundExisting(listPage)) return 1;
  const std::unique_ptr<KindObjects> objects = Fetch(folder, fetch);
  if (!objects) return 0;
  PageFile listFile(folder, listPage);
  if (!listFile.IsOpen()) return 1;
  // Set here whatever the caller passed, so the look-ups for links ask the same folder the pages
  // go to.
  links.enabled = true;
  links.folder = &folder;
  const ListContext list{folder,    texts,           *objects,
                         settings,  serverName,      ServerText(serverName),
                         kHomePage, std::move(links)};
  listFile.Write(ListTop(list));
  for (int i = 0; i < objects->Count(); ++i) WriteObject(list, listFile, i);
  listFile.Write(HTMLListTableEnd() + HTMLPageFrame(false, "", settings));
  listFile.Commit();
  return 1;
}

}  // namespace veltrane
