// Filling and sorting a list of the size of a large result list.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "common/list_model.h"
#include "common/list_sorting.h"
#include "common/time_texts.h"

namespace {

constexpr int kRows = 25000;

// Names in a scrambled order, so that sorted insertion has work to do.
std::vector<std::vector<std::string>> MakeRows() {
  std::vector<std::vector<std::string>> rows;
  rows.reserve(kRows);
  for (int i = 0; i < kRows; ++i) {
    const unsigned scrambled = static_cast<unsigned>(i) * 2654435761u % 1000003u;
    rows.push_back({"HPD:Help Desk Active Link " + std::to_string(scrambled),
                    std::to_string(scrambled % 5000), "Enabled",
                    veltrane::FormatTimestamp(false, 1300000000u + scrambled * 97u), "Demo"});
  }
  return rows;
}

void FillSorted(benchmark::State& state) {
  const auto rows = MakeRows();
  for (auto _ : state) {
    veltrane::ListModel list;
    {
      veltrane::ListModel::Batch batch(list);
      for (const auto& row : rows) list.InsertSorted(row);
    }
    benchmark::DoNotOptimize(list.CellText(0, 0));
  }
}
BENCHMARK(FillSorted)->Unit(benchmark::kMillisecond);

void SortColumn(benchmark::State& state) {
  const auto rows = MakeRows();
  veltrane::ListModel list;
  for (const auto& row : rows) list.AppendRow(row);
  const int column = static_cast<int>(state.range(0));
  const int kind = static_cast<int>(state.range(1));
  bool ascending = true;
  for (auto _ : state) {
    veltrane::CSortClass(list, column).Sort(ascending, kind);
    ascending = !ascending;
  }
}
BENCHMARK(SortColumn)
    ->Args({0, veltrane::kSortText})
    ->Args({1, veltrane::kSortInteger})
    ->Args({3, veltrane::kSortDateTime})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
