#pragma once
// Escalations: stored whole in sv_escalation and derived into escalation, escal_mapping and
// the filter_* action tables (under the escalation's id), in the same transaction.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "arserver/filter_action_tables.h"
#include "arserver/sqlite_database.h"
#include "arserver/stored_definitions.h"
#include "arserver/workflow_mapping.h"
#include "arvocab/ar_filter_definitions.h"

namespace arserver {

/// The id of the first escalation: escalations share the filter action tables with filters,
/// whose ids count from 1, so their ids start far above.
inline constexpr std::int64_t kFirstEscalationId = 1000000001;

/// Stores escalations, replacing one of the same name (its id is kept). Holds its prepared
/// statements; the caller owns the transaction.
class EscalationWriter {
 public:
  explicit EscalationWriter(Database& db);
  /// False and a status when the name is empty or too long, the schedule holds a weekday,
  /// hour or minute that does not exist, the escalation names no form or one that does not
  /// exist, or the database fails.
  bool Put(const arapi::AREscalationDefinition& escalation, arapi::ARStatusList* status);

 private:
  bool Derive(std::int64_t id, const arapi::AREscalationDefinition& escalation);
  Database& m_db;
  StoredDefinitions m_escalations;
  WorkflowMapping m_mapping;
  FilterActionTables m_actions;
  Statement m_escalation;
};

/// The escalations of these names in the order asked for (none where one is missing), in one
/// query; all of them by name when names is empty.
std::vector<std::optional<arapi::AREscalationDefinition>> ReadEscalations(
    Database& db, const std::vector<std::string>& names);
/// The names of the escalations of a form (none: of every form) changed at or after a time.
std::vector<std::string> ListEscalationNames(Database& db, const std::string* form,
                                             arapi::ARTimestamp changedSince);

}  // namespace arserver
