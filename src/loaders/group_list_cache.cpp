/*
 * Turns group ids into the names shown for permissions. The cache reads the server's group list on
 * first use and keeps it, and the two text builders match ids against such a list.
 * ReadPermissionsText goes without the cache and reads both lists itself.
 */
#include "loaders/group_list_cache.h"

#include "common/ar/ar_access.h"

namespace veltrane {

// The reference points into the cache, which itself refers to the caller's target, so the target
// must outlive the cache.
const arapi::ARGroupInfoList& GroupListCache::Groups() {
  if (!m_groups) {
    m_target.Count(&LoaderCounts::groupListReads);
    // Filled before the call, so a failed read also counts as done and is not tried again for the
    // next row.
    m_groups.emplace();
    if (GetGroupList(m_target.control, &*m_groups) != arapi::AR_RETURN_OK) {
      arapi::FreeARGroupInfoList(&*m_groups);
    }
  }
  return *m_groups;
}

namespace {

// Every server group whose id is id, in the server's order.
template <typename Visit>
void ForEachGroupWithId(const arapi::ARGroupInfoList& groups, std::int32_t id, Visit visit) {
  // The loop runs on after a match because several groups may share an id. Only a group's first
  // name is used; one without names is visited with an empty text.
  for (const arapi::ARGroupInfoStruct& group : groups.groupList) {
    if (group.groupId != id) continue;
    visit(group.groupName.nameList.empty() ? std::string() : group.groupName.nameList.front());
  }
}

void AppendName(std::string& text, const std::string& name) {
  if (!text.empty()) text += "; ";
  text += name;
}

}  // namespace

std::string PermittedGroupNames(const arapi::ARInternalIdList& ids,
                                const arapi::ARGroupInfoList& groups) {
  std::string text;
  for (const std::int32_t id : ids.internalIdList) {
    ForEachGroupWithId(groups, id, [&](const std::string& name) { AppendName(text, name); });
  }
  return text;
}

std::string GroupPermissionsText(const arapi::ARPermissionList& permissions,
                                 const arapi::ARGroupInfoList& groups, std::string_view whenOne,
                                 std::string_view otherwise) {
  std::string text;
  for (const arapi::ARPermissionStruct& entry : permissions.permissionList) {
    ForEachGroupWithId(groups, entry.groupId, [&](const std::string& name) {
      AppendName(text, name);
      // Added after the name, so the separator of the next entry follows it: "A (Visible); B
      // (Hidden)". Values such as 0 and 2 both take otherwise.
      text += entry.permissions == 1 ? whenOne : otherwise;
    });
  }
  return text;
}

std::string ReadPermissionsText(arapi::ARControlStruct control, const PermissionGet& get,
                                std::string_view whenOne, std::string_view otherwise) {
  arapi::ARGroupInfoList groups;
  GetGroupList(control, &groups);
  arapi::ARPermissionList permissions;
  arapi::ARStatusList status;
  get(&control, &permissions, &status);
  // The text must be built before the group list is freed, as the names are read from it.
  std::string text = GroupPermissionsText(permissions, groups, whenOne, otherwise);
  arapi::FreeARGroupInfoList(&groups);
  arapi::FreeARStatusList(&status);
  return text;
}

}  // namespace veltrane
