// The login of the Login dialog's OK on the full-size generated server, as the server window
// waits for it: the API initialised, the control record filled, the server opened afresh (no
// login of this process kept), the password checked at libsodium's interactive cost and the
// proving statement run. Beside it, in the same round, the bare work it stands on: the server
// file opened through SQLite's C API with the server's own settings, the user's stored hash
// read and checked against the password, and the proving statement run. Building the window's
// controls is not part of it (a wx matter, measured by the window's own tests).
//
// The servers' size: see generated_server.h. Rounds: VELTRANE_BENCH_ROUNDS (5).

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "arserver/user_directory.h"
#include "bare_sqlite.h"
#include "core_login.h"
#include "generated_server.h"
#include "goal_table.h"
#include "quiet_ui.h"

namespace {

using namespace veltrane;

std::string StoredHash(const bench::BareServer& bare) {
  sqlite3_stmt* stmt = nullptr;
  const char* sql = "SELECT passwordHash FROM sv_user WHERE name = 'Bench'";
  if (sqlite3_prepare_v2(bare.Handle(), sql, -1, &stmt, nullptr) != SQLITE_OK) std::abort();
  std::string hash;
  if (sqlite3_step(stmt) == SQLITE_ROW) {
    hash = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
  }
  sqlite3_finalize(stmt);
  return hash;
}

double BareMs() {
  const bench::Stopwatch watch;
  bench::BareServer bare(bench::ServerFile(bench::SharedServer()));
  if (!arserver::PasswordMatches(StoredHash(bare), bench::kPassword)) std::abort();
  if (bare.Run(kLoginProvingStatement) <= 0) std::abort();
  return watch.WallMs();
}

}  // namespace

int main() {
  bench::QuietUi ui;
  ScopedUi installed(ui);
  using bench::Goal;
  using bench::Limit;
  bench::GoalTable table;
  const int login = table.Add(
      Goal{"Login to the server window's first answer, 1x", "ms", Limit::FigureBelow, 500});
  // A first login opens and warms the file; it is not counted.
  BareMs();
  bench::CoreLoginMs();
  for (int round = 0; round < bench::Rounds(); ++round) {
    const double bare = BareMs();
    table.Record(login, bench::CoreLoginMs(), bare);
    std::fprintf(stderr, "round %d done\n", round + 1);
  }
  const bool met = table.Print(stdout);
  bench::RemoveServers();
  return met ? 0 : 1;
}
