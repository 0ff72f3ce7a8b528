// The data browser on a form of 100,000 entries: the server's answer to a search for every
// entry (the qualification read and the entries fetched through the API) beside the bare
// statement that reads the results-list columns of the form's table, and the fill of the list
// (every value as its text, then the column sizing the window does) beside moving the same
// number of cell texts into a vector. The list control is virtual, so the fill is the model's.
//
// Rounds: VELTRANE_BENCH_ROUNDS (5).

#include <sqlite3.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bare_sqlite.h"
#include "common/list/list_helpers.h"
#include "details/details_request.h"
#include "generated_server.h"
#include "goal_table.h"
#include "quiet_ui.h"
#include "window_sizing.h"
#include "serverwindow/browse_data.h"

namespace {

using namespace veltrane;

constexpr int kEntries = 100000;
constexpr const char* kServer = "browse-bench";

bool MakeServer() {
  const auto file = bench::ServerFile(kServer);
  if (bench::KeptFolder() != nullptr && std::filesystem::exists(file)) return true;
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + suffix);
  arapi::ARStatusList status;
  auto store = arserver::ServerStore::Create(file.string(), &status);
  arserver::GeneratorSettings settings;
  settings.seed = 7;
  settings.forms = 3;
  settings.fieldsPerForm = 40;
  settings.activeLinks = 0;
  settings.menus = 0;
  settings.containers = 0;
  settings.images = 0;
  settings.entriesPerForm = 1;
  settings.bigFormEntries = kEntries;
  return store && store->SetMaxEntries(0) &&
         arserver::PutUser(store->Db(), "Bench", bench::kPassword, {"Administrator"}, &status) &&
         arserver::GenerateServer(store->Db(), settings, &status);
}

std::string Text(sqlite3* db, const std::string& sql) {
  sqlite3_stmt* stmt = nullptr;
  std::string text;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK &&
      sqlite3_step(stmt) == SQLITE_ROW) {
    const unsigned char* cell = sqlite3_column_text(stmt, 0);
    if (cell != nullptr) text = reinterpret_cast<const char*>(cell);
  }
  sqlite3_finalize(stmt);
  return text;
}

// The statement the server's search stands on: the results-list columns of the big form's
// table, every row.
std::string BareStatement(sqlite3* db, const std::string& form, const BrowseData& browser) {
  const std::string id = Text(db, "SELECT schemaId FROM arschema WHERE name = '" + form + "'");
  std::string columns = "C1";
  for (const ResultsListField& field : browser.Columns()) {
    columns += ", C" + std::to_string(field.fieldId);
  }
  return "SELECT " + columns + " FROM T" + id + " ORDER BY C1";
}

double BareFillMs(const EntryRead& read) {
  bench::Stopwatch watch;
  std::vector<std::vector<std::string>> rows;
  rows.reserve(read.entries.numItems());
  for (const auto& entry : read.entries.entryList) {
    std::vector<std::string> cells;
    cells.reserve(entry.entryValues.numItems());
    for (const auto& value : entry.entryValues.fieldValueList) cells.push_back(value.value.charVal);
    rows.push_back(std::move(cells));
  }
  return watch.WallMs();
}

}  // namespace

int main() {
  using bench::Goal;
  using bench::Limit;
  bench::ServerFolder();
  if (!MakeServer()) {
    std::fprintf(stderr, "the server could not be generated\n");
    return 2;
  }
  bench::QuietUi ui;
  ScopedUi installed(ui);
  DetailsRequest request;
  arapi::SetControlText(request.control.server, kServer);
  arapi::SetControlText(request.control.user, "Bench");
  arapi::SetControlText(request.control.password, bench::kPassword);
  bench::BareServer bare(bench::ServerFile(kServer));
  request.objectName = Text(bare.Handle(), "SELECT name FROM arschema ORDER BY schemaId LIMIT 1");

  BrowseData browser;
  browser.LoadColumns(request);
  const std::string statement = BareStatement(bare.Handle(), request.objectName, browser);

  bench::GoalTable table;
  const int call = table.Add(
      Goal{"Server's answer: every one of 100,000 entries", "ms", Limit::None, 0, "bare"});
  const int fill = table.Add(Goal{"Fill the list with 100,000 entries + column sizing", "ms",
                                  Limit::FigureBelow, 1000, "bare"});
  bench::LetterMeasurer measurer;
  for (int round = 0; round < bench::Rounds(); ++round) {
    bench::Stopwatch bareWatch;
    const long rows = bare.Run(statement);
    const double bareMs = bareWatch.WallMs();
    bench::Stopwatch callWatch;
    const EntryRead read = browser.ReadEntries("");
    table.Record(call, callWatch.WallMs(), bareMs, callWatch.CpuMs());
    if (rows != kEntries + 0 || read.entries.numItems() != static_cast<std::size_t>(kEntries)) {
      std::fprintf(stderr, "expected %d entries, the server gave %zu (bare %ld)\n", kEntries,
                   read.entries.numItems(), rows);
      return 2;
    }
    const double bareFill = BareFillMs(read);
    bench::Stopwatch fillWatch;
    browser.FillRows(read);
    AutoSizeColumns(browser.List(), -1, measurer);
    table.Record(fill, fillWatch.WallMs(), bareFill, fillWatch.CpuMs());
    std::fprintf(stderr, "round %d done\n", round + 1);
  }
  bench::RemoveServers();
  return table.Print(stdout) ? 0 : 1;
}
