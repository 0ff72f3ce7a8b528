#pragma once
// Active links: stored whole in sv_actlink and derived into actlink, actlink_mapping and one
// actlink_* table per action kind, in the same transaction.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "arserver/sqlite_database.h"
#include "arserver/stored_definitions.h"
#include "arserver/workflow_mapping.h"
#include "arvocab/ar_definitions.h"

namespace arserver {

/// Stores active links, replacing one of the same name (its id is kept). Holds its prepared
/// statements; the caller owns the transaction.
class ActiveLinkWriter {
 public:
  explicit ActiveLinkWriter(Database& db);
  /// False and a status when the active link names no form, a form that does not exist, or
  /// the database fails.
  bool Put(const arapi::ARActiveLinkDefinition& activeLink, arapi::ARStatusList* status);

 private:
  bool Derive(std::int64_t id, const arapi::ARActiveLinkDefinition& activeLink);
  bool DeriveAction(std::int64_t id, std::int64_t index,
                    const arapi::ARActiveLinkActionStruct& action);
  Database& m_db;
  StoredDefinitions m_activeLinks;
  WorkflowMapping m_mapping;
  Statement m_actlink;
  std::vector<Statement> m_clear;
  std::vector<Statement> m_actionInsert;  // by action type
};

/// How much of each active link a read decodes.
enum class ActiveLinkPart {
  Whole,
  Head,  ///< the members up to the group list (DecodeActiveLinkHead)
};

/// The active links of these names in the order asked for (none where one is missing), in one
/// query; all of them by name when names is empty.
std::vector<std::optional<arapi::ARActiveLinkDefinition>> ReadActiveLinks(
    Database& db, const std::vector<std::string>& names,
    ActiveLinkPart part = ActiveLinkPart::Whole);
/// Calls take with every stored active link by name, one at a time (none for a damaged
/// record), so that a read of all of them holds one definition at once.
void ForEachActiveLink(
    Database& db, ActiveLinkPart part,
    const std::function<void(std::optional<arapi::ARActiveLinkDefinition>&)>& take);
/// The names of the active links of a form (none: of every form) changed at or after a time.
std::vector<std::string> ListActiveLinkNames(Database& db, const std::string* form,
                                             arapi::ARTimestamp changedSince);

}  // namespace arserver
