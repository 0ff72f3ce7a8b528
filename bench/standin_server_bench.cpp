// The stand-in server at the size of a full service-management installation: generating it,
// one get active link, and the "All" active link statement of the loaders, each beside the bare
// SQLite work it stands on.
//
// By default a server of a twentieth of the size is used, so a trial run stays short; set
// VELTRANE_BENCH_FULL=1 for 2,000 forms, 200,000 fields and 25,000 active links.

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "arapi/ar_operations.h"
#include "arapi/server_directory.h"
#include "arapi/server_session.h"
#include "arserver/server_generator.h"
#include "arserver/server_store.h"
#include "arserver/user_directory.h"

namespace {

constexpr const char* kPassword = "bench-password";

arserver::GeneratorSettings Settings() {
  arserver::GeneratorSettings settings;
  const bool full = std::getenv("VELTRANE_BENCH_FULL") != nullptr;
  settings.seed = 42;
  settings.forms = full ? 2000 : 100;
  settings.fieldsPerForm = 100;
  settings.activeLinks = full ? 25000 : 1250;
  settings.actionsPerActiveLink = 3;
  return settings;
}

std::filesystem::path Folder() {
  static const std::filesystem::path folder = [] {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "veltrane-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    setenv(arapi::kServerDirectoryVariable, pattern.c_str(), 1);
    return std::filesystem::path(pattern);
  }();
  return folder;
}

bool Generate(const std::string& server) {
  const auto file = Folder() / (server + ".db");
  std::filesystem::remove(file);
  arapi::ARStatusList status;
  auto store = arserver::ServerStore::Create(file.string(), &status);
  return store && arserver::PutUser(store->Db(), "Bench", kPassword, {"Administrator"}, &status) &&
         arserver::GenerateServer(store->Db(), Settings(), &status);
}

// The server the reading benchmarks share, generated once.
const std::string& SharedServer() {
  static const std::string server = [] {
    if (!Generate("shared")) std::abort();
    return std::string("shared");
  }();
  return server;
}

arapi::ARControlStruct Control() {
  arapi::ARControlStruct control;
  arapi::SetControlText(control.server, SharedServer());
  arapi::SetControlText(control.user, "Bench");
  arapi::SetControlText(control.password, kPassword);
  return control;
}

const char* const kAllStatement =
    "SELECT a.name, a.alOrder,  a.actlinkId, a.executeMask, a.controlfieldId, a.fieldId, a.enable, "
    "b.schemaId, a.helpText, a.queryShort, a.timestamp, c.name, a.lastChanged FROM actlink a, "
    "actlink_mapping b, arschema c WHERE a.actlinkId = b.actlinkId AND c.schemaId = b.schemaId "
    "ORDER BY a.name";

void BM_GenerateServer(benchmark::State& state) {
  for (auto _ : state) {
    if (!Generate("generated")) state.SkipWithError("generation failed");
  }
  const auto settings = Settings();
  state.counters["forms"] = settings.forms;
  state.counters["fields"] = settings.forms * settings.fieldsPerForm;
  state.counters["active_links"] = settings.activeLinks;
  state.counters["file_MB"] =
      static_cast<double>(std::filesystem::file_size(Folder() / "generated.db")) / 1e6;
}
BENCHMARK(BM_GenerateServer)->Iterations(1)->Unit(benchmark::kSecond);

void BM_GetActiveLink(benchmark::State& state) {
  auto control = Control();
  int i = 0;
  for (auto _ : state) {
    char name[64];
    std::snprintf(name, sizeof name, "Generated Active Link %05d",
                  1 + (i++ * 7919) % Settings().activeLinks);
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
  sqlite3_open_v2((Folder() / (SharedServer() + ".db")).c_str(), &db, SQLITE_OPEN_READONLY,
                  nullptr);
  sqlite3_stmt* stmt = nullptr;
  sqlite3_prepare_v2(db, "SELECT definition FROM sv_actlink WHERE name = ?1", -1, &stmt, nullptr);
  int i = 0;
  for (auto _ : state) {
    char name[64];
    std::snprintf(name, sizeof name, "Generated Active Link %05d",
                  1 + (i++ * 7919) % Settings().activeLinks);
    sqlite3_bind_text(stmt, 1, name, -1, SQLITE_TRANSIENT);
    if (sqlite3_step(stmt) == SQLITE_ROW) benchmark::DoNotOptimize(sqlite3_column_blob(stmt, 0));
    sqlite3_reset(stmt);
  }
  sqlite3_finalize(stmt);
  sqlite3_close(db);
}
BENCHMARK(BM_GetActiveLinkBareSqlite)->Unit(benchmark::kMicrosecond);

void BM_AllActiveLinksStatement(benchmark::State& state) {
  auto control = Control();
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
  sqlite3_open_v2((Folder() / (SharedServer() + ".db")).c_str(), &db, SQLITE_OPEN_READONLY,
                  nullptr);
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

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  arapi::ResetServerSessions();
  std::error_code ec;
  std::filesystem::remove_all(Folder(), ec);
  return 0;
}
