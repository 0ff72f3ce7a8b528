// Writing the HTML documentation of a generated server, beside writing the same bytes into the
// same folder, emptied again, with no page built (the "ratio" counter), measured in the same
// run: every active link, every filter and every escalation (the list page and one page per
// object; at most 3 times the bare writing each, and the three under a minute in all), and the
// whole site of every form with every object switch on (forms, workflow, guides, web services,
// menus and fields), which is to take at most 3 times the bare writing and under 2 minutes.
//
// The server's size: see generated_server.h.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "arapi/ar_operations.h"
#include "common/ar/ar_access.h"
#include "generated_server.h"
#include "heap_peak.h"
#include "htmldoc/active_link_pages.h"
#include "htmldoc/filter_pages.h"
#include "htmldoc/form_pages.h"
#include "htmldoc/page_files.h"
#include "quiet_ui.h"

namespace {

using namespace veltrane;
namespace fs = std::filesystem;

double Seconds(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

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

constexpr WorkflowExport kActiveLinks{WorkflowNames<arapi::ARGetListActiveLink>, WriteActiveLinks};
constexpr WorkflowExport kFilters{WorkflowNames<arapi::ARGetListFilter>, WriteFilters};
constexpr WorkflowExport kEscalations{WorkflowNames<arapi::ARGetListEscalation>, WriteEscalations};

// One kind's export in one round, and the bare writing of its bytes.
struct Round {
  double seconds = 0;
  double bare = 0;
  std::size_t pages = 0;
  std::size_t bytes = 0;
  bool written = false;
};

Round WriteWorkflowPages(const WorkflowExport& kind, arapi::ARControlStruct control,
                         const std::vector<std::string>& names,
                         const arapi::ARGroupInfoList& groups) {
  Round round;
  const std::string folder = FreshFolder("pages");
  int result = 0;
  round.seconds = Seconds([&] {
    ExportFolder target(folder);
    result = kind.write(target, control, names, groups);
  });
  round.written = result == 1;
  const WrittenFiles written = ReadFolder(folder);
  round.pages = written.files.size();
  round.bytes = written.bytes;
  FreshFolder("pages");
  round.bare = Seconds([&] { WriteFolder(folder, written); });
  return round;
}

// Every active link, filter and escalation, each kind's list page and object pages: a ratio per
// kind, and the three together under a minute.
void BM_WriteWorkflowPages(benchmark::State& state) {
  bench::QuietUi ui;
  ScopedUi installed(ui);
  const arapi::ARControlStruct control = bench::SharedControl();
  arapi::ARGroupInfoList groups;
  GetGroupList(control, &groups);
  const struct {
    const char* name;
    const WorkflowExport& kind;
  } kinds[] = {
      {"active_links", kActiveLinks}, {"filters", kFilters}, {"escalations", kEscalations}};
  std::vector<std::vector<std::string>> names;
  for (const auto& kind : kinds) names.push_back(kind.kind.names(control));
  std::vector<Round> totals(std::size(kinds));
  double all = 0;
  for (auto _ : state) {
    double seconds = 0;
    for (std::size_t i = 0; i < std::size(kinds); ++i) {
      const Round round = WriteWorkflowPages(kinds[i].kind, control, names[i], groups);
      if (!round.written) state.SkipWithError("the export failed");
      totals[i].seconds += round.seconds;
      totals[i].bare += round.bare;
      totals[i].pages = round.pages;
      totals[i].bytes = round.bytes;
      seconds += round.seconds;
    }
    all += seconds;
    state.SetIterationTime(seconds);
  }
  const auto rounds = static_cast<double>(state.iterations());
  for (std::size_t i = 0; i < std::size(kinds); ++i) {
    const std::string name = kinds[i].name;
    state.counters[name + "_pages"] = static_cast<double>(totals[i].pages);
    state.counters[name + "_MB"] = static_cast<double>(totals[i].bytes) / 1e6;
    state.counters[name + "_ms"] = totals[i].seconds * 1000 / rounds;
    state.counters[name + "_bare_ms"] = totals[i].bare * 1000 / rounds;
    state.counters[name + "_ratio"] = totals[i].seconds / totals[i].bare;
  }
  state.counters["under_1_min"] = all / rounds < 60 ? 1 : 0;
}
BENCHMARK(BM_WriteWorkflowPages)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(2);

void BM_WriteWholeSite(benchmark::State& state) {
  bench::QuietUi ui;
  ScopedUi installed(ui);
  arapi::ARControlStruct control = bench::SharedControl();
  arapi::ARNameList forms;
  arapi::ARStatusList status;
  arapi::ARGetListSchema(&control, 0, arapi::AR_LIST_SCHEMA_ALL_WITH_HIDDEN, &forms, &status);
  arapi::ARGroupInfoList groups;
  GetGroupList(control, &groups);
  double pages = 0;
  double bare = 0;
  std::size_t peak = 0;
  WrittenFiles written;
  for (auto _ : state) {
    const std::string folder = FreshFolder("site");
    int result = 0;
    const bench::HeapPeak heap;
    const double seconds = Seconds([&] {
      ExportFolder target(folder);
      result = WriteFormsHTML(target, control, forms.nameList, HtmlSettings(), groups);
    });
    peak = std::max(peak, heap.PeakBytes());
    if (result != 1) state.SkipWithError("the export failed");
    written = ReadFolder(folder);
    FreshFolder("site");
    bare += Seconds([&] { WriteFolder(folder, written); });
    pages += seconds;
    state.SetIterationTime(seconds);
  }
  state.counters["forms"] = static_cast<double>(forms.nameList.size());
  state.counters["pages"] = static_cast<double>(written.files.size());
  state.counters["MB"] = static_cast<double>(written.bytes) / 1e6;
  state.counters["peak_heap_MB"] = static_cast<double>(peak) / 1e6;
  state.counters["bare_ms"] = bare * 1000 / static_cast<double>(state.iterations());
  state.counters["ratio"] = pages / bare;
  state.counters["under_2_min"] = pages / static_cast<double>(state.iterations()) < 120 ? 1 : 0;
}
BENCHMARK(BM_WriteWholeSite)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

}  // namespace

int main(int argc, char** argv) { return bench::RunBenchmarks(argc, argv); }
