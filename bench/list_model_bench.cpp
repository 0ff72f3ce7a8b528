// A result list of 200,000 rows, the size of the largest list a server window shows (the fields
// of a full-size server): filling the list model with rows that come in name order and with
// rows that come in no order, each followed by the column sizing the window does after every
// search (the old rows of the list go first, as in a search), and header-click sorts of the
// list's integer and text columns. Each beside the bare work in the same round: moving the
// rows into a vector and sorting it by its first cell with the standard library (fills), and a
// stable sort of the row order by the column's bytes (sorts).
//
// Rounds: VELTRANE_BENCH_ROUNDS (5).

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <string>
#include <vector>

#include "common/list/list_helpers.h"
#include "common/list/list_model.h"
#include "common/list/list_sorting.h"
#include "common/texts/time_texts.h"
#include "goal_table.h"
#include "heap_peak.h"
#include "serverwindow/object_types.h"
#include "serverwindow/result_columns.h"
#include "window_sizing.h"

namespace {

using namespace veltrane;

constexpr int kRows = 200000;
using Rows = std::vector<std::vector<std::string>>;

// Rows of the field list with texts of the usual lengths; in name order, or scrambled; with
// accented form names, the sort of a text column folds case beyond ASCII.
Rows MakeRows(bool ordered, bool accented = false) {
  static const char* const kTypes[] = {"Character", "Integer", "Selection", "Date/Time", "Diary",
                                       "Real",      "Trim",    "Control",   "Page",      "Date"};
  static const char* const kModes[] = {"Optional", "Required", "System", "Display"};
  Rows rows;
  rows.reserve(kRows);
  for (int i = 0; i < kRows; ++i) {
    const unsigned n = ordered ? static_cast<unsigned>(i)
                               : static_cast<unsigned>(i) * 2654435761u % 1000003u % kRows;
    char name[64];
    std::snprintf(name, sizeof name, "Field %06u", n);
    char form[64];
    std::snprintf(form, sizeof form,
                  accented ? "Formulaire Généré Größe %05u" : "Generated Form %05u", n % 2000);
    rows.push_back({name, std::to_string(536870913u + n % 100), kTypes[n % 10], kModes[n % 4],
                    n % 3 == 0 ? "Anywhere" : "", std::to_string(n % 8 * 32),
                    n % 9 == 0 ? "Summaries" : "", form,
                    FormatTimestamp(false, 1600000000u + n * 977u), "Generator",
                    n % 5 == 0 ? "Administrator; Submitter" : "",
                    n % 11 == 0 ? "What the person types here is kept with the request." : ""});
  }
  return rows;
}

void AddHeaders(ListModel& list) {
  for (const std::string& header : ResultListHeaders(ObjectType::Fields)) {
    list.AddColumn(header);
  }
}

struct Timing {
  double wall = 0;
  double cpu = 0;
};

// The fill of a loader, then the column preferences applied as the window does.
Timing FillMs(ListModel& list, Rows rows) {
  const bench::Stopwatch watch;
  {
    ListModel::Batch batch(list);
    list.DeleteAllRows();
    for (auto& row : rows) list.InsertSorted(std::move(row));
  }
  bench::SizeAsTheWindowDoes(list, ObjectType::Fields);
  const Timing timing{watch.WallMs(), watch.CpuMs()};
  if (list.CellText(0, 0).empty()) std::abort();
  return timing;
}

double BareFillMs(Rows rows) {
  const bench::Stopwatch watch;
  Rows kept;
  kept.reserve(rows.size());
  for (auto& row : rows) kept.push_back(std::move(row));
  std::sort(kept.begin(), kept.end(), [](const auto& a, const auto& b) { return a[0] < b[0]; });
  const double ms = watch.WallMs();
  if (kept.front()[0].empty()) std::abort();
  return ms;
}

Timing SortMs(ListModel& list, int column, int kind) {
  const bench::Stopwatch watch;
  CSortClass(list, column).Sort(true, kind);
  return {watch.WallMs(), watch.CpuMs()};
}

double BareSortMs(const ListModel& list, int column) {
  const double start = bench::Now();
  std::vector<std::string_view> cells;
  cells.reserve(static_cast<std::size_t>(list.RowCount()));
  for (int row = 0; row < list.RowCount(); ++row) cells.push_back(list.CellText(row, column));
  std::vector<int> order(cells.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    return cells[static_cast<std::size_t>(a)] < cells[static_cast<std::size_t>(b)];
  });
  const double ms = (bench::Now() - start) * 1000;
  if (order.empty()) std::abort();
  return ms;
}

}  // namespace

int main() {
  using bench::Goal;
  using bench::Limit;
  const Rows ordered = MakeRows(true);
  const Rows scrambled = MakeRows(false);
  bench::GoalTable table;
  const int fillOrdered = table.Add(
      Goal{"Fill 200,000 rows in name order + column sizing", "ms", Limit::FigureBelow, 300});
  const int fillScrambled = table.Add(
      Goal{"Fill 200,000 rows in no order + column sizing", "ms", Limit::FigureBelow, 300});
  struct SortGoal {
    const char* name;
    int column;
    int kind;
    int goal = 0;
  };
  std::vector<SortGoal> sorts = {{"Sort 200,000 rows by \"ID\" (integers)", 1, kSortInteger},
                                 {"Sort 200,000 rows by \"Field\" (text)", 0, kSortText},
                                 {"Sort 200,000 rows by \"Form\" (text)", 7, kSortText},
                                 {"Sort 200,000 rows by \"Modified\" (text)", 8, kSortText}};
  for (SortGoal& sort : sorts)
    sort.goal = table.Add(Goal{sort.name, "ms", Limit::FigureBelow, 300});
  const int sortAccented = table.Add(
      Goal{"Sort 200,000 rows by \"Form\" (text, accented)", "ms", Limit::FigureBelow, 300});
  const int fillPeak =
      table.Add(Goal{"Peak heap of the fill in no order", "MB", Limit::None, 0, "bare"});

  ListModel list;
  AddHeaders(list);
  ListModel accentedList;
  AddHeaders(accentedList);
  FillMs(accentedList, MakeRows(false, true));
  for (int round = 0; round < bench::Rounds(); ++round) {
    double bare = BareFillMs(ordered);
    Timing timing = FillMs(list, ordered);
    table.Record(fillOrdered, timing.wall, bare, timing.cpu);
    bare = BareFillMs(scrambled);
    timing = FillMs(list, scrambled);
    table.Record(fillScrambled, timing.wall, bare, timing.cpu);
    for (const SortGoal& sort : sorts) {
      bare = BareSortMs(list, sort.column);
      timing = SortMs(list, sort.column, sort.kind);
      table.Record(sort.goal, timing.wall, bare, timing.cpu);
    }
    bare = BareSortMs(accentedList, 7);
    timing = SortMs(accentedList, 7, kSortText);
    table.Record(sortAccented, timing.wall, bare, timing.cpu);
    if (bench::HeapCounted()) {
      double bareMB = 0;
      {
        Rows copy = scrambled;
        bench::HeapPeak peak;
        BareFillMs(std::move(copy));
        bareMB = static_cast<double>(peak.PeakBytes()) / 1e6;
      }
      Rows copy = scrambled;
      list.DeleteAllRows();
      bench::HeapPeak peak;
      FillMs(list, std::move(copy));
      table.Record(fillPeak, static_cast<double>(peak.PeakBytes()) / 1e6, bareMB);
    }
    std::fprintf(stderr, "round %d done\n", round + 1);
  }
  return table.Print(stdout) ? 0 : 1;
}
