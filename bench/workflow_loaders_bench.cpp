// The "All" filter and "All" escalation searches of a server window on a generated server, into
// the list model the window shows, once with the costly columns switched off and once with every
// column shown, each beside its bare "All" statement run through SQLite's C API on the same file
// in the same round; and the memory each needs in a fresh process beside its allowance
// (search_memory.h).
//
// The server's size: see generated_server.h. Rounds: VELTRANE_BENCH_ROUNDS (5).
// --profile filters|escalations every|off|bare: one search (or the bare statement) at 1x, for a
// profiler. --profile <kind> every-again|off-again: the same search once more after it, as the
// rounds meet it (the server's answers kept from the search before).
// --profile <kind> <what> <times>: the profiled work that many times, for a sampling profiler.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "bare_sqlite.h"
#include "common/list/list_model.h"
#include "generated_server.h"
#include "goal_table.h"
#include "loaders/escalation_loaders.h"
#include "loaders/escalation_statements.h"
#include "loaders/filter_loaders.h"
#include "loaders/filter_statements.h"
#include "quiet_ui.h"
#include "window_sizing.h"
#include "search_memory.h"
#include "serverwindow/result_columns.h"

namespace {

using namespace veltrane;

// What one kind's search runs: its bare statement, its loader and its costly columns.
struct Kind {
  const char* plural;
  ObjectType type;
  std::string bareStatement;
  LoadOutcome (*load)(const LoaderTarget&, const std::string&, const std::string&);
  std::vector<int> costlyColumns;
};

Kind Filters() {
  return {"filters",
          ObjectType::Filters,
          WithViewByCondition(FilterListStatement("All")->text, ""),
          LoadFilters,
          {3, 6, 7, 8, 9}};
}

Kind Escalations() {
  return {"escalations",
          ObjectType::Escalations,
          WithViewByCondition(EscalationListStatement("All", "")->text, ""),
          LoadEscalations,
          {2, 6, 7, 8, 9}};
}

// One kind's search and yardstick on the shared server.
struct Search {
  explicit Search(Kind searched)
      : kind(std::move(searched)),
        bare(bench::ServerFile(bench::SharedServer())),
        control(bench::SharedControl()) {
    for (const std::string& header : ResultListHeaders(kind.type)) list.AddColumn(header);
  }

  double BareMs() {
    const double start = bench::Now();
    if (bare.Run(kind.bareStatement) <= 0) std::abort();
    return (bench::Now() - start) * 1000;
  }

  double SearchMs(bool costly) {
    LoaderTarget target;
    target.control = control;
    target.list = &list;
    if (!costly) {
      for (int column : kind.costlyColumns) target.shown.Hide(column);
    }
    const double start = bench::Now();
    if (kind.load(target, "All", "").end != LoadEnd::Listed) std::abort();
    bench::SizeAsTheWindowDoes(list, kind.type);
    const double ms = (bench::Now() - start) * 1000;
    if (list.CellText(0, 0).empty()) std::abort();
    return ms;
  }

  Kind kind;
  bench::BareServer bare;
  arapi::ARControlStruct control;
  ListModel list;
};

// Apart so that a profiler can count it alone (callgrind --toggle-collect='*ProfiledWork*').
[[gnu::noinline]] double ProfiledWork(const std::function<double()>& work) { return work(); }

// One search of the kind (or its bare statement) at 1x after a warming search, times times, for
// a profiler; prints the last one's time in ms.
int ProfileOnce(const std::string& kind, const std::string& what, int times) {
  if (kind != "filters" && kind != "escalations") return 2;
  const bool again = what.ends_with("-again");
  const bool every = what.starts_with("every");
  Search search(kind == "filters" ? Filters() : Escalations());
  search.BareMs();
  search.SearchMs(again && every);
  search.list.DeleteAllRows();
  for (int i = 1; i < times; ++i) {
    ProfiledWork([&] { return what == "bare" ? search.BareMs() : search.SearchMs(every); });
    search.list.DeleteAllRows();
  }
  const double ms =
      ProfiledWork([&] { return what == "bare" ? search.BareMs() : search.SearchMs(every); });
  std::printf("%s %s: %.1f ms\n", kind.c_str(), what.c_str(), ms);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  bench::QuietUi ui;
  ScopedUi installed(ui);
  if ((argc == 4 || argc == 5) && std::string(argv[1]) == "--profile") {
    return ProfileOnce(argv[2], argv[3], argc == 5 ? std::max(1, std::atoi(argv[4])) : 1);
  }
  bench::SearchMemory memory;
  for (Kind kind : {Filters(), Escalations()}) {
    memory.Add(
        {kind.plural, kind.type, kind.bareStatement, kind.costlyColumns,
         [load = kind.load](const LoaderTarget& target) { return load(target, "All", ""); }});
  }
  if (const std::optional<int> measured = memory.MeasureIfAsked(argc, argv)) return *measured;
  std::vector<std::unique_ptr<Search>> searches;
  searches.push_back(std::make_unique<Search>(Filters()));
  searches.push_back(std::make_unique<Search>(Escalations()));
  std::printf("Filters: %d, escalations: %d\n", bench::GeneratedSettings().filters,
              bench::GeneratedSettings().escalations);

  using bench::Goal;
  using bench::Limit;
  bench::GoalTable table;
  std::vector<std::pair<int, int>> goals;
  for (const auto& search : searches) {
    const std::string all = std::string("\"All\" ") + search->kind.plural;
    goals.emplace_back(table.Add(Goal{all + ", costly columns off", "ms", Limit::RatioAtMost, 1.5}),
                       table.Add(Goal{all + ", every column", "ms", Limit::RatioAtMost, 5}));
  }
  memory.AddGoals(table);
  // A first search proves the login and warms the files; it is not counted.
  for (auto& search : searches) {
    search->BareMs();
    search->SearchMs(false);
  }
  for (int round = 0; round < bench::Rounds(); ++round) {
    for (std::size_t i = 0; i < searches.size(); ++i) {
      Search& search = *searches[i];
      double bare = search.BareMs();
      table.Record(goals[i].first, search.SearchMs(false), bare);
      bare = search.BareMs();
      table.Record(goals[i].second, search.SearchMs(true), bare);
    }
    memory.Record(table);
    std::fprintf(stderr, "round %d done\n", round + 1);
  }
  const bool met = table.Print(stdout);
  searches.clear();
  bench::RemoveServers();
  return met ? 0 : 1;
}
