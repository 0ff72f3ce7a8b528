// The "All" active link search of a server window on generated servers, into the list model
// the window shows, once with the costly columns switched off and once with every column shown,
// each beside the bare "All" statement run through SQLite's C API on the same file in the same
// round; at 1, 2 and 4 times the base size to show how it grows; the memory each needs in a
// fresh process beside its allowance (search_memory.h); and the heap each needs at its peak
// when it follows other searches, beside the bare statement's.
//
// The servers' size: see generated_server.h. Rounds: VELTRANE_BENCH_ROUNDS (5).
// --profile every|off|bare: one search (or the bare statement) at 1x, for a profiler.
// --profile every-again|off-again: the same search once more after it, as the rounds meet it
// (the server's pages mapped and its answers kept from the search before).
// --profile <what> <times>: the profiled work that many times, for a sampling profiler.

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "active_link_columns.h"
#include "arapi/ar_operations.h"
#include "bare_sqlite.h"
#include "common/list/list_model.h"
#include "generated_server.h"
#include "goal_table.h"
#include "heap_peak.h"
#include "loaders/active_link_loaders.h"
#include "loaders/active_link_statements.h"
#include "quiet_ui.h"
#include "window_sizing.h"
#include "search_memory.h"
#include "serverwindow/object_types.h"
#include "serverwindow/result_columns.h"

namespace {

using namespace veltrane;

constexpr std::array<int, 3> kSizes = {1, 2, 4};

std::string AllStatement() { return WithViewByCondition(ActiveLinkListStatement("All")->text, ""); }

// One server's search and yardstick.
struct Server {
  explicit Server(int times)
      : bare(bench::ServerFile(bench::SharedServer(times))), control(bench::SharedControl(times)) {
    for (const std::string& header : ResultListHeaders(ObjectType::ActiveLinks)) {
      list.AddColumn(header);
    }
  }

  double BareMs() {
    const double start = bench::Now();
    if (bare.Run(AllStatement()) <= 0) std::abort();
    return (bench::Now() - start) * 1000;
  }

  double SearchMs(bool costly) {
    LoaderTarget target;
    target.control = control;
    target.list = &list;
    target.shown = bench::ActiveLinkColumns(costly);
    const double start = bench::Now();
    if (LoadActiveLinks(target, "All", "").end != LoadEnd::Listed) std::abort();
    bench::SizeAsTheWindowDoes(list, ObjectType::ActiveLinks);
    const double ms = (bench::Now() - start) * 1000;
    if (list.CellText(0, 0).empty()) std::abort();
    return ms;
  }

