// The text searches that compare case-blind: the "Help Text" search of active links on a
// generated server, for a word most help texts hold and for one that none holds (then the
// upper-casing of every cell is all the search adds to its statement), each beside the bare
// statement run through SQLite's C API; and the text search rule alone over 200,000 cells with
// accented letters, beside a plain byte search of the same cells.
//
// The servers' size: see generated_server.h. Rounds: VELTRANE_BENCH_ROUNDS (5).

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "active_link_columns.h"
#include "bare_sqlite.h"
#include "common/list/list_model.h"
#include "generated_server.h"
#include "goal_table.h"
#include "loaders/active_link_loaders.h"
#include "loaders/active_link_statements.h"
#include "loaders/loader_skeleton.h"
#include "quiet_ui.h"
#include "window_sizing.h"
#include "serverwindow/object_types.h"
#include "serverwindow/result_columns.h"

namespace {

using namespace veltrane;

constexpr int kCells = 200000;

std::string HelpTextStatement() {
  return WithViewByCondition(ActiveLinkTextStatement("Help Text")->text, "");
}

struct Server {
  Server() : bare(bench::ServerFile(bench::SharedServer())), control(bench::SharedControl()) {
    for (const std::string& header : ResultListHeaders(ObjectType::ActiveLinks)) {
      list.AddColumn(header);
    }
  }

  double BareMs() {
    const double start = bench::Now();
    if (bare.Run(HelpTextStatement()) <= 0) std::abort();
    return (bench::Now() - start) * 1000;
  }

  double SearchMs(const std::string& text) {
    LoaderTarget target;
    target.control = control;
    target.list = &list;
    target.shown = bench::ActiveLinkColumns(false);
    const double start = bench::Now();
    const LoadEnd end = LoadActiveLinksByText(target, text, "Help Text").end;
    bench::SizeAsTheWindowDoes(list, ObjectType::ActiveLinks);
    const double ms = (bench::Now() - start) * 1000;
    if (end != LoadEnd::Listed && end != LoadEnd::NoRows) std::abort();
    return ms;
  }

  bench::BareServer bare;
  arapi::ARControlStruct control;
  ListModel list;
};

// Help texts of the lengths the lists show, with letters of several scripts in every one.
arapi::ARSqlRows AccentedRows() {
  static const char* const kWords[] = {
      "Größe der Anfrage", "Überprüfung", "Déjà traité", "Ærøskøbing",
      "Ελληνικό κείμενο",  "Кириллица",   "straße",      "naïve café"};
  arapi::ARSqlRows rows(1);
  for (int i = 0; i < kCells; ++i) {
    char number[16];
    std::snprintf(number, sizeof number, "%06d", i);
    std::string text = std::string(kWords[i % 8]) + " " + number + " — " + kWords[(i / 8) % 8] +
                       ", écrit pour les essais.";
    rows.AddContent(arapi::AR_DATA_TYPE_CHAR, text);
  }
  return rows;
}

double RuleMs(const arapi::ARSqlRows& rows, const std::string& text) {
  const auto test = TextSearchTest(text, 0);
  const double start = bench::Now();
  int kept = 0;
  for (int i = 0; i < kCells; ++i) kept += test(SqlRow(rows, i)) ? 1 : 0;
  const double ms = (bench::Now() - start) * 1000;
  if (kept == 0) std::abort();  // "straße" is in one cell of four
  return ms;
}

double BareFindMs(const arapi::ARSqlRows& rows, const std::string& text) {
  const double start = bench::Now();
  int kept = 0;
  for (int i = 0; i < kCells; ++i) {
    kept += SqlRow(rows, i).Text(0).find(text) != std::string::npos ? 1 : 0;
  }
  const double ms = (bench::Now() - start) * 1000;
  if (kept == kCells + 1) std::abort();
  return ms;
}

}  // namespace

int main() {
  bench::QuietUi ui;
  ScopedUi installed(ui);
  Server server;
  const arapi::ARSqlRows accented = AccentedRows();
  using bench::Goal;
  using bench::Limit;
  bench::GoalTable table;
  const int found = table.Add(
      Goal{"\"Help Text\" active links, a word most hold", "ms", Limit::RatioAtMost, 1.5});
  const int none = table.Add(
      Goal{"\"Help Text\" active links, a word none holds", "ms", Limit::RatioAtMost, 1.5});
  const int rule = table.Add(
      Goal{"Text search rule, 200,000 accented cells", "ms", Limit::None, 0, "byte search"});

  // A first search proves the login and warms the files; it is not counted.
  server.BareMs();
  server.SearchMs("trials");
  for (int round = 0; round < bench::Rounds(); ++round) {
    double bare = server.BareMs();
    table.Record(found, server.SearchMs("trials"), bare);
    bare = server.BareMs();
    table.Record(none, server.SearchMs("no such words"), bare);
    bare = BareFindMs(accented, "STRASSE");
    table.Record(rule, RuleMs(accented, "strasse"), bare);
    std::fprintf(stderr, "round %d done\n", round + 1);
  }
  const bool met = table.Print(stdout);
  bench::RemoveServers();
  return met ? 0 : 1;
}
