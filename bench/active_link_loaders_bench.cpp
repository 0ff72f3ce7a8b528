// The "All" active link search of a server window on a generated server, into the list model
// the window shows: once with every column shown and once with the costly columns switched
// off, each beside the bare "All" statement measured in the same run (the "ratio" counter).
// Then filling the list model with the rows and sorting it by a column.
//
// The server's size: see generated_server.h.

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "common/ar_access.h"
#include "common/list_model.h"
#include "common/list_sorting.h"
#include "common/ui_port.h"
#include "generated_server.h"
#include "quiet_ui.h"
#include "loaders/active_link_loaders.h"
#include "loaders/active_link_statements.h"
#include "serverwindow/column_preferences.h"
#include "serverwindow/object_types.h"
#include "serverwindow/result_columns.h"

namespace {

using namespace veltrane;

std::string BareStatement() {
  return WithViewByCondition(ActiveLinkListStatement("All")->text, "");
}

// Seconds of one run of the bare statement through the API, its rows released.
double BareSeconds(const arapi::ARControlStruct& control) {
  const auto start = std::chrono::steady_clock::now();
  {
    arapi::ARValueListList rows;
    RunSQL(BareStatement(), &rows, control, {}, false);
    benchmark::DoNotOptimize(rows);
  }
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The columns of the search: every one, or only those that need no further statement or call.
ShownColumns CostlyColumns(bool shown) {
  ShownColumns columns;
  if (shown) return columns;
  for (int column : {3, 6, 7, 8, 9, 10, 11, 12}) columns.Hide(column);
  return columns;
}

// Each iteration runs the bare statement too, just before the search, so that both meet the
// same state of the machine; the time reported is the search's.
void LoadAll(benchmark::State& state, bool costly) {
  bench::QuietUi ui;
  ScopedUi installed(ui);
  ListModel list;
  for (const std::string& header : ResultListHeaders(ObjectType::ActiveLinks)) {
    list.AddColumn(header);
  }
  LoaderTarget target;
  target.control = bench::SharedControl();
  target.list = &list;
  target.shown = CostlyColumns(costly);
  double bare = 0;
  double search = 0;
  for (auto _ : state) {
    bare += BareSeconds(target.control);
    const auto start = std::chrono::steady_clock::now();
    if (LoadActiveLinks(target, "All", "").end != LoadEnd::Listed) state.SkipWithError("failed");
    benchmark::DoNotOptimize(list.CellText(0, 0));
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    search += seconds;
    state.SetIterationTime(seconds);
  }
  state.counters["rows"] = list.RowCount();
  state.counters["bare_ms"] = bare * 1000 / static_cast<double>(state.iterations());
  state.counters["ratio"] = search / bare;
}

void BM_AllStatementBare(benchmark::State& state) {
  const arapi::ARControlStruct control = bench::SharedControl();
  for (auto _ : state) {
    arapi::ARValueListList rows;
    RunSQL(BareStatement(), &rows, control, {}, false);
    state.counters["rows"] = static_cast<double>(rows.numItems());
  }
}
BENCHMARK(BM_AllStatementBare)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LoadAllCostlyColumnsOff(benchmark::State& state) { LoadAll(state, false); }
BENCHMARK(BM_LoadAllCostlyColumnsOff)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_LoadAllEveryColumn(benchmark::State& state) { LoadAll(state, true); }
BENCHMARK(BM_LoadAllEveryColumn)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

// The fill and the sort of the GUI's list, without the server.
ListModel& FilledList(int rows) {
  static ListModel list;
  list.DeleteAllRows();
  ListModel::Batch batch(list);
  for (int row = 0; row < rows; ++row) {
    std::vector<std::string> cells(14, "cell text of a typical length");
    cells[0] = "Generated Active Link " + std::to_string((row * 7919) % rows);
    cells[1] = std::to_string((row * 31) % 1000);
    list.InsertSorted(std::move(cells));
  }
  benchmark::DoNotOptimize(list.CellText(0, 0));
  return list;
}

void BM_FillList(benchmark::State& state) {
  const int rows = bench::FullSize() ? 25000 : 1250;
  for (auto _ : state) FilledList(rows);
}
BENCHMARK(BM_FillList)->Unit(benchmark::kMillisecond);

void BM_SortListByOrder(benchmark::State& state) {
  ListModel& list = FilledList(bench::FullSize() ? 25000 : 1250);
  bool ascending = false;
  for (auto _ : state) {
    CSortClass(list, 1).Sort(ascending = !ascending, kSortInteger);
    benchmark::DoNotOptimize(list.CellText(0, 1));
  }
}
BENCHMARK(BM_SortListByOrder)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench::RunBenchmarks(argc, argv); }
