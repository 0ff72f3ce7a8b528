#include "loaders/filter_statements.h"

#include <array>
#include <utility>

#include "common/ar/sql_text.h"

namespace veltrane {
namespace {

// The texts keep the server's long-standing spelling, double blank after "a.fOrder," included.
constexpr const char* kColumns =
    "SELECT a.name, a.fOrder,  a.filterId, a.opSet, a.enable, b.schemaId, a.helpText, "
    "a.queryShort, a.timestamp, c.name, a.lastChanged";
constexpr const char* kTables = " FROM filter a, filter_mapping b, arschema c WHERE ";
constexpr const char* kJoin = "a.filterId = b.filterId AND c.schemaId = b.schemaId";
constexpr const char* kOrder = " %s ORDER BY a.name";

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

}  // namespace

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
  return Restricted(" AND a.timestamp >= " + std::to_string(static_cast<std::uint32_t>(time)));
}

FilterStatement FilterModifiedByStatement(const std::string& user) {
  return Restricted(" AND a.lastChanged = '" + SqlQuoted(user) + "'");
}

FilterStatement FilterByNameStatement(const std::string& pattern) {
  return Restricted(" AND a.name LIKE '" + SqlQuoted(pattern) + "'");
}

std::optional<FilterStatement> FilterTextStatement(std::string_view criterion) {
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
  const char* condition = operationMask == 0 ? "a.opSet = 0 AND " : "a.opSet > 0 AND ";
  return {kColumns + std::string(kTables) + condition + kJoin + kOrder, "c"};
}

std::string FilterPrimaryFormStatement(const std::string& filterId) {
  return "SELECT b.name FROM filter_mapping a, arschema b WHERE a.objIndex = 0 AND a.filterId = " +
         filterId + " AND b.schemaId = a.schemaId";
}

std::string FilterPrimaryFormsStatement(const std::string& filterIds) {
  return "SELECT a.filterId, b.name FROM filter_mapping a, arschema b WHERE a.objIndex = 0 AND "
         "a.filterId IN (" +
         filterIds + ") AND b.schemaId = a.schemaId";
}

}  // namespace veltrane
