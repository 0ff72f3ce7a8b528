#include "loaders/group_list_cache.h"

#include "common/ar_access.h"

namespace veltrane {

const arapi::ARGroupInfoList& GroupListCache::Groups() {
  if (!m_groups) {
    m_target.Count(&LoaderCounts::groupListReads);
    m_groups.emplace();
    if (GetGroupList(m_target.control, &*m_groups) != arapi::AR_RETURN_OK) {
      arapi::FreeARGroupInfoList(&*m_groups);
    }
  }
  return *m_groups;
}

std::string PermittedGroupNames(const arapi::ARInternalIdList& ids,
                                const arapi::ARGroupInfoList& groups) {
  std::string text;
  for (const std::int32_t id : ids.internalIdList) {
    for (const arapi::ARGroupInfoStruct& group : groups.groupList) {
      if (group.groupId != id) continue;
      if (!text.empty()) text += "; ";
      if (!group.groupName.nameList.empty()) text += group.groupName.nameList.front();
    }
  }
  return text;
}

}  // namespace veltrane
