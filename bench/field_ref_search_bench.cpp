// The Field References search with every checklist row ticked, for one field of a generated
// form, on the generated server (see generated_server.h for its size), beside the work it
// cannot do without in the same round: one list call and one get-several call per form and
// kind (active links, filters, escalations) over the same workflow, nothing scanned. That pass
// is in turn shown beside the bare statements that read every stored definition of the three
// kinds through SQLite's C API. The peak heap of the search is shown too.

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "arapi/ar_operations.h"
#include "arvocab/ar_filter_definitions.h"
#include "bare_sqlite.h"
#include "common/ar/ar_access.h"
#include "common/ar/sql_cells.h"
#include "common/ui_port.h"
#include "generated_server.h"
#include "goal_table.h"
#include "heap_peak.h"
#include "quiet_ui.h"
#include "references/field_ref_search.h"

namespace {

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

std::vector<std::string> Forms(const arapi::ARControlStruct& control) {
  arapi::ARValueListList rows;
  veltrane::RunSQL("SELECT name FROM arschema", &rows, control, {}, false);
  std::vector<std::string> forms;
  for (std::size_t i = 0; i < rows.numItems(); ++i) {
    forms.push_back(veltrane::GetSQLText(static_cast<int>(i), 0, rows));
  }
  return forms;
}

// The first generated field of the first form: its form and id.
std::pair<std::string, std::string> SomeField(const arapi::ARControlStruct& control) {
  arapi::ARValueListList rows;
  veltrane::RunSQL(
      "SELECT a.name, b.fieldId FROM arschema a, field b WHERE a.schemaId = b.schemaId AND "
      "b.fieldId > 536870912 ORDER BY a.schemaId, b.fieldId LIMIT 1",
      &rows, control, {}, false);
  if (rows.numItems() == 0) std::abort();
  return {veltrane::GetSQLText(0, 0, rows), veltrane::GetSQLText(0, 1, rows)};
}

// One list and one get-several call per form and kind, reading what the search reads.
std::size_t ListAndGetPass(arapi::ARControlStruct control, const std::vector<std::string>& forms) {
  std::size_t objects = 0;
  for (const std::string& form : forms) {
    arapi::ARStatusList status;
    arapi::ARNameList names, found;
    arapi::ARBooleanList exist;
    arapi::ARUnsignedIntList controls, focuses;
    arapi::ARQualifierList queries;
    arapi::ARActiveLinkActionListList ifs, elses;
    arapi::ARGetListActiveLink(&control, &form, 0, &names, &status);
    if (!names.nameList.empty()) {
      arapi::ARGetMultipleActiveLinks(&control, 0, &names, &exist, &found, nullptr, nullptr,
                                      nullptr, nullptr, &controls, &focuses, nullptr, &queries,
                                      &ifs, &elses, nullptr, nullptr, nullptr, nullptr, nullptr,
                                      nullptr, nullptr, nullptr, &status);
      objects += found.nameList.size();
    }
    arapi::ARNameList filterNames, filtersFound;
    arapi::ARFilterActionListList filterIfs, filterElses;
    arapi::ARQualifierList filterQueries;
    arapi::ARBooleanList filterExist;
    arapi::ARGetListFilter(&control, &form, 0, &filterNames, &status);
    if (!filterNames.nameList.empty()) {
      arapi::ARGetMultipleFilters(&control, 0, &filterNames, &filterExist, &filtersFound, nullptr,
                                  nullptr, nullptr, nullptr, &filterQueries, &filterIfs,
                                  &filterElses, nullptr, nullptr, nullptr, nullptr, nullptr,
                                  nullptr, nullptr, nullptr, &status);
      objects += filtersFound.nameList.size();
    }
    arapi::ARNameList escalationNames, escalationsFound;
    arapi::ARFilterActionListList escalationIfs, escalationElses;
    arapi::ARQualifierList escalationQueries;
    arapi::ARBooleanList escalationExist;
    arapi::ARGetListEscalation(&control, &form, 0, &escalationNames, &status);
    if (!escalationNames.nameList.empty()) {
      arapi::ARGetMultipleEscalations(&control, 0, &escalationNames, &escalationExist,
                                      &escalationsFound, nullptr, nullptr, nullptr,
                                      &escalationQueries, &escalationIfs, &escalationElses, nullptr,
                                      nullptr, nullptr, nullptr, nullptr, nullptr, &status);
      objects += escalationsFound.nameList.size();
    }
  }
  return objects;
}

}  // namespace

int main() {
  using bench::Goal;
  using bench::Limit;
  bench::GoalTable table;
  const int search = table.Add(Goal{"Field References, every row ticked, one field", "ms",
                                    Limit::RatioAtMost, 2, "list and get-several pass"});
  const int pass = table.Add(
      Goal{"One list and get-several pass over all workflow", "ms", Limit::None, 0, "bare"});
  const int heap = table.Add(Goal{"Field References, peak heap", "MB", Limit::None, 0, ""});

  const arapi::ARControlStruct control = bench::SharedControl();
  bench::BareServer bare(bench::ServerFile(bench::SharedServer()));
  const std::vector<std::string> forms = Forms(control);
  const auto [form, fieldId] = SomeField(control);
  const veltrane::FieldRefSubject subject(form, "", fieldId);
  veltrane::FieldRefChecks checks;
  checks.fill(true);
  bench::QuietUi ui;
  veltrane::ScopedUi scoped(ui);
  std::size_t hits = 0;
  for (int round = 0; round < bench::Rounds(); ++round) {
    auto start = Clock::now();
    for (const char* table_name : {"sv_actlink", "sv_filter", "sv_escalation"}) {
      bare.Run(std::string("SELECT name, definition FROM ") + table_name);
    }
    const double bareMs = MsSince(start);

    start = Clock::now();
    const std::size_t objects = ListAndGetPass(control, forms);
    const double passMs = MsSince(start);
    table.Record(pass, passMs, bareMs);

    const bench::HeapPeak peak;
    start = Clock::now();
    const veltrane::FieldRefHits found = veltrane::SearchFieldReferences(control, subject, checks);
    table.Record(search, MsSince(start), passMs);
    table.Record(heap, static_cast<double>(peak.PeakBytes()) / (1024.0 * 1024.0), 0);
    hits = found.Count();
    std::fprintf(stderr, "round %d: %zu objects, %zu hits, %zu unread\n", round + 1, objects, hits,
                 found.unread.size());
  }
  const bool met = table.Print(stdout);
  bench::RemoveServers();
  return met ? 0 : 1;
}
