#pragma once
// The rows of the Permissions page: the object's permission entries joined with the server's
// groups.

#include <string>
#include <vector>

#include "arvocab/ar_types.h"
#include "details/text_table.h"

namespace veltrane {

/// Which columns a kind's Permissions page has and what its "Permission" column says.
enum class PermissionKind {
  GroupsOnly,     ///< active links, packing lists: "Name", "ID", "Type"
  ViewChange,     ///< fields: ... "Permission" 1 "View", else "Change"
  VisibleHidden,  ///< forms, guides, applications, web services: 1 "Visible", else "Hidden"
};

/// The permissions of an object: for each entry in list order and each server group in the
/// server's order whose id equals the entry's group id without its sign, a row of the group's
/// name, the entry's id as stored (signed), GroupTypeText of the group's type and, where the
/// kind has the column, the permission text. Entries of no server group give no row.
TextTable PermissionRows(const arapi::ARPermissionList& permissions,
                         const arapi::ARGroupInfoList& groups, PermissionKind kind);

/// The same for an active link, whose permissions are a list of group ids.
TextTable PermissionRows(const arapi::ARInternalIdList& groupIds,
                         const arapi::ARGroupInfoList& groups);

}  // namespace veltrane
