// The stand-in server: generating a server at 1 and 4 times the base size (see
// generated_server.h), with the part that makes the forms' data tables beside bare SQLite making
// the same tables, the cost of an API call that does nothing but check its session (alone
// and in a search's call batch), one get active link, and the "All" active link statement
// through the API, each beside the bare SQLite work it stands on in the same round.
//
// Rounds: VELTRANE_BENCH_ROUNDS (5). Generation at 4 times the full size takes minutes a round;
// VELTRANE_BENCH_NO_GENERATION=1 leaves it out.

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "active_link_get.h"
#include "arapi/ar_operations.h"
#include "arapi/server_session.h"
#include "bare_sqlite.h"
#include "bare_tables.h"
#include "generated_server.h"
#include "goal_table.h"

namespace {

constexpr const char* kAllStatement =
    "SELECT a.name, a.alOrder,  a.actlinkId, a.executeMask, a.controlfieldId, a.fieldId, a.enable, "
    "b.schemaId, a.helpText, a.queryShort, a.timestamp, c.name, a.lastChanged FROM actlink a, "
    "actlink_mapping b, arschema c WHERE a.actlinkId = b.actlinkId AND c.schemaId = b.schemaId "
    "ORDER BY a.name";

constexpr int kCalls = 20000;

// One generation's figures in s: the wall time, the processor time (which a loaded machine
// changes less), the time the data tables took, and bare SQLite's for the same tables.
struct Generation {
  double seconds = 0;
  double cpu = 0;
  double tables = 0;
  double bareTables = 0;
};

Generation Generate(int times) {
  Generation generation;
  // Each report closes the stretch since the one before it: the data tables' reports cover the
  // time from the last form on.
  double last = bench::Now();
  const auto progress = [&](std::string_view what, int, int) {
    const double now = bench::Now();
    if (what == "data tables") generation.tables += now - last;
    last = now;
  };
  const bench::Stopwatch watch;
  if (!bench::Generate("generated", times, progress)) std::abort();
  generation.cpu = watch.CpuMs() / 1000;
  generation.seconds = watch.WallMs() / 1000;
  generation.bareTables = bench::BareDataTablesSeconds(bench::ServerFile("generated"),
                                                       bench::ServerFile("bare-tables"));
  return generation;
}

std::string ActiveLinkName(int i) {
  char name[64];
  std::snprintf(name, sizeof name, "Generated Active Link %05d",
                1 + (i * 7919) % bench::GeneratedSettings().activeLinks);
  return name;
}

// µs per call of a call whose own work is next to nothing: decoding an empty diary; in a call
// batch, as a search makes its calls, when batched.
double EmptyCallMicros(arapi::ARControlStruct control, bool batched = false) {
  std::optional<arapi::ServerCallBatch> batch;
  if (batched) batch.emplace();
  const double start = bench::Now();
  for (int i = 0; i < kCalls; ++i) {
    arapi::ARDiaryList diary;
    arapi::ARStatusList status;
    if (arapi::ARDecodeDiary(&control, "", &diary, &status) != arapi::AR_RETURN_OK) std::abort();
  }
  return (bench::Now() - start) * 1e6 / kCalls;
}

// µs per read of one setting through a statement prepared once: the least a call could read.
double BarePointReadMicros(bench::BareServer& bare) {
  sqlite3_stmt* stmt = nullptr;
  sqlite3_prepare_v2(bare.Handle(), "SELECT value FROM sv_server WHERE key = 'format'", -1, &stmt,
                     nullptr);
  const double start = bench::Now();
  for (int i = 0; i < kCalls; ++i) {
    if (sqlite3_step(stmt) != SQLITE_ROW) std::abort();
    sqlite3_reset(stmt);
  }
  const double micros = (bench::Now() - start) * 1e6 / kCalls;
  sqlite3_finalize(stmt);
  return micros;
}

double GetActiveLinkMicros(arapi::ARControlStruct control, int calls) {
  const double start = bench::Now();
  for (int i = 0; i < calls; ++i) {
    if (!bench::GetWholeActiveLink(control, ActiveLinkName(i))) std::abort();
  }
  return (bench::Now() - start) * 1e6 / calls;
}

double BareGetActiveLinkMicros(bench::BareServer& bare, int calls) {
  sqlite3_stmt* stmt = nullptr;
  sqlite3_prepare_v2(bare.Handle(), "SELECT definition FROM sv_actlink WHERE name = ?1", -1, &stmt,
                     nullptr);
  const double start = bench::Now();
  for (int i = 0; i < calls; ++i) {
    const std::string name = ActiveLinkName(i);
    sqlite3_bind_text(stmt, 1, name.c_str(), -1, SQLITE_TRANSIENT);
    if (sqlite3_step(stmt) != SQLITE_ROW || sqlite3_column_blob(stmt, 0) == nullptr) std::abort();
    sqlite3_reset(stmt);
  }
  const double micros = (bench::Now() - start) * 1e6 / calls;
  sqlite3_finalize(stmt);
  return micros;
}

double StatementMs(arapi::ARControlStruct control) {
  const double start = bench::Now();
  arapi::ARValueListList rows;
  arapi::ARStatusList status;
  arapi::ARGetListSQL(&control, kAllStatement, 0, &rows, nullptr, &status);
  if (rows.numItems() == 0) std::abort();
  return (bench::Now() - start) * 1000;
}

double BareStatementMs(bench::BareServer& bare) {
  const double start = bench::Now();
  if (bare.Run(kAllStatement) <= 0) std::abort();
  return (bench::Now() - start) * 1000;
}

}  // namespace

