// The stand-in server at the size of a full service-management installation: generating it,
// one get active link, and the "All" active link statement of the loaders, each beside the bare
// SQLite work it stands on.
//
// The server's size: see generated_server.h.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>

#include "arapi/ar_operations.h"
#include "generated_server.h"

namespace {

using bench::SharedServer;

const char* const kAllStatement =
    "SELECT a.name, a.alOrder,  a.actlinkId, a.executeMask, a.controlfieldId, a.fieldId, a.enable, "
    "b.schemaId, a.helpText, a.queryShort, a.timestamp, c.name, a.lastChanged FROM actlink a, "
    "actlink_mapping b, arschema c WHERE a.actlinkId = b.actlinkId AND c.schemaId = b.schemaId "
    "ORDER BY a.name";

void BM_GenerateServer(benchmark::State& state) {
  for (auto _ : state) {
    if (!bench::Generate("generated")) state.SkipWithError("generation failed");
  }
  const auto settings = bench::GeneratedSettings();
  state.counters["forms"] = settings.forms;
  state.counters["fields"] = settings.forms * settings.fieldsPerForm;
  state.counters["active_links"] = settings.activeLinks;
  state.counters["file_MB"] =
      static_cast<double>(std::filesystem::file_size(bench::ServerFolder() / "generated.db")) / 1e6;
}
BENCHMARK(BM_GenerateServer)->Iterations(1)->Unit(benchmark::kSecond);

void BM_GetActiveLink(benchmark::State& state) {
  auto control = bench::SharedControl();
  int i = 0;
  for (auto _ : state) {
    char name[64];
    std::snprintf(name, sizeof name, "Generated Active Link %05d",
                  1 + (i++ * 7919) % bench::GeneratedSettings().activeLinks);
    unsigned order = 0, mask = 0, enable = 0, controlField = 0, focusField = 0;
    arapi::ARNameList forms;
    arapi::ARInternalIdList groups;
    arapi::ARQualifierStruct query;
    arapi::ARActiveLinkActionList ifActions, elseActions;
    std::string help, owner, changed, diary;
    arapi::ARTimestamp timestamp = 0;
    arapi::ARStatusList status;
    arapi::ARGetActiveLink(&control, name, &order, &forms, &groups, &mask, &controlField,
                           &focusField, &enable, &query, &ifActions, &elseActions, &help,
                           &timestamp, &owner, &changed, &diary, nullptr, nullptr, nullptr,
                           &status);
    if (!status.empty()) state.SkipWithError("get active link failed");
    benchmark::DoNotOptimize(ifActions);
  }
}
BENCHMARK(BM_GetActiveLink)->Unit(benchmark::kMicrosecond);

// The SQLite work under a get active link: one indexed look-up of the stored definition.
void BM_GetActiveLinkBareSqlite(benchmark::State& state) {
  sqlite3* db = nullptr;
  sqlite3_open_v2((bench::ServerFolder() / (SharedServer() + ".db")).c_str(), &db,
                  SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* stmt = nullptr;
  sqlite3_prepare_v2(db, "SELECT definition FROM sv_actlink WHERE name = ?1", -1, &stmt, nullptr);
  int i = 0;
  for (auto _ : state) {
    char name[64];
    std::snprintf(name, sizeof name, "Generated Active Link %05d",
                  1 + (i++ * 7919) % bench::GeneratedSettings().activeLinks);
    sqlite3_bind_text(stmt, 1, name, -1, SQLITE_TRANSIENT);
    if (sqlite3_step(stmt) == SQLITE_ROW) benchmark::DoNotOptimize(sqlite3_column_blob(stmt, 0));
    sqlite3_reset(stmt);
  }
  sqlite3_finalize(stmt);
  sqlite3_close(db);
}
BENCHMARK(BM_GetActiveLinkBareSqlite)->Unit(benchmark::kMicrosecond);

void BM_AllActiveLinksStatement(benchmark::State& state) {
  auto control = bench::SharedControl();
  for (auto _ : state) {
    arapi::ARValueListList rows;
    arapi::ARStatusList status;
    arapi::ARGetListSQL(&control, kAllStatement, 0, &rows, nullptr, &status);
    if (rows.numItems() == 0) state.SkipWithError("no rows");
    state.counters["rows"] = static_cast<double>(rows.numItems());
  }
}
BENCHMARK(BM_AllActiveLinksStatement)->Unit(benchmark::kMillisecond);

void BM_AllActiveLinksBareSqlite(benchmark::State& state) {
  sqlite3* db = nullptr;
  sqlite3_open_v2((bench::ServerFolder() / (SharedServer() + ".db")).c_str(), &db,
                  SQLITE_OPEN_READONLY, nullptr);
  for (auto _ : state) {
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, kAllStatement, -1, &stmt, nullptr);
    int rows = 0;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
      for (int c = 0; c < 13; ++c) benchmark::DoNotOptimize(sqlite3_column_text(stmt, c));
      ++rows;
    }
    sqlite3_finalize(stmt);
    state.counters["rows"] = rows;
  }
  sqlite3_close(db);
}
BENCHMARK(BM_AllActiveLinksBareSqlite)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench::RunBenchmarks(argc, argv); }
