#pragma once
// What the container lists need beyond their statements' cells: the permission text of a
// container, the completion of a statement row into the list's record, and the Empty Guides
// check.

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "arvocab/ar_types.h"
#include "loaders/container_loaders.h"
#include "loaders/container_statements.h"
#include "loaders/group_list_cache.h"
#include "loaders/loader_skeleton.h"
#include "loaders/permission_texts.h"

namespace veltrane {

/// The container's permissions as "group (Visible); group (Hidden)" in the order of its
/// permission list. Reads the server's group list anew. Empty when it has none, none matches a
/// group, or a call failed.
std::string GetContainerPermissions(arapi::ARControlStruct control, const std::string& name);

/// Completes the rows of one container search into records. The group list is read once for
/// the search and each distinct permission list made text once; the permission lists of a
/// block of rows in a few calls (Prepare), and only while the kind's Permissions column shows.
class ContainerCompletion {
 public:
  ContainerCompletion(const ContainerKind& kind, const LoaderTarget& target);

  void Prepare(const std::vector<SqlRow>& rows);
  /// Completes the row into the record, whose texts' room serves again.
  void Complete(const SqlRow& row, CForm& record);

 private:
  bool ShowsPermissions() const;
  /// Reads the permission lists of the containers named, those of the rows, in one call.
  void ReadPermissions(const arapi::ARNameList& names, std::span<const SqlRow> rows);

  const ContainerKind& m_kind;
  const LoaderTarget& m_target;
  PermissionTexts m_texts;
  BlockPermissions m_permissions;  // of the block's rows whose container was found
};

/// Whether the guide with the id (the server's decimal text) holds none of the kind's objects;
/// no value when the check failed.
std::optional<bool> GuideIsEmpty(const ContainerKind& kind, const LoaderTarget& target,
                                 const std::string& containerId);

}  // namespace veltrane
