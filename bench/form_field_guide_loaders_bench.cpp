// The "All" form, field and active link guide searches of a server window on a generated server,
// into the list model the window shows: each once with the costly columns switched off and once
// with every column shown, beside the bare statement through SQLite in the same run (the "ratio"
// counter). Then the definitions of 500 forms with their related items, exported as the
// definition export does: time, bytes, and the ratio to reading their stored definitions.
//
// The server's size: see generated_server.h.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <string>

#include "common/ar_access.h"
#include "common/definition_export.h"
#include "common/list_model.h"
#include "common/sql_cells.h"
#include "loader_bench.h"
#include "loaders/container_loaders.h"
#include "loaders/container_statements.h"
#include "loaders/field_loaders.h"
#include "loaders/field_statements.h"
#include "loaders/form_loaders.h"
#include "loaders/form_statements.h"
#include "serverwindow/result_columns.h"
#include "serverwindow/result_exports.h"

namespace {

using namespace veltrane;

LoaderTarget TargetOf(ObjectType type, ListModel& list, const std::vector<int>& hidden,
                      bool costly) {
  for (const std::string& header : ResultListHeaders(type)) list.AddColumn(header);
  LoaderTarget target;
  target.control = bench::SharedControl();
  target.list = &list;
  if (!costly) {
    for (int column : hidden) target.shown.Hide(column);
  }
  return target;
}

void LoadAllForms(benchmark::State& state, bool costly) {
  ListModel list;
  const LoaderTarget target = TargetOf(ObjectType::Forms, list, {FormText::Permissions}, costly);
  bench::MeasureLoad(state, FormListStatement("Display all forms")->statement, list,
                     [&] { return LoadForms(target, "Display all forms"); });
}

void BM_LoadAllFormsCostlyColumnsOff(benchmark::State& state) { LoadAllForms(state, false); }
BENCHMARK(BM_LoadAllFormsCostlyColumnsOff)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_LoadAllFormsEveryColumn(benchmark::State& state) { LoadAllForms(state, true); }
BENCHMARK(BM_LoadAllFormsEveryColumn)->Unit(benchmark::kMillisecond)->UseManualTime();

void LoadAllFields(benchmark::State& state, bool costly) {
  ListModel list;
  const LoaderTarget target = TargetOf(
      ObjectType::Fields, list, {FieldListColumn::QbeMatch, FieldListColumn::Permissions}, costly);
  bench::MeasureLoad(state, WithViewByCondition(FieldListStatement("All", ""), ""), list,
                     [&] { return LoadFields(target, "All", ""); });
}

void BM_LoadAllFieldsCostlyColumnsOff(benchmark::State& state) { LoadAllFields(state, false); }
BENCHMARK(BM_LoadAllFieldsCostlyColumnsOff)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_LoadAllFieldsEveryColumn(benchmark::State& state) { LoadAllFields(state, true); }
BENCHMARK(BM_LoadAllFieldsEveryColumn)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);

void LoadAllGuides(benchmark::State& state, bool costly) {
  ListModel list;
  const ContainerKind& guides = *ContainerKindOf(ObjectType::ActiveLinkGuides);
  const LoaderTarget target =
      TargetOf(ObjectType::ActiveLinkGuides, list, {2, guides.permissionsColumn}, costly);
  bench::MeasureLoad(state, WithViewByCondition(ContainersStatement(guides), ""), list,
                     [&] { return LoadActiveLinkGuides(target, "All"); });
}

void BM_LoadAllGuidesCostlyColumnsOff(benchmark::State& state) { LoadAllGuides(state, false); }
BENCHMARK(BM_LoadAllGuidesCostlyColumnsOff)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_LoadAllGuidesEveryColumn(benchmark::State& state) { LoadAllGuides(state, true); }
BENCHMARK(BM_LoadAllGuidesEveryColumn)->Unit(benchmark::kMillisecond)->UseManualTime();

constexpr int kExportedForms = 500;

// The Forms list with the first 500 forms of the server selected, as a search leaves it.
void SelectFirstForms(ListModel& forms, const ServerConnection& connection) {
  arapi::ARValueListList rows;
  RunSQL("SELECT name, schemaId FROM arschema ORDER BY schemaId LIMIT " +
             std::to_string(kExportedForms),
         &rows, connection.control, connection.status, false);
  for (int row = 0; row < static_cast<int>(rows.numItems()); ++row) {
    forms.SetSelected(forms.AppendRow({GetSQLText(row, 0, rows), GetSQLText(row, 1, rows)}), true);
  }
}

// The bare work under the export: reading the stored definitions of the forms, their fields
// and their active links with SQLite.
double ReadStoredDefinitionsSeconds(const std::string& formsCondition) {
  const std::string ids = "(SELECT schemaId FROM arschema b WHERE " + formsCondition + ")";
  return bench::BareSqliteSeconds("SELECT definition FROM sv_form WHERE schemaId IN " + ids) +
         bench::BareSqliteSeconds("SELECT definition FROM sv_field WHERE schemaId IN " + ids) +
         bench::BareSqliteSeconds(
             "SELECT definition FROM sv_actlink WHERE actlinkId IN (SELECT actlinkId FROM "
             "actlink_mapping WHERE schemaId IN " +
             ids + ")");
}

void BM_ExportFormsWithRelatedItems(benchmark::State& state) {
  bench::QuietUi ui;
  ScopedUi installed(ui);
  ServerConnection connection;
  connection.control = bench::SharedControl();
  ListModel forms;
  SelectFirstForms(forms, connection);
  double bare = 0;
  double seconds = 0;
  std::size_t bytes = 0;
  int items = 0;
  for (auto _ : state) {
    bare += ReadStoredDefinitionsSeconds(SelectedFormsCondition(forms));
    const auto start = std::chrono::steady_clock::now();
    const DefinitionPairs pairs = FormsWithRelatedPairs(forms, connection);
    ListModel rows;
    for (std::size_t i = 0; i < pairs.Size(); ++i) {
      rows.AppendRow({pairs.objectTypes[i], pairs.objectNames[i]});
    }
    const ExportedDefinitions exported =
        ExportDefinitionItems(connection.control, DefinitionItemsOfList(rows));
    const std::string file = DefinitionFileText(exported.text);
    const double run = bench::SecondsSince(start);
    if (!exported.failures.empty()) state.SkipWithError("an object was not exported");
    seconds += run;
    state.SetIterationTime(run);
    bytes = file.size();
    items = exported.exported;
  }
  state.counters["forms"] = forms.RowCount();
  state.counters["items"] = items;
  state.counters["file_MB"] = static_cast<double>(bytes) / 1e6;
  state.counters["bare_ms"] = bare * 1000 / static_cast<double>(state.iterations());
  state.counters["ratio"] = seconds / bare;
}
BENCHMARK(BM_ExportFormsWithRelatedItems)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);

}  // namespace

int main(int argc, char** argv) { return bench::RunBenchmarks(argc, argv); }
