#pragma once
// Filters: stored whole in sv_filter and derived into filter, filter_mapping and one filter_*
// table per action type, in the same transaction.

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

/// Stores filters, replacing one of the same name (its id is kept). Holds its prepared
/// statements; the caller owns the transaction.
class FilterWriter {
 public:
  explicit FilterWriter(Database& db);
  /// False and a status when the name is empty or too long, the filter names no form or one
  /// that does not exist, or the database fails.
  bool Put(const arapi::ARFilterDefinition& filter, arapi::ARStatusList* status);

 private:
  bool Derive(std::int64_t id, const arapi::ARFilterDefinition& filter);
  Database& m_db;
  StoredDefinitions m_filters;
  WorkflowMapping m_mapping;
  FilterActionTables m_actions;
  Statement m_filter;
};

/// The filters of these names in the order asked for (none where one is missing), in one
/// query; all of them by name when names is empty.
std::vector<std::optional<arapi::ARFilterDefinition>> ReadFilters(
    Database& db, const std::vector<std::string>& names);
/// The names of the filters of a form (none: of every form) changed at or after a time.
std::vector<std::string> ListFilterNames(Database& db, const std::string* form,
                                         arapi::ARTimestamp changedSince);

}  // namespace arserver