int main() {
  using bench::Goal;
  using bench::Limit;
  const bool generation = std::getenv("VELTRANE_BENCH_NO_GENERATION") == nullptr;
  bench::GoalTable table;
  const int generate1 = table.Add(Goal{"Generating the server, 1x", "s", Limit::None, 0, ""});
  // Shown, not judged: SQLite reads its whole schema table again for every table it adds, so
  // making the forms' data tables grows with the square of the forms (bare SQLite's own line
  // below shows the same growth).
  const int generate4 =
      table.Add(Goal{"Generating the server, 4x: time / time at 1x", "s", Limit::None, 0, "1x"});
  const int tables1 = table.Add(Goal{"  its data tables at 1x", "s", Limit::None, 0, "bare"});
  const int tables4 = table.Add(Goal{"  its data tables at 4x", "s", Limit::None, 0, "bare"});
  const int bareTables = table.Add(
      Goal{"  bare SQLite's data tables, 4x: time / time at 1x", "s", Limit::None, 0, "1x"});
  const int call = table.Add(
      Goal{"An API call that only checks its session", "µs", Limit::None, 0, "point read"});
  const int batchedCall = table.Add(
      Goal{"  the same call in a search's call batch", "µs", Limit::None, 0, "point read"});
  const int get = table.Add(Goal{"Get one active link", "µs", Limit::None, 0});
  const int statement =
      table.Add(Goal{"\"All\" active link statement through the API", "ms", Limit::None, 0});

  const arapi::ARControlStruct control = bench::SharedControl();
  bench::BareServer bare(bench::ServerFile(bench::SharedServer()));
  EmptyCallMicros(control);  // the login, proved once
  for (int round = 0; round < bench::Rounds(); ++round) {
    if (generation) {
      const Generation one = Generate(1);
      table.Record(generate1, one.seconds, 0, one.cpu);
      const Generation four = Generate(4);
      table.Record(generate4, four.seconds, one.seconds, four.cpu);
      table.Record(tables1, one.tables, one.bareTables);
      table.Record(tables4, four.tables, four.bareTables);
      table.Record(bareTables, four.bareTables, one.bareTables);
    }
    double yardstick = BarePointReadMicros(bare);
    table.Record(call, EmptyCallMicros(control), yardstick);
    table.Record(batchedCall, EmptyCallMicros(control, true), yardstick);
    yardstick = BareGetActiveLinkMicros(bare, 2000);
    table.Record(get, GetActiveLinkMicros(control, 2000), yardstick);
    yardstick = BareStatementMs(bare);
    table.Record(statement, StatementMs(control), yardstick);
    std::fprintf(stderr, "round %d done\n", round + 1);
  }
  const bool met = table.Print(stdout);
  bench::RemoveServers();
  return met ? 0 : 1;
}
