/*
 * Exports object definitions through the server and saves them as one file. The public entry
 * points turn list rows into DefinitionItems and hand them to WriteDefinitionFile, which asks for
 * the path, lets ExportDefinitionItems collect the text, and writes it only when at least one
 * object came through. What the person is told follows from the ExportedDefinitions counts and
 * failures together with the result of the write.
 */
#include "exports/definition_export.h"

#include <array>
#include <utility>

#include "arapi/ar_operations.h"
#include "common/list/list_model.h"
#include "common/messages.h"
#include "common/texts/text_compare.h"
#include "exports/export_folders.h"
#include "exports/file_replace.h"

namespace veltrane {
namespace {

// The type texts in the order the file holds their objects.
constexpr std::array<std::pair<std::string_view, std::uint32_t>, 7> kTypes = {{
    {"Form", arapi::AR_STRUCT_ITEM_SCHEMA},
    {"Active Link", arapi::AR_STRUCT_ITEM_ACTIVE_LINK},
    {"Image", arapi::AR_STRUCT_ITEM_IMAGE},
    {"Filter", arapi::AR_STRUCT_ITEM_FILTER},
    {"Escalation", arapi::AR_STRUCT_ITEM_ESCALATION},
    {"Menu", arapi::AR_STRUCT_ITEM_CHAR_MENU},
    {"Container", arapi::AR_STRUCT_ITEM_CONTAINER},
}};

// The most failures a message names one by one.
constexpr std::size_t kNamedFailures = 10;

// Uses the first status entry only, falling back to its number when it has no message text: a lone
// number 303 reads "error 303". The appended text follows after a colon when it is not empty.
std::string StatusReason(const arapi::ARStatusList& status) {
  if (status.empty()) return "the server gave no reason";
  const arapi::ARStatusStruct& first = status.statusList.front();
  std::string reason = first.messageText.value_or("error " + std::to_string(first.messageNum));
  if (first.appendedText && !first.appendedText->empty()) reason += ": " + *first.appendedText;
  return reason;
}

struct ExportCall {
  bool ok = false;
  std::string text;
  std::string reason;
};

// One server call for all the items given. A call counts as good only when the status list stays
// empty, so an entry of any severity makes it a failure. The reason is copied out before the
// status list is freed.
ExportCall CallExport(arapi::ARControlStruct control,
                      const std::vector<const DefinitionItem*>& items) {
  arapi::ARStructItemList list;
  for (const DefinitionItem* item : items)
    list.structItemList.push_back({item->type, item->name, {}});
  ExportCall call;
  arapi::ARStatusList status;
  arapi::ARExport(&control, &list, nullptr, 0, 0, nullptr, &call.text, &status);
  call.ok = status.empty();
  if (!call.ok) call.reason = StatusReason(status);
  arapi::FreeARStatusList(&status);
  return call;
}

// Takes the type text the item carries, else the one known for its code, else "Object", so a
// failure line has a title even for an unknown type.
std::string ItemTitle(const DefinitionItem& item) {
  const std::string type =
      item.typeText.empty() ? std::string(DefinitionTypeText(item.type)) : item.typeText;
  return (type.empty() ? "Object" : type) + " \"" + item.name + "\"";
}

// Each failure starts on its own line. With 12 failures the first ten are listed, followed by "and
// 2 more".
std::string FailureList(const std::vector<std::string>& failures) {
  std::string text;
  for (std::size_t i = 0; i < failures.size() && i < kNamedFailures; ++i) {
    text += "\n" + failures[i];
  }
  if (failures.size() > kNamedFailures) {
    text += "\nand " + std::to_string(failures.size() - kNamedFailures) + " more";
  }
  return text;
}

// Exports the items into the file the person chooses and says how it went.
void WriteDefinitionFile(const std::vector<DefinitionItem>& items, const std::string& fileName,
                         arapi::ARControlStruct control) {
  if (items.empty()) {
    ShowMessage(kNoItemsToExport, true);
    return;
  }
  const std::optional<std::string> path = PickExportFile(
      ExportKind::Definitions, {{}, fileName, ".def", "def files (*.def)|*.def||", {}});
  if (!path) return;
  ExportedDefinitions exported;
  FileWriteResult written;
  {
    BusyCursor busy;
    exported = ExportDefinitionItems(control, items);
    // Writing is skipped when nothing was exported, which is what keeps an existing file at the
    // chosen path untouched.
    if (exported.exported > 0) written = WriteWholeFile(*path, DefinitionFileText(exported.text));
  }
  // This case has to be tested first: without an export no write took place, so written is still
  // in its initial state and would hold no reason to show.
  if (exported.exported == 0) {
    ShowMessage(NothingExportedText(*path, exported), true);
  } else if (!written.written) {
    ShowMessage(FileNotWrittenText(*path, written.reason), true);
  } else if (!exported.failures.empty()) {
    ShowMessage(PartlyExportedText(*path, exported), true);
  } else {
    ShowPlainMessage(FileExportedText(*path));
  }
}

}  // namespace

void DefinitionPairs::Add(std::string type, std::string name) {
  objectTypes.push_back(std::move(type));
  objectNames.push_back(std::move(name));
}

std::optional<std::uint32_t> DefinitionTypeCode(std::string_view typeText) {
  for (const auto& [text, code] : kTypes) {
    if (text == typeText) return code;
  }
  return std::nullopt;
}

std::string_view DefinitionTypeText(std::uint32_t type) {
  for (const auto& [text, code] : kTypes) {
    if (code == type) return text;
  }
  return {};
}

std::vector<DefinitionItem> DefinitionItemsOfList(const ListModel& list) {
  std::vector<DefinitionItem> items;
  // The types form the outer loop, so the result is grouped in the order of kTypes whatever the
  // order of the rows: the rows Filter A, Form B, Filter C come out as B, A, C.
  for (const auto& [text, code] : kTypes) {
    for (int row = 0; row < list.RowCount(); ++row) {
      if (list.CellText(row, 0) == text) {
        items.push_back({code, std::string(list.CellText(row, 1)), std::string(text)});
      }
    }
  }
  return items;
}

std::vector<DefinitionItem> SelectedDefinitionItems(const ListModel& list, std::uint32_t type) {
  std::vector<DefinitionItem> items;
  for (int row : list.SelectedRows()) {
    items.push_back(
        {type, std::string(list.CellText(row, 0)), std::string(DefinitionTypeText(type))});
  }
  return items;
}

// Tries everything in one call, and only on failure probes the items singly before a last call for
// those that passed. For three items of which one fails that makes 1 + 3 + 1 = 5 calls, two
// exported objects and one failure. When the first call succeeds, it is the only one.
ExportedDefinitions ExportDefinitionItems(arapi::ARControlStruct control,
                                          const std::vector<DefinitionItem>& items) {
  ExportedDefinitions exported;
  // Holds pointers into items, which therefore must stay unchanged until the function returns.
  std::vector<const DefinitionItem*> named;
  for (const DefinitionItem& item : items) {
    // Overlong names are sorted out before any call, so they cannot make the joint call fail; 254
    // characters still pass and 255 do not.
    if (CharacterCount(item.name) > kDefinitionNameCharacters) {
      exported.failures.push_back(ItemTitle(item) + ": the name is longer than " +
                                  std::to_string(kDefinitionNameCharacters) + " characters");
    } else {
      named.push_back(&item);
    }
  }
  if (named.empty()) return exported;
  ++exported.calls;
  ExportCall whole = CallExport(control, named);
  if (!whole.ok) {
    // Which items keep the server from exporting them all: one call each, then the rest in one.
    std::vector<const DefinitionItem*> exportable;
    for (const DefinitionItem* item : named) {
      ++exported.calls;
      // The text of a single call is dropped; only its success or reason matters here, since the
      // file's text comes from one joint call.
      const ExportCall alone = CallExport(control, {item});
      if (alone.ok) {
        exportable.push_back(item);
      } else {
        exported.failures.push_back(ItemTitle(*item) + ": " + alone.reason);
      }
    }
    if (exportable.empty()) {
      if (exported.failures.empty()) exported.failures.push_back(whole.reason);
      return exported;
    }
    ++exported.calls;
    whole = CallExport(control, exportable);
    // Items that each passed alone can still fail together. Then nothing is exported, and the
    // joint call's reason is added to the failures.
    if (!whole.ok) {
      exported.failures.push_back(whole.reason);
      return exported;
    }
    // From here named matches the items in whole.text, so the count taken below is right on both
    // paths.
    named = std::move(exportable);
  }
  exported.text = std::move(whole.text);
  exported.exported = static_cast<int>(named.size());
  return exported;
}

std::string DefinitionFileText(const std::string& serverText) {
  std::string text;
  // Reserves room for one added CR per 16 bytes; text with shorter lines merely makes the string
  // grow again.
  text.reserve(serverText.size() + serverText.size() / 16);
  for (std::size_t i = 0; i < serverText.size(); ++i) {
    // The test for i == 0 keeps the look back inside the string. "a\nb\r\n" becomes "a\r\nb\r\n":
    // the first line feed gains a CR, the second already has one.
    if (serverText[i] == '\n' && (i == 0 || serverText[i - 1] != '\r')) text += '\r';
    text += serverText[i];
  }
  return text;
}

std::string PartlyExportedText(const std::string& path, const ExportedDefinitions& exported) {
  // Each item left out has one failure entry here, so the sum is the number of items asked for: 2
  // exported and 1 failed read "2 of 3".
  const std::size_t total = static_cast<std::size_t>(exported.exported) + exported.failures.size();
  return std::to_string(exported.exported) + " of " + std::to_string(total) +
         " objects were written to \"" + path +
         "\". These could not be exported:" + FailureList(exported.failures);
}

std::string NothingExportedText(const std::string& path, const ExportedDefinitions& exported) {
  return "Nothing was exported, and the file \"" + path +
         "\" was left as it was. The server could not export:" + FailureList(exported.failures);
}

void ExportDefinitions(const ListModel& list, const std::string& fileName,
                       arapi::ARControlStruct control) {
  // Stops before any items are built. A list whose rows all have unknown type texts passes this
  // test and gets the same message from WriteDefinitionFile, as its item list is empty.
  if (list.RowCount() == 0) {
    ShowMessage(kNoItemsToExport, true);
    return;
  }
  WriteDefinitionFile(DefinitionItemsOfList(list), fileName, control);
}

void ExportSelectedDefinitions(const ListModel& list, const std::string& fileName,
                               std::uint32_t typeCode, arapi::ARControlStruct control) {
  if (list.RowCount() == 0) {
    ShowMessage(kNoItemsToExport, true);
    return;
  }
  WriteDefinitionFile(SelectedDefinitionItems(list, typeCode), fileName, control);
}

}  // namespace veltrane
