/*
 * Lists the object names of each chosen kind on a server, exports their definitions as one text
 * per kind and writes that text to a file. QuickExport asks for the folder and fixes one time
 * text, so the files of a run share it; RunQuickExport then takes the kinds one after another, and
 * QuickExportMessage turns its result into the closing message. Failures travel as text in the
 * result's problems, and a failed kind does not stop the later ones.
 */
#include "common/quick_export.h"

#include <fmt/format.h>

#include <cstring>

#include "arapi/ar_operations.h"
#include "arvocab/ar_container_definitions.h"
#include "arvocab/ar_struct_items.h"
#include "common/definition_export.h"
#include "common/file_replace.h"
#include "common/messages.h"
#include "common/safe_file_name.h"
#include "common/time_texts.h"
#include "common/ui_port.h"

namespace veltrane {
namespace {

// At most one of the two is filled; both empty is taken to mean that the server has no objects of
// the kind.
struct KindNames {
  std::vector<std::string> names;
  std::string failure;  ///< why the names could not be read; empty when they were
};

// Needs a non-empty status list, which NamesOf checks first. Only the first entry is used: number
// 9 without a message text gives "error 9", and an appended text follows after a colon.
std::string Reason(const arapi::ARStatusList& status) {
  const arapi::ARStatusStruct& first = status.statusList.front();
  std::string reason = first.messageText.value_or("error " + std::to_string(first.messageNum));
  if (first.appendedText && !first.appendedText->empty()) reason += ": " + *first.appendedText;
  return reason;
}

// Takes control by value, so anything the list calls write into it stays in this copy. Each case
// fills the same names and status, which lets the error check after the switch serve all kinds.
KindNames NamesOf(arapi::ARControlStruct control, QuickExportKind kind) {
  arapi::ARNameList names;
  arapi::ARStatusList status;
  switch (kind) {
    case QuickExportKind::Forms:
      arapi::ARGetListSchema(&control, 0, arapi::AR_LIST_SCHEMA_ALL_WITH_HIDDEN, &names, &status);
      break;
    case QuickExportKind::ActiveLinks:
      arapi::ARGetListActiveLink(&control, nullptr, 0, &names, &status);
      break;
    case QuickExportKind::Filters:
      arapi::ARGetListFilter(&control, nullptr, 0, &names, &status);
      break;
    case QuickExportKind::Escalations:
      arapi::ARGetListEscalation(&control, nullptr, 0, &names, &status);
      break;
    case QuickExportKind::Menus:
      arapi::ARGetListCharMenu(&control, 0, nullptr, nullptr, &names, &status);
      break;
    case QuickExportKind::Containers: {
      arapi::ARContainerTypeList types;
      types.type.push_back(arapi::AR_CONTAINER_ALL);
      arapi::ARContainerInfoList containers;
      arapi::ARGetListContainer(&control, 0, &types, arapi::AR_CONTAINER_ATTRIBUTE_HIDDEN, nullptr,
                                &containers, &status);
      // Containers come back as info records, not as a plain name list, so their names are copied
      // out to match the other kinds.
      for (const arapi::ARContainerInfo& container : containers.conList) {
        names.nameList.push_back(container.name);
      }
      break;
    }
  }
  KindNames result;
  // A first status below error level, such as a warning, still lets the names through; at error
  // level any names already received are dropped.
  if (!status.empty() && status.statusList.front().messageType >= arapi::AR_RETURN_ERROR) {
    result.failure = Reason(status);
    return result;
  }
  result.names = std::move(names.nameList);
  return result;
}

std::uint32_t TypeCodeOf(QuickExportKind kind) {
  switch (kind) {
    case QuickExportKind::Forms:
      return arapi::AR_STRUCT_ITEM_SCHEMA;
    case QuickExportKind::ActiveLinks:
      return arapi::AR_STRUCT_ITEM_ACTIVE_LINK;
    case QuickExportKind::Filters:
      return arapi::AR_STRUCT_ITEM_FILTER;
    case QuickExportKind::Escalations:
      return arapi::AR_STRUCT_ITEM_ESCALATION;
    case QuickExportKind::Menus:
      return arapi::AR_STRUCT_ITEM_CHAR_MENU;
    case QuickExportKind::Containers:
      return arapi::AR_STRUCT_ITEM_CONTAINER;
  }
  // Reached only for a value outside the enum, since every kind returns above.
  return 0;
}

// The most problems the message names one by one.
constexpr std::size_t kNamedProblems = 10;

}  // namespace

const char* QuickExportKindWord(QuickExportKind kind) {
  switch (kind) {
    case QuickExportKind::Forms:
      return "Forms";
    case QuickExportKind::ActiveLinks:
      return "Activelinks";
    case QuickExportKind::Filters:
      return "Filters";
    case QuickExportKind::Escalations:
      return "Escalations";
    case QuickExportKind::Menus:
      return "Menus";
    case QuickExportKind::Containers:
      return "Containers";
  }
  return "";
}

std::string QuickExportTimeText(const std::tm& localTime) {
  static constexpr const char* kMonths[] = {"January",   "February", "March",    "April",
                                            "May",       "June",     "July",     "August",
                                            "September", "October",  "November", "December"};
  // An out-of-range month falls back to January, so the array is never read outside its twelve
  // entries.
  const int month = localTime.tm_mon >= 0 && localTime.tm_mon < 12 ? localTime.tm_mon : 0;
  // Hours 0 and 12 both become 12, and 15 becomes 3; AM or PM is taken from the 24-hour value.
  const int hour12 = localTime.tm_hour % 12 == 0 ? 12 : localTime.tm_hour % 12;
  return fmt::format("{} {:02} {} [{:02} {:02} {:02} {}]", kMonths[month], localTime.tm_mday,
                     localTime.tm_year + 1900, hour12, localTime.tm_min, localTime.tm_sec,
                     localTime.tm_hour < 12 ? "AM" : "PM");
}

std::string QuickExportFileName(const std::string& folder, QuickExportKind kind, int count,
                                const std::string& server, const std::string& timeText) {
  std::string base = folder;
  while (base.size() > 1 && base.back() == '/') base.pop_back();
  // Only the name is fitted in length, not the folder. Trailing slashes were stripped above, so
  // "/tmp//" and "/tmp" lead to the same path.
  const std::string name = fmt::format("{} - {} - {} - {}.def", QuickExportKindWord(kind), count,
                                       MakeSafeFileName(server), timeText);
  return base + "/" + FitFileName(name);
}

QuickExportResult RunQuickExport(arapi::ARControlStruct control, const std::string& folder,
                                 const QuickExportChoice& choice, const std::string& timeText) {
  QuickExportResult result;
  // The length is bounded by the field's size, so a server name that fills it without a
  // terminating zero is not read past its end.
  const std::string server(control.server, strnlen(control.server, arapi::kMaxServerLength));
  for (std::size_t i = 0; i < kQuickExportKindCount; ++i) {
    if (!choice[i]) continue;
    // The index serves both as position in choice and as enum value, so the enum's order and
    // kQuickExportKindCount must change together.
    const auto kind = static_cast<QuickExportKind>(i);
    const char* word = QuickExportKindWord(kind);
    const KindNames names = NamesOf(control, kind);
    if (!names.failure.empty()) {
      result.problems.push_back(
          fmt::format("{}: the names could not be read: {}", word, names.failure));
      continue;
    }
    if (names.names.empty()) continue;
    std::vector<DefinitionItem> items;
    for (const std::string& name : names.names) items.push_back({TypeCodeOf(kind), name, {}});
    const ExportedDefinitions exported = ExportDefinitionItems(control, items);
    // The name carries the number actually exported, not the number listed: 300 names with 2
    // failures give "298". The path is therefore built only after the export.
    const std::string path = QuickExportFileName(folder, kind, exported.exported, server, timeText);
    for (const std::string& failure : exported.failures) {
      result.problems.push_back(fmt::format("{} ({}): {}", word, path, failure));
    }
    // Checked after the failures are recorded, so a kind whose items all failed is still reported,
    // though no file is written.
    if (exported.exported == 0) continue;
    const FileWriteResult written = WriteWholeFile(path, DefinitionFileText(exported.text));
    if (!written.written) {
      result.problems.push_back(
          fmt::format("{}: {}", word, FileNotWrittenText(path, written.reason)));
      continue;
    }
    result.written.push_back(path);
  }
  return result;
}

std::string QuickExportMessage(const QuickExportResult& result) {
  if (result.problems.empty()) return "Export Complete.";
  std::string text = result.written.empty()
                         ? std::string("Nothing was exported.")
                         : fmt::format("{} files were written; not everything could be exported.",
                                       result.written.size());
  text += " These failed:";
  for (std::size_t i = 0; i < result.problems.size() && i < kNamedProblems; ++i) {
    text += "\n" + result.problems[i];
  }
  // With 13 problems, ten are named and the last line reads "and 3 more".
  if (result.problems.size() > kNamedProblems) {
    text += fmt::format("\nand {} more", result.problems.size() - kNamedProblems);
  }
  return text;
}

void QuickExport(arapi::ARControlStruct control, const QuickExportChoice& choice) {
  const std::optional<std::string> folder = CurrentUi().PickFolder(kQuickExportPrompt);
  if (!folder) return;
  QuickExportResult result;
  {
    // The block ends the busy cursor before the message is shown.
    BusyCursor busy;
    // If the local time cannot be had, the zeroed fields give "January 00 1900 [12 00 00 AM]" and
    // the export goes on.
    const std::tm local = LocalTime(std::time(nullptr)).value_or(std::tm{});
    result = RunQuickExport(control, *folder, choice, QuickExportTimeText(local));
  }
  if (result.problems.empty()) {
    ShowPlainMessage(QuickExportMessage(result));
  } else {
    ShowMessage(QuickExportMessage(result), true);
  }
}

}  // namespace veltrane
