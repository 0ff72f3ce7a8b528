/*
 * Builds SQL text and runs none of it. The list searches share one column order, so the same code
 * can read the rows of each, and they differ in their conditions or in the action table they join.
 * The look-up statements serve the rows found: primary forms by id, and action types and Run
 * Process commands either for a list of ids or for all objects of a kind. Values are pasted into
 * the text, so ids must arrive as decimal text, while typed names and patterns have their quotes
 * doubled here.
 */
#include "loaders/filter_statements.h"

#include <array>
#include <utility>
#include <vector>

#include "common/ar/sql_text.h"
#include "loaders/whole_server_lookups.h"

namespace veltrane {
namespace {

// The texts keep the server's long-standing spelling, double blank after "a.fOrder," included.
constexpr const char* kColumns =
    "SELECT a.name, a.fOrder,  a.filterId, a.opSet, a.enable, b.schemaId, a.helpText, "
    "a.queryShort, a.timestamp, c.name, a.lastChanged";
constexpr const char* kTables = " FROM filter a, filter_mapping b, arschema c WHERE ";
// Inner joins: a filter mapped to three forms gives three rows, and one without a mapping, or
// whose mapped form is not in arschema, gives none.
constexpr const char* kJoin = "a.filterId = b.filterId AND c.schemaId = b.schemaId";
// The "%s" stands behind every condition so that it is the last one in the text. A typed name
// pattern such as "50%s" puts another before it, so the text as a whole must not be used as a
// printf format.
constexpr const char* kOrder = " %s ORDER BY a.name";

// The condition follows the join directly, so it is either empty or begins with " AND ". The alias
// "c" is the one kTables gives arschema.
FilterStatement Restricted(const std::string& condition) {
  return {kColumns + std::string(kTables) + kJoin + condition + kOrder, "c"};
}

constexpr std::array<std::pair<std::string_view, std::string_view>, 13> kActionTables = {{
    {"Call Guide", "filter_call"},
    {"Direct SQL", "filter_sql"},
    {"Exit Guide", "filter_exit"},
    {"Go To Guide Label", "filter_goto"},
    {"Goto", "filter_gotoaction"},
    {"Log To File", "filter_log"},
    {"Message", "filter_message"},
    {"Notify", "filter_notify"},
    {"Push Fields", "filter_push"},
    {"Run Process", "filter_process"},
    {"Service", "filter_serviceaction"},
    {"Set Fields", "filter_set"},
    {"DSO Action", "filter_process"},
}};

// The action table of each filter action type, by its code.
constexpr std::array<std::pair<std::uint32_t, std::string_view>, 12> kTypeTables = {{
    {1, "filter_notify"},
    {2, "filter_message"},
    {3, "filter_log"},
    {4, "filter_set"},
    {5, "filter_process"},
    {6, "filter_push"},
    {7, "filter_sql"},
    {8, "filter_gotoaction"},
    {9, "filter_call"},
    {10, "filter_exit"},
    {11, "filter_goto"},
    {12, "filter_serviceaction"},
}};
// Kept out of the combined action types statement because the Run Process rows are read by a
// statement of their own, which also returns the command.
constexpr std::uint32_t kProcessType = 5;

// Filters and escalations keep their actions in the same tables, each kind's ids in a range of
// its own: the range of one kind's ids reads only its rows, from where the index finds them. A
// row of the other kind inside it would be read and never asked for.
std::string IdRangeCondition(std::string_view objectTable, std::string_view idColumn) {
  // For "escalation" and "escalationId" this gives "WHERE filterId BETWEEN (SELECT
  // min(escalationId) FROM escalation) AND (SELECT max(escalationId) FROM escalation)": the action
  // tables call the column filterId for both kinds. With no objects min and max are NULL, and the
  // range matches no row. The text has no leading blank; the text before it must end in one.
  const std::string table(objectTable);
  const std::string id(idColumn);
  return "WHERE filterId BETWEEN (SELECT min(" + id + ") FROM " + table + ") AND (SELECT max(" +
         id + ") FROM " + table + ")";
}

// The action tables of the types but Run Process.
std::vector<std::pair<std::uint32_t, std::string_view>> TypeTablesButProcess() {
  std::vector<std::pair<std::uint32_t, std::string_view>> tables;
  for (const auto& entry : kTypeTables) {
    if (entry.first != kProcessType) tables.push_back(entry);
  }
  return tables;
}

}  // namespace

EveryObjectStatements FilterTableEveryObjectStatements(std::string_view objectTable,
                                                       std::string_view idColumn,
                                                       std::string_view mappingTable) {
  const std::string table(objectTable);
  const std::string id(idColumn);
  const std::string range = IdRangeCondition(objectTable, idColumn);
  // The order is that of the fields of EveryObjectStatements. All four are strings, so two swapped
  // entries would still compile.
  return {
      "SELECT count(*) FROM " + table,
      "SELECT " + id + ", schemaId FROM " + std::string(mappingTable) + " WHERE objIndex = 0",
      ActionTypesStatement(TypeTablesButProcess(), "filterId", range),
      "SELECT filterId, actionIndex, command FROM filter_process " + range,
  };
}

EveryObjectStatements FilterEveryObjectStatements() {
  return FilterTableEveryObjectStatements("filter", "filterId", "filter_mapping");
}

// The ids are compared once, outside the tables: SQLite takes the comparison into each of them
// and seeks their keys.
ActionTableStatements FilterTableActionStatements(const std::string& ids) {
  const std::string condition = " WHERE filterId IN (" + ids + ")";
  // The action types statement is wrapped as a subquery so that one condition covers all its
  // tables. The list needs at least one id, since standard SQL has no empty IN list.
  return {"SELECT * FROM (" + ActionTypesStatement(TypeTablesButProcess(), "filterId") + ")" +
              condition,
          "SELECT filterId, actionIndex, command FROM filter_process" + condition};
}

std::optional<FilterStatement> FilterListStatement(std::string_view criterion) {
  if (criterion == "All") return Restricted("");
  if (criterion == "Disabled") return Restricted(" AND a.enable = 0");
  if (criterion == "Enabled") return Restricted(" AND a.enable = 1");
  return std::nullopt;
}

std::optional<FilterStatement> FilterActionStatement(std::string_view actionName) {
  for (const auto& [name, table] : kActionTables) {
    if (name != actionName) continue;
    const bool dso = name == "DSO Action";
    // The aliases shift here: a is the action table, b the filter, c the mapping and d the form,
    // hence the alias "d". The columns still come in the order of FilterColumn. A filter with two
    // such actions and three mapped forms gives six rows. DSO Action reads the same table as Run
    // Process and adds the command as column 11 for the test of its rows.
    return FilterStatement{
        "SELECT b.name, b.fOrder, a.filterId, b.opSet, b.enable, c.schemaId, b.helpText, "
        "b.queryShort, b.timestamp, d.name, b.lastChanged" +
            std::string(dso ? ", a.command" : "") + " FROM " + std::string(table) +
            " a, filter b, filter_mapping c, arschema d WHERE a.filterId = b.filterId AND "
            "c.filterId = b.filterId AND d.schemaId = c.schemaId %s ORDER BY b.name",
        "d", dso};
  }
  return std::nullopt;
}

FilterStatement FilterModifiedSinceStatement(std::int64_t time) {
  // The cast keeps the low 32 bits: 4294967297 becomes 1, and -1 becomes 4294967295.
  return Restricted(" AND a.timestamp >= " + std::to_string(static_cast<std::uint32_t>(time)));
}

FilterStatement FilterModifiedByStatement(const std::string& user) {
  return Restricted(" AND a.lastChanged = '" + SqlQuoted(user) + "'");
}

FilterStatement FilterByNameStatement(const std::string& pattern) {
  return Restricted(" AND a.name LIKE '" + SqlQuoted(pattern) + "'");
}

std::optional<FilterStatement> FilterTextStatement(std::string_view criterion) {
  // The help text is selected a second time, although column 6 holds it, so that the searched text
  // is column 11 for either criterion.
  const char* column = criterion == "Help Text"        ? ", a.helpText"
                       : criterion == "Change History" ? ", a.changeDiary"
                                                       : nullptr;
  if (column == nullptr) return std::nullopt;
  return FilterStatement{
      "SELECT a.name, a.fOrder, a.filterId, a.opSet, a.enable, b.schemaId, a.helpText, "
      "a.queryShort, a.timestamp, c.name, a.lastChanged" +
          std::string(column) + kTables + kJoin + kOrder,
      "c"};
}

FilterStatement FilterExecuteOnStatement(std::uint32_t operationMask) {
  // Only zero or not zero counts: masks 1 and 8 give the same statement. This condition stands
  // before the join, so it ends in "AND " instead of beginning with it.
  const char* condition = operationMask == 0 ? "a.opSet = 0 AND " : "a.opSet > 0 AND ";
  return {kColumns + std::string(kTables) + condition + kJoin + kOrder, "c"};
}

std::string FilterPrimaryFormStatement(const std::string& filterId) {
  return "SELECT b.name FROM filter_mapping a, arschema b WHERE a.objIndex = 0 AND a.filterId = " +
         filterId + " AND b.schemaId = a.schemaId";
}

std::string FilterPrimaryFormsStatement(const std::string& filterIds) {
  // The rows come in no set order, and a filter without a form at position 0 has none, so answers
  // must be matched by the id in the first column.
  return "SELECT a.filterId, b.name FROM filter_mapping a, arschema b WHERE a.objIndex = 0 AND "
         "a.filterId IN (" +
         filterIds + ") AND b.schemaId = a.schemaId";
}

}  // namespace veltrane
