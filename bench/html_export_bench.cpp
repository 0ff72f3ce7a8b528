// Writing the HTML documentation of a generated server, beside writing the same bytes into the
// same folder, emptied again, with no page built, in the same round: every active link, every
// filter and every escalation (each kind's list page and one page per object; at most 3 times
// the bare writing each, and the three under a minute together), and the whole site of every
// form with every object switch on (forms, workflow, guides, web services, menus and fields),
// which is to take at most 3 times the bare writing and under 2 minutes. The times beside them
// in brackets are this process's processor time. The program ends with 1 when a goal is missed.
//
// The server's size: see generated_server.h. Rounds: VELTRANE_BENCH_ROUNDS (5).

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "arapi/ar_operations.h"
#include "common/ar/ar_access.h"
#include "generated_server.h"
#include "goal_table.h"
#include "heap_peak.h"
#include "htmldoc/active_link_pages.h"
#include "htmldoc/filter_pages.h"
#include "htmldoc/form_pages.h"
#include "htmldoc/page_files.h"
#include "quiet_ui.h"

namespace {

using namespace veltrane;
namespace fs = std::filesystem;

// A folder of its own under the run's server folder, empty.
std::string FreshFolder(const std::string& name) {
  const fs::path folder = bench::ServerFolder() / name;
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder.string() + "/";
}

// The bare work: the same files with the same bytes written into an empty folder.
struct WrittenFiles {
  std::vector<std::pair<std::string, std::string>> files;
  std::size_t bytes = 0;
};

WrittenFiles ReadFolder(const std::string& folder) {
  WrittenFiles written;
  for (const auto& entry : fs::directory_iterator(folder)) {
    std::ifstream in(entry.path(), std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    written.bytes += bytes.size();
    written.files.emplace_back(entry.path().filename().string(), std::move(bytes));
  }
  return written;
}

void WriteFolder(const std::string& folder, const WrittenFiles& written) {
  for (const auto& [name, bytes] : written.files) {
    std::ofstream out(folder + name, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
}

// The names of every object of a workflow kind, by its list call.
template <int (*List)(arapi::ARControlStruct*, const std::string*, arapi::ARTimestamp,
                      arapi::ARNameList*, arapi::ARStatusList*)>
std::vector<std::string> WorkflowNames(arapi::ARControlStruct control) {
  arapi::ARNameList names;
  arapi::ARStatusList status;
  List(&control, nullptr, 0, &names, &status);
  return names.nameList;
}

// A workflow kind's export of its list: the names and the writer.
struct WorkflowExport {
  const char* plural;
  std::vector<std::string> (*names)(arapi::ARControlStruct);
  int (*write)(ExportFolder&, arapi::ARControlStruct, const std::vector<std::string>&,
               const arapi::ARGroupInfoList&);
};

int WriteActiveLinks(ExportFolder& folder, arapi::ARControlStruct control,
                     const std::vector<std::string>& names, const arapi::ARGroupInfoList& groups) {
  return WriteActiveLinksHTML(folder, control, names, HtmlSettings(), groups);
}

int WriteFilters(ExportFolder& folder, arapi::ARControlStruct control,
                 const std::vector<std::string>& names, const arapi::ARGroupInfoList&) {
  return WriteFiltersHTML(folder, control, names, HtmlSettings());
}

int WriteEscalations(ExportFolder& folder, arapi::ARControlStruct control,
                     const std::vector<std::string>& names, const arapi::ARGroupInfoList&) {
  return WriteEscalationsHTML(folder, control, names, HtmlSettings());
}

constexpr WorkflowExport kWorkflowKinds[] = {
    {"active links", WorkflowNames<arapi::ARGetListActiveLink>, WriteActiveLinks},
    {"filters", WorkflowNames<arapi::ARGetListFilter>, WriteFilters},
    {"escalations", WorkflowNames<arapi::ARGetListEscalation>, WriteEscalations},
};

// One export and the bare writing of its bytes, in ms.
struct Measured {
  double ms = 0;
  double cpuMs = 0;
  double bareMs = 0;
  std::size_t pages = 0;
  std::size_t bytes = 0;
  std::size_t peakHeap = 0;  ///< of the export, when counted
};

// Runs the export into an empty folder, then writes its files' bytes into the folder emptied
// again; a failed export, or one that left a page out, ends the program. countHeap counts the
// export's heap, which costs it a little time.
Measured MeasureExport(const std::string& name, bool countHeap,
                       const std::function<int(ExportFolder&)>& write) {
  const std::string folder = FreshFolder(name);
  Measured measured;
  {
    std::optional<bench::HeapPeak> heap;
    if (countHeap) heap.emplace();
    const bench::Stopwatch watch;
    ExportFolder target(folder);
    const int result = write(target);
    measured.ms = watch.WallMs();
    measured.cpuMs = watch.CpuMs();
    if (heap) measured.peakHeap = heap->PeakBytes();
    const ExportTally& tally = target.Tally();
    if (result != 1 || !tally.pagesFailed.empty() || !tally.pagesExisting.empty()) {
      std::fprintf(stderr, "The export of %s failed: %s\n", name.c_str(),
                   tally.pagesFailed.empty() ? "" : tally.pagesFailed.front().c_str());
      std::exit(2);
    }
  }
  const WrittenFiles written = ReadFolder(folder);
  measured.pages = written.files.size();
  measured.bytes = written.bytes;
  FreshFolder(name);
  const bench::Stopwatch watch;
  WriteFolder(folder, written);
  measured.bareMs = watch.WallMs();
  return measured;
}

}  // namespace

int main() {
  bench::QuietUi ui;
  ScopedUi installed(ui);
  arapi::ARControlStruct control = bench::SharedControl();
  arapi::ARGroupInfoList groups;
  GetGroupList(control, &groups);
  std::vector<std::vector<std::string>> names;
  for (const WorkflowExport& kind : kWorkflowKinds) names.push_back(kind.names(control));
  arapi::ARNameList forms;
  arapi::ARStatusList status;
  arapi::ARGetListSchema(&control, 0, arapi::AR_LIST_SCHEMA_ALL_WITH_HIDDEN, &forms, &status);

  using bench::Goal;
  using bench::Limit;
  bench::GoalTable table;
  std::vector<int> kindGoals;
  for (const WorkflowExport& kind : kWorkflowKinds) {
    kindGoals.push_back(
        table.Add(Goal{std::string("all ") + kind.plural, "ms", Limit::RatioAtMost, 3}));
  }
  const int workflowGoal =
      table.Add(Goal{"the three kinds together", "ms", Limit::FigureBelow, 60000});
  const int siteGoal = table.Add(Goal{"whole site of every form", "ms", Limit::RatioAtMost, 3});
  const int siteTimeGoal =
      table.Add(Goal{"whole site of every form, time", "ms", Limit::FigureBelow, 120000});
  const int heapGoal =
      table.Add(Goal{"whole site of every form, peak heap", "MB", Limit::None, 0, ""});

  std::vector<Measured> last(std::size(kWorkflowKinds) + 1);
  for (int round = 0; round < bench::Rounds(); ++round) {
    Measured together;
    for (std::size_t i = 0; i < std::size(kWorkflowKinds); ++i) {
      const WorkflowExport& kind = kWorkflowKinds[i];
      last[i] = MeasureExport("pages", false, [&](ExportFolder& folder) {
        return kind.write(folder, control, names[i], groups);
      });
      table.Record(kindGoals[i], last[i].ms, last[i].bareMs, last[i].cpuMs);
      together.ms += last[i].ms;
      together.bareMs += last[i].bareMs;
      together.cpuMs += last[i].cpuMs;
    }
    table.Record(workflowGoal, together.ms, together.bareMs, together.cpuMs);

    Measured& site = last.back();
    site = MeasureExport("site", true, [&](ExportFolder& folder) {
      return WriteFormsHTML(folder, control, forms.nameList, HtmlSettings(), groups);
    });
    table.Record(siteGoal, site.ms, site.bareMs, site.cpuMs);
    table.Record(siteTimeGoal, site.ms, site.bareMs, site.cpuMs);
    table.RecordRatio(heapGoal, static_cast<double>(site.peakHeap) / 1e6, 0);
    std::fprintf(stderr, "round %d done\n", round + 1);
  }

  std::printf("Forms: %zu\n", forms.nameList.size());
  for (std::size_t i = 0; i < last.size(); ++i) {
    const char* what = i < std::size(kWorkflowKinds) ? kWorkflowKinds[i].plural : "whole site";
    std::printf("%s: %zu pages, %.1f MB\n", what, last[i].pages,
                static_cast<double>(last[i].bytes) / 1e6);
  }
  const bool met = table.Print(stdout);
  bench::RemoveServers();
  return met ? 0 : 1;
}
