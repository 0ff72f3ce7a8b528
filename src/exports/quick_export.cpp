/*
 * Exports whole kinds of server objects, writing one definition file for each kind that yields
 * any. RunQuickExport first reads the names of every chosen kind, which gives the progress bar its
 * total, then sends them kind by kind through one QuickExportBatches, whose running count and Stop
 * and Cancel state span the whole run. Failures are gathered as texts while the other kinds go on.
 * QuickExport wraps this with the folder picker and progress window, and QuickExportMessage turns
 * the result into the closing text.
 */
#include "exports/quick_export.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string_view>

#include "arapi/ar_operations.h"
#include "arvocab/ar_container_definitions.h"
#include "arvocab/ar_struct_items.h"
#include "common/messages.h"
#include "common/texts/time_texts.h"
#include "common/ui_port.h"
#include "exports/definition_export.h"
#include "exports/export_folders.h"
#include "exports/file_replace.h"
#include "exports/safe_file_name.h"

namespace veltrane {
namespace {

// A failed look-up leaves names empty, so the export loop passes over the kind with the same test
// that skips a kind without objects.
struct KindNames {
  std::vector<std::string> names;
  std::string failure;  ///< why the names could not be read; empty when they were
};

// The list must not be empty, since its first entry is read unchecked. An entry without text gives
// "error " and its number; appended text follows after a colon.
std::string Reason(const arapi::ARStatusList& status) {
  const arapi::ARStatusStruct& first = status.statusList.front();
  std::string reason = first.messageText.value_or("error " + std::to_string(first.messageNum));
  if (first.appendedText && !first.appendedText->empty()) reason += ": " + *first.appendedText;
  return reason;
}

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
      // This call returns records rather than plain names; reducing them to names lets the rest of
      // the export treat containers like the other kinds.
      for (const arapi::ARContainerInfo& container : containers.conList) {
        names.nameList.push_back(container.name);
      }
      break;
    }
  }
  KindNames result;
  // Judged by the first status entry alone: one below the error level, such as a warning, keeps
  // the names that were read.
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
  return 0;
}

// The most problems the message names one by one.
constexpr std::size_t kNamedProblems = 10;

// The server's text of each export call opens with comment lines that name its format; the
// calls after the first leave them out, so that the file holds them once.
std::string_view WithoutLeadingComments(std::string_view text) {
  // Drops one line per turn and stops at the first that does not begin with '#', so
  // "#a\n#b\nbegin" becomes "begin" and later '#' lines stay. A last comment without a line break
  // takes the whole rest with it.
  while (!text.empty() && text.front() == '#') {
    const std::size_t end = text.find('\n');
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  }
  return text;
}

// One kind's objects exported a batch at a time, so that the progress window moves and the
// windows paint while the server writes a large kind; Stop keeps what was exported so far,
// Cancel drops the kind.
class QuickExportBatches {
 public:
  QuickExportBatches(const arapi::ARControlStruct& control, Progress* progress,
                     std::size_t batchSize)
      : m_control(control),
        m_progress(progress),
        m_batchSize(std::max<std::size_t>(batchSize, 1)) {}

  ExportedDefinitions Export(std::uint32_t type, const std::vector<std::string>& names) {
    ExportedDefinitions all;
    // Stop and Cancel are looked at between batches, so a batch already sent is always added in
    // full. With 250 names and a size of 100 the batches cover 0 to 99, 100 to 199 and 200 to 249.
    for (std::size_t first = 0; first < names.size() && !Ended(); first += m_batchSize) {
      std::vector<DefinitionItem> items;
      const std::size_t last = std::min(names.size(), first + m_batchSize);
      for (std::size_t i = first; i < last; ++i) items.push_back({type, names[i], {}});
      ExportedDefinitions batch = ExportDefinitionItems(m_control, items);
      // Tests the count from before this batch, so it must come ahead of the addition below. If
      // the first batch exported nothing, the next one still keeps its opening comments.
      all.text +=
          all.exported == 0 ? std::string_view(batch.text) : WithoutLeadingComments(batch.text);
      all.exported += batch.exported;
      all.calls += batch.calls;
      for (std::string& failure : batch.failures) all.failures.push_back(std::move(failure));
      // Counts the names asked for, failed ones included, so that the bar still reaches its total
      // when some objects cannot be exported.
      m_done += static_cast<int>(last - first);
      Step();
    }
    return all;
  }

