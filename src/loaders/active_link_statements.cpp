#include "loaders/active_link_statements.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "common/ar/sql_text.h"
#include "loaders/active_link_code_texts.h"
#include "loaders/whole_server_lookups.h"

namespace veltrane {
namespace {

// The texts keep the server's long-standing spelling, double blank after "a.alOrder," included.
constexpr const char* kColumns =
    "SELECT a.name, a.alOrder,  a.actlinkId, a.executeMask, a.controlfieldId, a.fieldId, a.enable, "
    "b.schemaId, a.helpText, a.queryShort, a.timestamp, c.name, a.lastChanged";
constexpr const char* kExecuteOnColumns =
    "SELECT a.name, a.alOrder, a.actlinkId, a.executeMask, a.controlfieldId, a.fieldId, a.enable, "
    "b.schemaId, a.helpText, a.queryShort, a.timestamp, c.name, a.lastChanged";
constexpr const char* kJoin =
    " FROM actlink a, actlink_mapping b, arschema c WHERE a.actlinkId = b.actlinkId AND "
    "c.schemaId = b.schemaId";
constexpr const char* kOrder = " %s ORDER BY a.name";

ActiveLinkStatement Restricted(const std::string& condition, const char* alias = "c") {
  return {kColumns + std::string(kJoin) + condition + kOrder, alias};
}

constexpr std::array<std::pair<std::string_view, std::string_view>, 18> kActionTables = {{
    {"Call Guide", "actlink_call"},
    {"Change Field", "actlink_set_char"},
    {"Close Window", "actlink_close"},
    {"Commit Changes", "actlink_commit"},
    {"DDE", "actlink_dde"},
    {"Direct SQL", "actlink_sql"},
    {"Exit Guide", "actlink_exit"},
    {"Go To Guide Label", "actlink_goto"},
    {"Goto", "actlink_gotoaction"},
    {"Message", "actlink_message"},
    {"OLE Automation", "actlink_auto"},
    {"Open Window", "actlink_open"},
    {"Push Fields", "actlink_push"},
    {"Run Macro", "actlink_macro"},
    {"Run Process", "actlink_process"},
    {"Set Fields", "actlink_set"},
    {"Wait", "actlink_wait"},
    {"Service", "actlink_serviceaction"},
}};

}  // namespace

std::optional<ActiveLinkStatement> ActiveLinkListStatement(std::string_view criterion) {
  if (criterion == "All") return Restricted("");
  if (criterion == "Enabled") return Restricted(" AND a.enable = 1");
  if (criterion == "Disabled") return Restricted(" AND a.enable = 0");
  if (criterion == "Execute On") {
    return Restricted(" AND (a.executeMask = 0 OR a.executeMask = 1) AND a.controlfieldId <= 0");
  }
  return std::nullopt;
}

std::optional<ActiveLinkStatement> ActiveLinkActionStatement(std::string_view actionName) {
  for (const auto& [name, table] : kActionTables) {
    if (name != actionName) continue;
    // The Set Fields text has always had a blank before the comma after d.name.
    const char* formName = table == "actlink_set" ? "d.name ," : "d.name,";
    return ActiveLinkStatement{
        "SELECT b.name, b.alOrder, a.actlinkId, b.executeMask, b.controlfieldId, b.fieldId, "
        "b.enable, c.schemaId, b.helpText, b.queryShort, b.timestamp, " +
            std::string(formName) + " b.lastChanged FROM " + std::string(table) +
            " a, actlink b, actlink_mapping c, arschema d WHERE a.actlinkId = b.actlinkId AND "
            "c.actlinkId = b.actlinkId AND d.schemaId = c.schemaId %s ORDER BY b.name",
        "d"};
  }
  return std::nullopt;
}

ActiveLinkStatement ActiveLinkModifiedSinceStatement(std::int64_t time) {
  return Restricted(" AND a.timestamp >= " + std::to_string(static_cast<std::uint32_t>(time)));
}

ActiveLinkStatement ActiveLinkModifiedByStatement(const std::string& user) {
  return Restricted(" AND a.lastChanged = '" + SqlQuoted(user) + "'");
}

ActiveLinkStatement ActiveLinkByNameStatement(const std::string& pattern) {
  return Restricted(" AND a.name LIKE '" + SqlQuoted(pattern) + "'");
}

ActiveLinkStatement ActiveLinkByFieldStatement(const std::string& fieldId) {
  return Restricted(" AND (a.controlfieldId = " + fieldId + " OR a.fieldId = " + fieldId + ")",
                    "b");
}

std::optional<ActiveLinkStatement> ActiveLinkTextStatement(std::string_view criterion) {
  const char* column = criterion == "Help Text"        ? ", a.helpText"
                       : criterion == "Change History" ? ", a.changeDiary"
                                                       : nullptr;
  if (column == nullptr) return std::nullopt;
  return ActiveLinkStatement{kColumns + std::string(column) + kJoin + kOrder, "c"};
}

ActiveLinkStatement ActiveLinkExecuteOnStatement(int controlFieldFlag) {
  const char* condition = controlFieldFlag > 0 ? " AND a.executeMask > 0 AND a.controlfieldId > 0"
                                               : " AND a.executeMask > 0";
  return {kExecuteOnColumns + std::string(kJoin) + condition + kOrder, "c"};
}

std::string ActiveLinkFieldNameStatement(const std::string& fieldId, const std::string& schemaId) {
  return "SELECT fieldName FROM field WHERE fieldId = " + fieldId + " AND schemaId = " + schemaId;
}

// Each field is looked up on its own active link's form: the block's field ids asked for on
// all of the block's forms would read many times the fields wanted. The primary form comes
// from the same join of each active link with its mapped forms, so that one IN list, parsed
// once, serves the three look-ups.
std::string ActiveLinkBlockLookupsStatement(const std::string& actlinkIds) {
  return "SELECT a.actlinkId, b.objIndex, e.name, b.schemaId, a.controlfieldId, c.fieldName, "
         "a.fieldId, d.fieldName FROM actlink a JOIN actlink_mapping b ON b.actlinkId = "
         "a.actlinkId LEFT JOIN arschema e ON b.objIndex = 0 AND e.schemaId = b.schemaId LEFT "
         "JOIN field c ON c.schemaId = b.schemaId AND c.fieldId = a.controlfieldId LEFT JOIN "
         "field d ON d.schemaId = b.schemaId AND d.fieldId = a.fieldId WHERE a.actlinkId IN (" +
         actlinkIds + ")";
}

std::string ActiveLinkPrimaryFormIdsStatement() {
  return "SELECT actlinkId, schemaId FROM actlink_mapping WHERE objIndex = 0";
}

// Most active links have no control or focus field, so the pairs wanted are gathered first,
// without duplicates and in key order: the field table is then sought once per pair, each seek
// near the one before. A join of each active link with its form's field reads fewer rows and
// instructions, but its seeks jump over the whole table, which costs more time than the sorting
// once the table is larger than the processor's caches (at twice and four times the full size).
std::string ActiveLinkFieldNamesStatement(bool controlFields, bool focusFields) {
  std::string pairs;
  for (const auto& [wanted, column] :
       {std::pair{controlFields, "controlfieldId"}, std::pair{focusFields, "fieldId"}}) {
    if (!wanted) continue;
    if (!pairs.empty()) pairs += " UNION ";
    pairs +=
        std::string("SELECT DISTINCT b.schemaId, a.") + column +
        " AS fieldId FROM actlink a, actlink_mapping b WHERE b.actlinkId = a.actlinkId AND a." +
        column + " <> 0";
  }
  return "SELECT f.schemaId, f.fieldId, f.fieldName FROM (" + pairs +
         ") p, field f WHERE f.schemaId = p.schemaId AND f.fieldId = p.fieldId";
}

std::string ActiveLinkActionTypesStatement(const std::string& actlinkIds) {
  static_assert(kActionTables.size() < kActionTypeSpan);
  std::vector<std::pair<std::uint32_t, std::string_view>> tables;
  for (std::uint32_t type = 1; !ActiveLinkActionTypeName(type).empty(); ++type) {
    const auto table = std::find_if(kActionTables.begin(), kActionTables.end(), [&](auto& entry) {
      return entry.first == ActiveLinkActionTypeName(type);
    });
    if (table != kActionTables.end()) tables.emplace_back(type, table->second);
  }
  // The ids are compared once, outside the tables: SQLite takes the comparison into each of them
  // and seeks their keys.
  std::string statement = ActionTypesStatement(tables, "actlinkId");
  if (actlinkIds.empty()) return statement;
  return "SELECT * FROM (" + statement + ") WHERE actlinkId IN (" + actlinkIds + ")";
}

std::string ActiveLinkPrimaryFormsStatement(const std::string& actlinkIds) {
  return "SELECT a.actlinkId, b.name FROM actlink_mapping a, arschema b WHERE a.objIndex = 0 AND "
         "a.actlinkId IN (" +
         actlinkIds + ") AND b.schemaId = a.schemaId";
}

std::string ActiveLinkCountStatement() { return "SELECT count(*) FROM actlink"; }

std::string ActiveLinkPrimaryFormStatement(const std::string& actlinkId) {
  return "SELECT b.name FROM actlink_mapping a, arschema b WHERE a.objIndex = 0 AND a.actlinkId "
         "= " +
         actlinkId + " AND b.schemaId = a.schemaId";
}

}  // namespace veltrane
