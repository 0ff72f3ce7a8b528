#pragma once
// What the loader benchmarks share: the bare work of a statement (SQLite's C API on the
// server's file, every cell read as text), and a search timed beside that bare work in the same
// iteration, reported as a ratio.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <functional>
#include <string>

#include "common/ar_access.h"
#include "common/list_model.h"
#include "generated_server.h"
#include "loaders/loader_skeleton.h"
#include "quiet_ui.h"

namespace bench {

inline double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// Seconds of the statement through SQLite's C API on the shared server's file, every cell of
/// every row read as text.
inline double BareSqliteSeconds(const std::string& sql) {
  const auto start = std::chrono::steady_clock::now();
  sqlite3* db = nullptr;
  sqlite3_open_v2((ServerFolder() / (SharedServer() + ".db")).c_str(), &db, SQLITE_OPEN_READONLY,
                  nullptr);
  sqlite3_stmt* stmt = nullptr;
  sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr);
  while (sqlite3_step(stmt) == SQLITE_ROW) {
    for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
      benchmark::DoNotOptimize(sqlite3_column_text(stmt, c));
    }
  }
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  return SecondsSince(start);
}

/// Times load (a search into list) on the shared server; each iteration runs the bare statement
/// just before it, so that both meet the same state of the machine. Counters: the rows listed,
/// the bare statement's milliseconds and the ratio of the search to it.
inline void MeasureLoad(benchmark::State& state, const std::string& bareStatement,
                        veltrane::ListModel& list,
                        const std::function<veltrane::LoadOutcome()>& load) {
  QuietUi ui;
  veltrane::ScopedUi installed(ui);
  double bare = 0;
  double search = 0;
  for (auto _ : state) {
    bare += BareSqliteSeconds(bareStatement);
    const auto start = std::chrono::steady_clock::now();
    const veltrane::LoadEnd end = load().end;
    if (end != veltrane::LoadEnd::Listed) state.SkipWithError("the search listed nothing");
    benchmark::DoNotOptimize(list.CellText(0, 0));
    const double seconds = SecondsSince(start);
    search += seconds;
    state.SetIterationTime(seconds);
  }
  state.counters["rows"] = list.RowCount();
  state.counters["bare_ms"] = bare * 1000 / static_cast<double>(state.iterations());
  state.counters["ratio"] = search / bare;
}

}  // namespace bench
