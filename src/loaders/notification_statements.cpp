/*
 * Builds the statement pairs of the notification searches and translates between mechanism codes
 * and names. Both statements are put together from the same column list, a join of their own, an
 * optional mechanism condition and a common ending. The condition must be empty or end in " AND ",
 * as the ending goes straight on with another condition.
 */
#include "loaders/notification_statements.h"

#include <array>
#include <utility>

namespace veltrane {
namespace {

constexpr const char* kColumns =
    "SELECT b.name, a.userName, a.mechanism, a.notifyText, a.filterId, ";
// The two joins must select their columns in the same order, since NotificationColumn serves both.
constexpr const char* kFilterJoin =
    "b.filterId, c.schemaId, b.enable, a.actionIndex, d.name, d.schemaId, a.notifyTextLong FROM "
    "filter_notify a, filter b, filter_mapping c, arschema d WHERE a.filterId = b.filterId AND "
    "b.filterId = c.filterId AND ";
constexpr const char* kEscalationJoin =
    "b.escalationId, c.schemaId, b.enable, a.actionIndex, d.name, d.schemaId, a.notifyTextLong "
    "FROM filter_notify a, escalation b, escal_mapping c, arschema d WHERE a.filterId = "
    "b.escalationId AND b.escalationId = c.escalationId AND ";
constexpr const char* kOrder = "d.schemaId = c.schemaId %s ORDER BY b.name";

NotificationStatements Statements(const std::string& mechanism) {
  return {kColumns + std::string(kFilterJoin) + mechanism + kOrder,
          kColumns + std::string(kEscalationJoin) + mechanism + kOrder};
}

// The codes are kept as text because they are compared with a cell's text and joined into the SQL
// as they are: "Email" gives "a.mechanism = 2 AND ".
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kMechanisms = {{
    {"1", "Alert"},
    {"2", "Email"},
    {"3", "User Default"},
    {"99", "Cross Reference"},
}};

}  // namespace

NotificationStatements AllNotificationsStatements() { return Statements(""); }

std::optional<NotificationStatements> NotificationsOfTypeStatements(std::string_view typeName) {
  // "Other" is not in the table and is handled first. Its condition names the table's four codes
  // again, so a code added there must be added here too.
  if (typeName == "Other") {
    return Statements(
        "a.mechanism != 1 AND a.mechanism != 2 AND a.mechanism != 3 AND a.mechanism != 99 AND ");
  }
  for (const auto& [code, name] : kMechanisms) {
    if (name == typeName) return Statements("a.mechanism = " + std::string(code) + " AND ");
  }
  return std::nullopt;
}

std::string MechanismName(std::string_view cellText) {
  for (const auto& [code, name] : kMechanisms) {
    if (code == cellText) return std::string(name);
  }
  return "Other";
}

}  // namespace veltrane
