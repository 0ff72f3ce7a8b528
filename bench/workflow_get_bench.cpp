// The get-several call of the details windows, the field reference search and the HTML export
// on a generated server: 100 filters (and 100 escalations) by name in one call, each beside
// the bare SQLite work of the same rows, measured in the same run (the "ratio" counter): the
// one statement that reads their stored definitions through SQLite's C API on the same file.
//
// The server's size: see generated_server.h.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <string>

#include "arapi/ar_operations.h"
#include "arserver/form_store.h"
#include "generated_server.h"

namespace {

constexpr int kAsked = 100;

// 100 names spread over the kind, a different set in each iteration.
arapi::ARNameList Names(const char* prefix, int count, int iteration) {
  arapi::ARNameList names;
  for (int i = 0; i < kAsked; ++i) {
    char name[64];
    std::snprintf(name, sizeof name, "%s %05d", prefix, 1 + (iteration * 131 + i * 7919) % count);
    names.nameList.push_back(name);
  }
  return names;
}

// Seconds of the statement a get-several of these names stands on, every row's blob read.
double BareSeconds(sqlite3* db, const char* table, const arapi::ARNameList& names) {
  const auto start = std::chrono::steady_clock::now();
  sqlite3_stmt* stmt = nullptr;
  const std::string sql = std::string("SELECT j.key, a.definition FROM json_each(?1) j, ") + table +
                          " a WHERE a.name = j.value";
  sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr);
  const std::string json = arserver::JsonArray(names.nameList);
  sqlite3_bind_text(stmt, 1, json.c_str(), -1, SQLITE_TRANSIENT);
  int rows = 0;
  while (sqlite3_step(stmt) == SQLITE_ROW) {
    benchmark::DoNotOptimize(sqlite3_column_blob(stmt, 1));
    ++rows;
  }
  sqlite3_finalize(stmt);
  if (rows != kAsked) std::fprintf(stderr, "only %d of %d rows\n", rows, kAsked);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

sqlite3* OpenShared() {
  sqlite3* db = nullptr;
  sqlite3_open_v2((bench::ServerFolder() / (bench::SharedServer() + ".db")).c_str(), &db,
                  SQLITE_OPEN_READONLY, nullptr);
  return db;
}

// Each iteration runs the bare statement just before the call, so that both meet the same
// state of the machine; the time reported is the call's.
template <typename Call>
void Measure(benchmark::State& state, const char* prefix, int count, const char* table,
             Call&& call) {
  sqlite3* db = OpenShared();
  auto control = bench::SharedControl();
  double bare = 0;
  double got = 0;
  int iteration = 0;
  for (auto _ : state) {
    const auto names = Names(prefix, count, iteration++);
    bare += BareSeconds(db, table, names);
    const auto start = std::chrono::steady_clock::now();
    if (call(control, names) != kAsked) state.SkipWithError("not every object came back");
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    got += seconds;
    state.SetIterationTime(seconds);
  }
  sqlite3_close(db);
  state.counters["objects"] = kAsked;
  state.counters["bare_ms"] = bare * 1000 / static_cast<double>(state.iterations());
  state.counters["ratio"] = got / bare;
}

// How many of the names asked for came back; none when the call failed.
std::size_t Existing(const arapi::ARBooleanList& exists, const arapi::ARStatusList& status) {
  std::size_t existing = 0;
  for (auto flag : exists.booleanList) existing += flag;
  return status.empty() ? existing : 0;
}

// Every output the HTML pages of filters read.
std::size_t GetFilters(arapi::ARControlStruct& control, const arapi::ARNameList& names) {
  arapi::ARBooleanList exists;
  arapi::ARNameList found, owners, changedBy;
  arapi::ARUnsignedIntList orders, opSets, enables;
  arapi::ARNameListList forms;
  arapi::ARQualifierList queries;
  arapi::ARFilterActionListList ifActions, elseActions;
  arapi::ARTextStringList help, diaries;
  arapi::ARTimestampList times;
  arapi::ARStatusList status;
  arapi::ARGetMultipleFilters(&control, 0, &names, &exists, &found, &orders, &forms, &opSets,
                              &enables, &queries, &ifActions, &elseActions, &help, &times, &owners,
                              &changedBy, &diaries, nullptr, nullptr, nullptr, &status);
  return Existing(exists, status);
}

std::size_t GetEscalations(arapi::ARControlStruct& control, const arapi::ARNameList& names) {
  arapi::ARBooleanList exists;
  arapi::ARNameList found, owners, changedBy;
  arapi::AREscalationTmList schedules;
  arapi::ARUnsignedIntList enables;
  arapi::ARNameListList forms;
  arapi::ARQualifierList queries;
  arapi::ARFilterActionListList ifActions, elseActions;
  arapi::ARTextStringList help, diaries;
  arapi::ARTimestampList times;
  arapi::ARStatusList status;
  arapi::ARGetMultipleEscalations(&control, 0, &names, &exists, &found, &schedules, &forms,
                                  &enables, &queries, &ifActions, &elseActions, &help, &times,
                                  &owners, &changedBy, &diaries, nullptr, &status);
  return Existing(exists, status);
}

void BM_GetMultipleFilters(benchmark::State& state) {
  Measure(state, "Generated Filter", bench::GeneratedSettings().filters, "sv_filter", GetFilters);
}
BENCHMARK(BM_GetMultipleFilters)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_GetMultipleEscalations(benchmark::State& state) {
  const int count = bench::GeneratedSettings().escalations;
  Measure(state, "Generated Escalation", count, "sv_escalation", GetEscalations);
}
BENCHMARK(BM_GetMultipleEscalations)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace

int main(int argc, char** argv) { return bench::RunBenchmarks(argc, argv); }
