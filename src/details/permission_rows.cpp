/*
 * Joins permission entries with the server's groups in a nested loop and writes one text row for
 * each match. The overload for plain group ids wraps them as permission entries and uses the same
 * join, with the kind that leaves out the fourth column.
 */
#include "details/permission_rows.h"

#include <cstdlib>

#include "common/texts/code_texts.h"

namespace veltrane {
namespace {

std::vector<std::string> Columns(PermissionKind kind) {
  // Must agree with the test in PermissionRows that adds the fourth cell, or captions and rows
  // differ in length.
  if (kind == PermissionKind::GroupsOnly) return {"Name", "ID", "Type"};
  return {"Name", "ID", "Type", "Permission"};
}

std::string PermissionText(PermissionKind kind, std::uint32_t permission) {
  if (kind == PermissionKind::ViewChange) return permission == 1 ? "View" : "Change";
  return permission == 1 ? "Visible" : "Hidden";
}

std::string GroupName(const arapi::ARGroupInfoStruct& group) {
  return group.groupName.nameList.empty() ? std::string() : group.groupName.nameList.front();
}

}  // namespace

TextTable PermissionRows(const arapi::ARPermissionList& permissions,
                         const arapi::ARGroupInfoList& groups, PermissionKind kind) {
  TextTable table{Columns(kind), {}};
  for (const arapi::ARPermissionStruct& entry : permissions.permissionList) {
    // Entry -7 matches group 7, while its row still shows -7. Widening to 64 bits first gives even
    // the lowest 32-bit id a positive counterpart.
    const std::int64_t wanted = std::llabs(static_cast<std::int64_t>(entry.groupId));
    for (const arapi::ARGroupInfoStruct& group : groups.groupList) {
      if (group.groupId != wanted) continue;
      std::vector<std::string> row = {GroupName(group), std::to_string(entry.groupId),
                                      GroupTypeText(static_cast<int>(group.groupType))};
      if (kind != PermissionKind::GroupsOnly)
        row.push_back(PermissionText(kind, entry.permissions));
      table.rows.push_back(std::move(row));
    }
  }
  return table;
}

TextTable PermissionRows(const arapi::ARInternalIdList& groupIds,
                         const arapi::ARGroupInfoList& groups) {
  arapi::ARPermissionList permissions;
  // The 0 is a filler; GroupsOnly keeps it from being read.
  for (std::int32_t id : groupIds.internalIdList) permissions.permissionList.push_back({id, 0});
  return PermissionRows(permissions, groups, PermissionKind::GroupsOnly);
}

}  // namespace veltrane
