/*
 * Puts together the SQL of the escalation searches so that a row reads by EscalationColumn
 * whichever search produced it. The joins give a row for each mapped form, so one escalation can
 * come back several times and the loaders must drop the repeats. The list statements leave with
 * their placeholder unfilled, together with the alias its condition needs.
 */
#include "loaders/escalation_statements.h"

#include <array>
#include <utility>

#include "common/ar/sql_text.h"

namespace veltrane {
namespace {

// The order is that of EscalationColumn and is repeated with other aliases in
// EscalationActionStatement; a column added or moved must change in all three places.
constexpr const char* kColumns =
    "SELECT a.name, a.enable, a.firetmType, a.tminterval, a.monthday, a.hourmask, a.minute, "
    "a.weekday, a.helpText, a.queryShort, a.timestamp, c.name, a.lastChanged, a.escalationId";
constexpr const char* kTables =
    " FROM escalation a, escal_mapping b, arschema c WHERE a.escalationId = b.escalationId ";
constexpr const char* kFormJoin = "AND c.schemaId = b.schemaId";
// It stands behind any typed text, so the last "%s" is this one even when a pattern such as
// %sales% brings its own.
constexpr const char* kOrder = " %s ORDER BY a.name";

// A list choice: its condition stands between the escalation join and the form join.
EscalationStatement Chosen(const std::string& condition) {
  // The condition must end in a space, as kFormJoin starts directly with AND; an empty condition
  // works because kTables ends in a space.
  return {kColumns + std::string(kTables) + condition + kFormJoin + kOrder, "c"};
}

// A typed criterion: its condition follows the form join.
EscalationStatement Restricted(const std::string& condition) {
  // Here the condition must begin with a space, because kFormJoin ends without one.
  return {kColumns + std::string(kTables) + kFormJoin + condition + kOrder, "c"};
}

constexpr std::array<std::pair<std::string_view, std::string_view>, 7> kActionTables = {{
    {"Direct SQL", "filter_sql"},
    {"Log To File", "filter_log"},
    {"Notify", "filter_notify"},
    {"Push Fields", "filter_push"},
    {"Run Process", "filter_process"},
    {"Service", "filter_serviceaction"},
    {"Set Fields", "filter_set"},
}};

}  // namespace

std::optional<EscalationStatement> EscalationListStatement(std::string_view criterion,
                                                           std::string_view text) {
  // The order decides: the type texts are tested before Disabled and Enabled, so "Disabled" with
  // the text "Time Based" lists time escalations, enabled ones too.
  if (criterion == "All") return Chosen("");
  if (text == "Interval Based") return Chosen("AND a.firetmType = 1 ");
  if (text == "Time Based") return Chosen("AND a.firetmType = 2 ");
  if (criterion == "Disabled") return Chosen("AND a.enable = 0 ");
  if (criterion == "Enabled") return Chosen("AND a.enable = 1 ");
  return std::nullopt;
}

std::optional<EscalationStatement> EscalationActionStatement(std::string_view actionName) {
  // The name is compared exactly, case included, and only the table name from the array goes into
  // the SQL.
  for (const auto& [name, table] : kActionTables) {
    if (name != actionName) continue;
    // Alias a is the action table here, so the form moves to d, the alias returned. An escalation
    // with two actions of the type and three forms gives six rows.
    return EscalationStatement{
        "SELECT b.name, b.enable, b.firetmType, b.tminterval, b.monthday, b.hourmask, b.minute, "
        "b.weekday, b.helpText, b.queryShort, b.timestamp, d.name, b.lastChanged, "
        "b.escalationId FROM " +
            std::string(table) +
            " a, escalation b, escal_mapping c, arschema d WHERE a.filterId = b.escalationId AND "
            "c.escalationId = b.escalationId AND d.schemaId = c.schemaId %s ORDER BY b.name",
        "d"};
  }
  return std::nullopt;
}

EscalationStatement EscalationModifiedSinceStatement(std::int64_t time) {
  return Restricted(" AND a.timestamp >= " + std::to_string(static_cast<std::uint32_t>(time)));
}

EscalationStatement EscalationModifiedByStatement(const std::string& user) {
  return Restricted(" AND a.lastChanged = '" + SqlQuoted(user) + "'");
}

EscalationStatement EscalationByNameStatement(const std::string& pattern) {
  return Restricted(" AND a.name LIKE '" + SqlQuoted(pattern) + "'");
}

std::optional<EscalationStatement> EscalationTextStatement(std::string_view criterion) {
  // The help text is selected a second time, so that both searches have their text in column 14.
  const char* column = criterion == "Help Text"        ? ", a.helpText"
                       : criterion == "Change History" ? ", a.changeDiary"
                                                       : nullptr;
  if (column == nullptr) return std::nullopt;
  // The mapping's form id equals the form's by the join.
  return EscalationStatement{kColumns + std::string(column) + kTables + kFormJoin + kOrder, "b"};
}

std::string EscalationPrimaryFormStatement(const std::string& name) {
  return "SELECT b.name FROM escal_mapping a, arschema b, escalation c WHERE c.name = '" +
         SqlQuoted(name) +
         "' AND a.objIndex = 0 AND a.escalationId = c.escalationId AND b.schemaId = a.schemaId";
}

EveryObjectStatements EscalationEveryObjectStatements() {
  return FilterTableEveryObjectStatements("escalation", "escalationId", "escal_mapping");
}

std::string EscalationPrimaryFormsStatement(const std::string& escalationIds) {
  // The id is selected too, so that each form can be matched to its escalation. At least one id is
  // needed, since standard SQL has no empty IN list.
  return "SELECT a.escalationId, b.name FROM escal_mapping a, arschema b WHERE a.objIndex = 0 "
         "AND a.escalationId IN (" +
         escalationIds + ") AND b.schemaId = a.schemaId";
}

}  // namespace veltrane
