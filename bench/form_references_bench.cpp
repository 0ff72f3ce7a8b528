// The indirectly related search of the form that most workflow is attached to, on a generated
// server, beside its sixteen statements run one after the other through SQLite's C API on the
// same file in the same round.
//
// The servers' size: see generated_server.h. Rounds: VELTRANE_BENCH_ROUNDS (5).

#include <cstdio>
#include <cstdlib>
#include <string>

#include "arapi/ar_operations.h"
#include "bare_sqlite.h"
#include "generated_server.h"
#include "goal_table.h"
#include "quiet_ui.h"
#include "references/indirectly_related.h"

namespace {

using namespace veltrane;

// The form with the most active links attached.
std::string BusiestForm(arapi::ARControlStruct control) {
  arapi::ARValueListList rows;
  arapi::ARStatusList status;
  arapi::ARGetListSQL(&control,
                      "SELECT c.name FROM actlink_mapping b, arschema c WHERE b.schemaId = "
                      "c.schemaId GROUP BY c.name ORDER BY count(*) DESC, c.name LIMIT 1",
                      0, &rows, nullptr, &status);
  if (rows.numItems() != 1 || rows.valueListList[0].valueList.empty()) std::abort();
  return rows.valueListList[0].valueList[0].charVal;
}

}  // namespace

int main() {
  bench::QuietUi ui;
  ScopedUi installed(ui);
  const std::string server = bench::SharedServer();
  bench::BareServer bare(bench::ServerFile(server));
  const arapi::ARControlStruct control = bench::SharedControl();
  const std::string form = BusiestForm(control);

  const auto search = [&] {
    const double start = bench::Now();
    const FormReferencesResult result = SearchFormReferences(control, form);
    const double ms = (bench::Now() - start) * 1000;
    if (result.end != AnalysisEnd::Done || !result.found.unreadable.empty()) std::abort();
    return std::pair{ms, result.found.rows.size()};
  };
  const auto statements = [&] {
    const double start = bench::Now();
    for (const ReferenceStage& stage : IndirectlyRelatedStages(form)) {
      if (bare.Run(stage.statement) < 0) std::abort();
    }
    return (bench::Now() - start) * 1000;
  };

  using bench::Goal;
  using bench::Limit;
  bench::GoalTable table;
  const int goal = table.Add(Goal{"Indirectly related objects of the form most workflow is on",
                                  "ms", Limit::RatioAtMost, 1.5});
  // A first round proves the login and warms the files; it is not counted.
  statements();
  const std::size_t rows = search().second;
  std::printf("Form \"%s\": %zu objects refer to it\n", form.c_str(), rows);
  for (int round = 0; round < bench::Rounds(); ++round) {
    const double yardstick = statements();
    table.Record(goal, search().first, yardstick);
    std::fprintf(stderr, "round %d done\n", round + 1);
  }
  const bool met = table.Print(stdout);
  bench::RemoveServers();
  return met ? 0 : 1;
}