  bench::BareServer bare;
  arapi::ARControlStruct control;
  ListModel list;
};

double PeakMB(const std::function<void()>& work) {
  bench::HeapPeak peak;
  work();
  return static_cast<double>(peak.PeakBytes()) / 1e6;
}

// Apart so that a profiler can count it alone (callgrind --toggle-collect='*ProfiledWork*').
[[gnu::noinline]] double ProfiledWork(const std::function<double()>& work) { return work(); }

// One search (or the bare statement) at 1x after a warming search, times times, for a
// profiler; prints the last one's time in ms.
int ProfileOnce(const std::string& what, int times) {
  const bool again = what.ends_with("-again");
  const bool every = what.starts_with("every");
  Server server(1);
  server.BareMs();
  server.SearchMs(again && every);
  server.list.DeleteAllRows();
  for (int i = 1; i < times; ++i) {
    ProfiledWork([&] { return what == "bare" ? server.BareMs() : server.SearchMs(every); });
    server.list.DeleteAllRows();
  }
  const double ms =
      ProfiledWork([&] { return what == "bare" ? server.BareMs() : server.SearchMs(every); });
  std::printf("%s: %.1f ms\n", what.c_str(), ms);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  bench::QuietUi ui;
  ScopedUi installed(ui);
  bench::SearchMemory memory;
  memory.Add({"active links",
              ObjectType::ActiveLinks,
              AllStatement(),
              {bench::kCostlyActiveLinkColumns.begin(), bench::kCostlyActiveLinkColumns.end()},
              [](const LoaderTarget& target) { return LoadActiveLinks(target, "All", ""); }});
  if (const std::optional<int> measured = memory.MeasureIfAsked(argc, argv)) return *measured;
  if ((argc == 3 || argc == 4) && std::string(argv[1]) == "--profile") {
    return ProfileOnce(argv[2], argc == 4 ? std::max(1, std::atoi(argv[3])) : 1);
  }
  std::vector<std::unique_ptr<Server>> servers;
  for (int times : kSizes) servers.push_back(std::make_unique<Server>(times));
  const int rows = static_cast<int>(bench::GeneratedSettings().activeLinks);
  std::printf("Active links: %d at 1x, %d at 4x\n", rows, rows * kSizes.back());

  using bench::Goal;
  using bench::Limit;
  bench::GoalTable table;
  std::array<int, kSizes.size()> off{}, every{};
  for (std::size_t i = 0; i < kSizes.size(); ++i) {
    const std::string size = std::to_string(kSizes[i]) + "x";
    off[i] = table.Add(
        Goal{"\"All\" active links, costly columns off, " + size, "ms", Limit::RatioAtMost, 1.5});
    every[i] =
        table.Add(Goal{"\"All\" active links, every column, " + size, "ms", Limit::RatioAtMost, 5});
  }
  const int offGrowth = table.Add(
      Goal{"  costly columns off: time at 4x / time at 1x", "ms", Limit::RatioAtMost, 5, "1x"});
  const int everyGrowth =
      table.Add(Goal{"  every column: time at 4x / time at 1x", "ms", Limit::RatioAtMost, 5, "1x"});
  // How the statement itself grows, which the searches cannot grow less than.
  const int bareGrowth =
      table.Add(Goal{"  bare statement: time at 4x / time at 1x", "ms", Limit::None, 0, "1x"});
  memory.AddGoals(table);
  const int offPeak =
      table.Add(Goal{"Heap peak, warm process, costly columns off, 1x", "MB", Limit::None, 0});
  const int everyPeak =
      table.Add(Goal{"Heap peak, warm process, every column, 1x", "MB", Limit::None, 0});

  // A first search proves the login and warms the files; it is not counted.
  for (auto& server : servers) {
    server->BareMs();
    server->SearchMs(false);
  }
  for (int round = 0; round < bench::Rounds(); ++round) {
    std::array<double, kSizes.size()> offMs{}, everyMs{}, bareMs{};
    for (std::size_t i = 0; i < kSizes.size(); ++i) {
      Server& server = *servers[i];
      double bare = server.BareMs();
      bareMs[i] = bare;
      offMs[i] = server.SearchMs(false);
      table.Record(off[i], offMs[i], bare);
      bare = server.BareMs();
      everyMs[i] = server.SearchMs(true);
      table.Record(every[i], everyMs[i], bare);
    }
    table.Record(offGrowth, offMs.back(), offMs.front());
    table.Record(everyGrowth, everyMs.back(), everyMs.front());
    table.Record(bareGrowth, bareMs.back(), bareMs.front());
    memory.Record(table);
    if (bench::HeapCounted()) {
      Server& server = *servers.front();
      const double bare = PeakMB([&] { server.BareMs(); });
      server.list.DeleteAllRows();
      table.Record(offPeak, PeakMB([&] { server.SearchMs(false); }), bare);
      server.list.DeleteAllRows();
      table.Record(everyPeak, PeakMB([&] { server.SearchMs(true); }), bare);
    }
    std::fprintf(stderr, "round %d done\n", round + 1);
  }
  const bool met = table.Print(stdout);
  servers.clear();
  bench::RemoveServers();
  return met ? 0 : 1;
}