  bool Cancelled() const { return m_progress != nullptr && m_progress->Cancelled(); }
  bool Stopped() const { return m_progress != nullptr && m_progress->Stopped(); }
  bool Ended() const { return Cancelled() || Stopped(); }

 private:
  void Step() {
    if (m_progress == nullptr) return;
    m_progress->SetPos(m_done);
    m_progress->PumpMessages(true);
  }

  arapi::ARControlStruct m_control;
  Progress* m_progress;
  std::size_t m_batchSize;
  // Carried over from kind to kind, because the bar's range covers the whole export: after 300
  // forms, a first batch of 100 active links moves it to 400.
  int m_done = 0;
};

}  // namespace

const char* QuickExportKindName(QuickExportKind kind) {
  switch (kind) {
    case QuickExportKind::Forms:
      return "Forms";
    case QuickExportKind::ActiveLinks:
      return "Active Links";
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

// Part of the file names, and apart from QuickExportKindName in one case: "Activelinks" is a
// single word here.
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
  // A month outside 0 to 11 falls back to January, which keeps the array index in range.
  const int month = localTime.tm_mon >= 0 && localTime.tm_mon < 12 ? localTime.tm_mon : 0;
  // Hours 0 and 12 both show as 12, told apart by AM and PM; 15 becomes 03 PM.
  const int hour12 = localTime.tm_hour % 12 == 0 ? 12 : localTime.tm_hour % 12;
  return fmt::format("{} {:02} {} [{:02} {:02} {:02} {}]", kMonths[month], localTime.tm_mday,
                     localTime.tm_year + 1900, hour12, localTime.tm_min, localTime.tm_sec,
                     localTime.tm_hour < 12 ? "AM" : "PM");
}

std::string QuickExportFileName(const std::string& folder, QuickExportKind kind, int count,
                                const std::string& server, const std::string& timeText) {
  std::string base = folder;
  while (base.size() > 1 && base.back() == '/') base.pop_back();
  // Only the server name is cleaned. The time text goes in as given, so it must hold no character
  // a file name refuses; QuickExportTimeText uses spaces where a clock would have colons.
  const std::string name = fmt::format("{} - {} - {} - {}.def", QuickExportKindWord(kind), count,
                                       MakeSafeFileName(server), timeText);
  // The length limit applies to the name alone, so the folder is joined on after the fitting.
  return base + "/" + FitFileName(name);
}

QuickExportResult RunQuickExport(arapi::ARControlStruct control, const std::string& folder,
                                 const QuickExportChoice& choice, const std::string& timeText,
                                 Progress* progress, std::size_t batchSize) {
  QuickExportResult result;
  // The server name sits in a fixed array; the bounded length keeps the read inside it even when
  // no terminating zero is there.
  const std::string server(control.server, strnlen(control.server, arapi::kMaxServerLength));
  if (progress != nullptr) progress->SetText("Reading the names of the objects");
  // Every kind's names first, so that the bar can count every object of the export.
  std::array<KindNames, kQuickExportKindCount> kinds;
  int total = 0;
  for (std::size_t i = 0; i < kQuickExportKindCount; ++i) {
    if (!choice[i]) continue;
    // The position in choice is the enum value, so the enumerators must stay numbered from 0 and
    // kQuickExportKindCount must match them. A new kind also needs a case in each switch above.
    const auto kind = static_cast<QuickExportKind>(i);
    kinds[i] = NamesOf(control, kind);
    if (!kinds[i].failure.empty()) {
      result.problems.push_back(fmt::format("{}: the names could not be read: {}",
                                            QuickExportKindWord(kind), kinds[i].failure));
    }
    total += static_cast<int>(kinds[i].names.size());
    if (progress != nullptr) {
      progress->PumpMessages(true);
      // Cancel returns at once, before any file exists. Stop is not tested here; the condition of
      // the export loop picks it up.
      if (progress->Cancelled()) {
        result.cancelled = true;
        return result;
      }
    }
  }
  if (progress != nullptr) progress->SetRange(0, total, 1);
  QuickExportBatches batches{control, progress, batchSize};
  for (std::size_t i = 0; i < kQuickExportKindCount && !batches.Ended(); ++i) {
    if (kinds[i].names.empty()) continue;
    const auto kind = static_cast<QuickExportKind>(i);
    const char* word = QuickExportKindWord(kind);
    if (progress != nullptr)
      progress->SetText(fmt::format("Exporting {}", QuickExportKindName(kind)));
    const ExportedDefinitions exported = batches.Export(TypeCodeOf(kind), kinds[i].names);
    // Export returns a partial text after Cancel. Leaving here, before the failures are copied,
    // keeps the unfinished kind out of both the files and the problems. After Stop the code goes
    // on, writes what it has, and the loop condition then ends the run.
    if (batches.Cancelled()) break;
    // The name carries the number exported, not the number asked for: 300 forms of which 2 failed
    // give "Forms - 298 - ...".
    const std::string path = QuickExportFileName(folder, kind, exported.exported, server, timeText);
    for (const std::string& failure : exported.failures) {
      result.problems.push_back(fmt::format("{} ({}): {}", word, path, failure));
    }
    // Comes after the failures are recorded, so a kind whose every object failed is still reported
    // although it gets no file.
    if (exported.exported == 0) continue;
    const FileWriteResult written = WriteWholeFile(path, DefinitionFileText(exported.text));
    if (!written.written) {
      result.problems.push_back(
          fmt::format("{}: {}", word, FileNotWrittenText(path, written.reason)));
      continue;
    }
    result.written.push_back(path);
  }
  result.cancelled = batches.Cancelled();
  result.stopped = batches.Stopped();
  return result;
}

// Has three shapes: a plain success, an export ended early, and one that ran through with
// problems. The last two share the list of problems at the end.
std::string QuickExportMessage(const QuickExportResult& result, const std::string& folder) {
  if (result.problems.empty() && !result.cancelled && !result.stopped) {
    if (result.written.empty()) return "Export Complete.\nThere was nothing to export.";
    return FolderExportedText(folder, "Export Complete.");
  }
  std::string text;
  if (result.cancelled || result.stopped) {
    text = fmt::format("The export was {} before every kind was written; {}.",
                       result.cancelled ? "cancelled" : "stopped",
                       result.written.empty()
                           ? std::string("no file was written")
                           : fmt::format("{} written into \"{}\"",
                                         result.written.size() == 1
                                             ? std::string("1 file was")
                                             : fmt::format("{} files were", result.written.size()),
                                         folder));
    // An early end without problems needs no list, so the sentence stands alone.
    if (result.problems.empty()) return text;
    text += "\n";
  } else {
    text = result.written.empty()
               ? std::string("Nothing was exported.")
               : fmt::format("{} files were written; not everything could be exported.",
                             result.written.size());
    text += " ";
  }
  text += "These failed:";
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
  const std::optional<std::string> folder =
      PickExportFolder(ExportKind::QuickExport, kQuickExportTitle, kQuickExportPrompt);
  if (!folder) return;
  QuickExportResult result;
  {
    BusyCursor busy;
    const std::unique_ptr<Progress> progress = CurrentUi().BeginProgress("Progress");
    // Taken once, so all files of one export carry the same time. If no local time is to be had,
    // the zeroed value gives "January 00 1900 [12 00 00 AM]".
    const std::tm local = LocalTime(std::time(nullptr)).value_or(std::tm{});
    result = RunQuickExport(control, *folder, choice, QuickExportTimeText(local), progress.get());
  }
  const std::string message = QuickExportMessage(result, *folder);
  // Chosen by problems alone, so an export that was cancelled or stopped without any failure also
  // gets the plain message.
  if (result.problems.empty()) {
    ShowPlainMessage(message);
  } else {
    ShowMessage(message, true);
  }
}

}  // namespace veltrane
