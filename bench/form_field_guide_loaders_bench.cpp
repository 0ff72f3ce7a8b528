// The "All" form, field and active link guide searches of a server window on a generated server,
// into the list model the window shows: each once with the costly columns switched off and once
// with every column shown, beside its bare statement run through SQLite's C API on the same file
// in the same round, and the memory each needs in a fresh process beside its allowance
// (search_memory.h). Then the definitions of 500 forms with their related items, exported as the
// definition export does: time and bytes, beside reading their stored definitions.
// --profile forms|fields|"active link guides" off|every|bare [times]: one search (or its bare
// statement) after a warming one, for a profiler.
//
// The server's size: see generated_server.h (VELTRANE_BENCH_FULL=1 has the 2,000 forms the
// export needs). Rounds: VELTRANE_BENCH_ROUNDS (5).

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "bare_sqlite.h"
#include "common/ar/ar_access.h"
#include "common/ar/sql_cells.h"
#include "common/list/list_model.h"
#include "exports/definition_export.h"
#include "generated_server.h"
#include "goal_table.h"
#include "loaders/container_loaders.h"
#include "loaders/container_statements.h"
#include "loaders/field_loaders.h"
#include "loaders/field_statements.h"
#include "loaders/form_loaders.h"
#include "loaders/form_statements.h"
#include "quiet_ui.h"
#include "window_sizing.h"
#include "search_memory.h"
#include "serverwindow/result_columns.h"
#include "serverwindow/result_exports.h"

namespace {

using namespace veltrane;

constexpr int kExportedForms = 500;

// One "All" search: its list, its bare statement, the columns that cost further statements or
// calls, and the loader.
struct Search {
  std::string name;
  ObjectType type;
  std::string bareStatement;
  std::vector<int> costlyColumns;
  std::function<LoadOutcome(const LoaderTarget&)> load;
};

std::vector<Search> Searches() {
  const ContainerKind& guides = *ContainerKindOf(ObjectType::ActiveLinkGuides);
  return {
      {"forms",
       ObjectType::Forms,
       FormListStatement("Display all forms")->statement,
       {FormText::Permissions},
       [](const LoaderTarget& target) { return LoadForms(target, "Display all forms"); }},
      {"fields",
       ObjectType::Fields,
       WithViewByCondition(FieldListStatement("All", ""), ""),
       {FieldListColumn::QbeMatch, FieldListColumn::Permissions},
       [](const LoaderTarget& target) { return LoadFields(target, "All", ""); }},
      {"active link guides",
       ObjectType::ActiveLinkGuides,
       WithViewByCondition(ContainersStatement(guides), ""),
       {2, guides.permissionsColumn},
       [](const LoaderTarget& target) { return LoadActiveLinkGuides(target, "All"); }},
  };
}

class Server {
 public:
  Server() : m_bare(bench::ServerFile(bench::SharedServer())) {
    m_connection.control = bench::SharedControl();
  }

  double BareMs(const std::string& statement) {
    const double start = bench::Now();
    if (m_bare.Run(statement) <= 0) std::abort();
    return (bench::Now() - start) * 1000;
  }

  double SearchMs(const Search& search, bool costly) {
    ListModel list;
    for (const std::string& header : ResultListHeaders(search.type)) list.AddColumn(header);
    LoaderTarget target;
    target.control = m_connection.control;
    target.list = &list;
    if (!costly) {
      for (int column : search.costlyColumns) target.shown.Hide(column);
    }
    const double start = bench::Now();
    if (search.load(target).end != LoadEnd::Listed) std::abort();
    bench::SizeAsTheWindowDoes(list, search.type);
    const double ms = (bench::Now() - start) * 1000;
    if (list.CellText(0, 0).empty()) std::abort();
    return ms;
  }

  // The Forms list with the first 500 forms of the server selected, as a search leaves it.
  void SelectFirstForms() {
    arapi::ARValueListList rows;
    RunSQL("SELECT name, schemaId FROM arschema ORDER BY schemaId LIMIT " +
               std::to_string(kExportedForms),
           &rows, m_connection.control, m_connection.status, false);
    for (int row = 0; row < static_cast<int>(rows.numItems()); ++row) {
      m_forms.SetSelected(m_forms.AppendRow({GetSQLText(row, 0, rows), GetSQLText(row, 1, rows)}),
                          true);
    }
  }

  int SelectedForms() const { return m_forms.RowCount(); }

  // The bare work under the export: reading the stored definitions of the forms, their fields
  // and their active links.
  double ReadStoredDefinitionsMs() {
    // Joined, not "IN (SELECT ...)": the subquery takes the condition of 500 forms past
    // SQLite's expression depth.
    const std::string forms =
        " b WHERE a.schemaId = b.schemaId AND " + SelectedFormsCondition(m_forms);
    return BareMs("SELECT a.definition FROM sv_form a, arschema" + forms) +
           BareMs("SELECT a.definition FROM sv_field a, arschema" + forms) +
           BareMs("SELECT d.definition FROM sv_actlink d, actlink_mapping a, arschema" + forms +
                  " AND d.actlinkId = a.actlinkId");
  }

