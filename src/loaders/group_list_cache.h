#pragma once
// The server's group list, read at most once per search: the loaders that show permissions
// turn each object's group ids into names against it.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "arvocab/ar_types.h"
#include "loaders/loader_skeleton.h"

namespace veltrane {

class GroupListCache {
 public:
  explicit GroupListCache(const LoaderTarget& target) : m_target(target) {}

  /// The groups; read from the server the first time (an empty list when that failed).
  const arapi::ARGroupInfoList& Groups();

 private:
  const LoaderTarget& m_target;
  std::optional<arapi::ARGroupInfoList> m_groups;
};

/// The names of the groups of ids, in the order of ids (each id once for every group of the
/// server with that id), joined by "; "; empty when none matches.
std::string PermittedGroupNames(const arapi::ARInternalIdList& ids,
                                const arapi::ARGroupInfoList& groups);

/// The names of the groups of a permission list, in the list's order (each entry once for every
/// group of the server with its id), each followed by whenOne (" (Visible)") when the entry's
/// permission value is 1, else by otherwise (" (Hidden)"), joined by "; "; empty when none
/// matches.
std::string GroupPermissionsText(const arapi::ARPermissionList& permissions,
                                 const arapi::ARGroupInfoList& groups, std::string_view whenOne,
                                 std::string_view otherwise);

/// The permission text of one object as GroupPermissionsText writes it, read anew: the
/// server's group list, then the object's permission list through get (a get call asking only
/// for it). Empty when a call failed.
using PermissionGet =
    std::function<void(arapi::ARControlStruct* control, arapi::ARPermissionList* permissions,
                       arapi::ARStatusList* status)>;
std::string ReadPermissionsText(arapi::ARControlStruct control, const PermissionGet& get,
                                std::string_view whenOne, std::string_view otherwise);

}  // namespace veltrane
