#pragma once
// What active links, filters and escalations share in the store: a name of 1 to 254
// characters, and the forms they run on, which must exist and are kept as the object's mapping
// rows (objIndex 0 is the primary form).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "arserver/sqlite_database.h"
#include "arvocab/ar_action_index.h"
#include "arvocab/ar_types.h"

namespace arserver {

/// The action index of the first Else action in the action tables (If actions count from 0),
/// as the program's message and notification rows expect.
inline constexpr std::int64_t kElseActionIndexBase = arapi::kFirstElseActionIndex;

/// The statement that adds one row to an action table: the object's id (?1), the action's
/// index (?2) and extraColumns (", a, b": trusted names of ours, ?3 onwards).
std::string ActionRowInsert(const std::string& table, const std::string& idColumn,
                            const std::string& extraColumns);

/// False and a status (BadArgument) when name is empty or longer than 254 bytes; kind names
/// the object in the message ("filter").
bool CheckWorkflowName(const char* kind, const std::string& name, arapi::ARStatusList* status);

/// The names of the objects of one kind (table, mapping table and id column: trusted names of
/// ours) on a form (none: on every form) changed at or after a time, by name.
std::vector<std::string> ListWorkflowNames(Database& db, const std::string& table,
                                           const std::string& mappingTable,
                                           const std::string& idColumn, const std::string* form,
                                           std::uint32_t changedSince);

/// The mapping rows of one kind (actlink_mapping, filter_mapping, escal_mapping). Holds its
/// prepared statements; the caller owns the transaction.
class WorkflowMapping {
 public:
  /// table and idColumn: trusted names of ours.
  WorkflowMapping(Database& db, const std::string& table, const std::string& idColumn);

  /// False and a status (DefinitionInconsistent) when the list names no form, or a form that
  /// does not exist.
  bool Check(const std::string& object, const arapi::ARNameList& forms,
             arapi::ARStatusList* status);
  /// Replaces the object's mapping rows by one per form, in list order.
  bool Write(std::int64_t id, const arapi::ARNameList& forms);

 private:
  std::optional<std::int64_t> SchemaId(const std::string& form);
  Statement m_schemaId, m_clear, m_insert;
};

}  // namespace arserver