  // The forms' pairs with their related items, exported into the file's text; its bytes.
  double ExportMs(std::size_t& bytes, int& items) {
    const double start = bench::Now();
    const DefinitionPairs pairs = FormsWithRelatedPairs(m_forms, m_connection);
    ListModel rows;
    for (std::size_t i = 0; i < pairs.Size(); ++i) {
      rows.AppendRow({pairs.objectTypes[i], pairs.objectNames[i]});
    }
    const ExportedDefinitions exported =
        ExportDefinitionItems(m_connection.control, DefinitionItemsOfList(rows));
    const std::string file = DefinitionFileText(exported.text);
    const double ms = (bench::Now() - start) * 1000;
    if (!exported.failures.empty()) std::abort();
    bytes = file.size();
    items = exported.exported;
    return ms;
  }

 private:
  bench::BareServer m_bare;
  ServerConnection m_connection;
  ListModel m_forms;
};

// Apart so that a profiler can count it alone (callgrind --toggle-collect='*ProfiledWork*').
[[gnu::noinline]] double ProfiledWork(const std::function<double()>& work) { return work(); }

// One search of the kind named (or its bare statement), after a warming one, times times, for
// a profiler; prints the last one's time in ms.
int ProfileOnce(const std::vector<Search>& searches, const std::string& name,
                const std::string& what, int times) {
  const auto search = std::find_if(searches.begin(), searches.end(),
                                   [&](const Search& s) { return s.name == name; });
  if (search == searches.end()) return 2;
  const bool every = what == "every";
  Server server;
  const auto work = [&] {
    return what == "bare" ? server.BareMs(search->bareStatement) : server.SearchMs(*search, every);
  };
  work();
  double ms = 0;
  for (int i = 0; i < times; ++i) ms = ProfiledWork(work);
  std::printf("%s %s: %.1f ms\n", name.c_str(), what.c_str(), ms);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  bench::QuietUi ui;
  ScopedUi installed(ui);
  const std::vector<Search> searches = Searches();
  bench::SearchMemory memory;
  for (const Search& search : searches) {
    memory.Add({search.name, search.type, search.bareStatement, search.costlyColumns, search.load});
  }
  if (const std::optional<int> measured = memory.MeasureIfAsked(argc, argv)) return *measured;
  if ((argc == 4 || argc == 5) && std::string(argv[1]) == "--profile") {
    return ProfileOnce(searches, argv[2], argv[3], argc == 5 ? std::max(1, std::atoi(argv[4])) : 1);
  }
  Server server;
  server.SelectFirstForms();
  const arserver::GeneratorSettings settings = bench::GeneratedSettings();
  std::printf("Forms: %d, fields: %d; %d forms exported with their related items\n", settings.forms,
              settings.forms * settings.fieldsPerForm, server.SelectedForms());

  using bench::Goal;
  using bench::Limit;
  bench::GoalTable table;
  std::vector<int> off, every;
  for (const Search& search : searches) {
    off.push_back(table.Add(
        Goal{"\"All\" " + search.name + ", costly columns off", "ms", Limit::RatioAtMost, 1.5}));
    every.push_back(
        table.Add(Goal{"\"All\" " + search.name + ", every column", "ms", Limit::RatioAtMost, 5}));
  }
  memory.AddGoals(table);
  const int exportTime = table.Add(
      Goal{"Export of the forms with their related items", "ms", Limit::None, 0, "stored"});
  const int exportBytes =
      table.Add(Goal{"  the definition file", "MB", Limit::None, 0, std::string()});
  const int exportItems =
      table.Add(Goal{"  objects in the file", "", Limit::None, 0, std::string()});

  // A first search proves the login and warms the files; it is not counted.
  for (const Search& search : searches) {
    server.BareMs(search.bareStatement);
    server.SearchMs(search, false);
  }
  for (int round = 0; round < bench::Rounds(); ++round) {
    for (std::size_t i = 0; i < searches.size(); ++i) {
      double bare = server.BareMs(searches[i].bareStatement);
      table.Record(off[i], server.SearchMs(searches[i], false), bare);
      bare = server.BareMs(searches[i].bareStatement);
      table.Record(every[i], server.SearchMs(searches[i], true), bare);
    }
    memory.Record(table);
    std::size_t bytes = 0;
    int items = 0;
    const double stored = server.ReadStoredDefinitionsMs();
    table.Record(exportTime, server.ExportMs(bytes, items), stored);
    table.RecordRatio(exportBytes, static_cast<double>(bytes) / 1e6, 0);
    table.RecordRatio(exportItems, items, 0);
    std::fprintf(stderr, "round %d done\n", round + 1);
  }
  const bool met = table.Print(stdout);
  bench::RemoveServers();
  return met ? 0 : 1;
}
