/*
 * Checks how PermissionRows joins permission entries with a group list into table rows. Name and
 * type come from the group whose ID matches, rows keep the order of the entries, and an entry with
 * no matching group gives no row. A permission list can add a fourth column, whose wording depends
 * on the PermissionKind.
 */
#include "details/permission_rows.h"

#include <gtest/gtest.h>

namespace veltrane {
namespace {

// A group is given as its ID, its type and its names. Types 0 and 1 show as None and View, 2 and 5
// both as Change.
arapi::ARGroupInfoList Groups() {
  arapi::ARGroupInfoList groups;
  groups.groupList = {{1, 2, {{"Administrator"}}},
                      {3, 1, {{"Sub Administrator"}}},
                      {7, 0, {{"Public"}}},
                      {9, 5, {{"Support 'Tier 2'"}}}};
  return groups;
}

using Rows = std::vector<std::vector<std::string>>;

TEST(PermissionRows, ActiveLinkGroupsWithTheirTypes) {
  arapi::ARInternalIdList ids;
  // -3 finds group 3 but keeps its sign in the ID column; 42 matches no group and is dropped.
  ids.internalIdList = {7, -3, 42, 9, 1};
  const TextTable table = PermissionRows(ids, Groups());
  EXPECT_EQ(table.columns, (std::vector<std::string>{"Name", "ID", "Type"}));
  EXPECT_EQ(table.rows, (Rows{{"Public", "7", "None"},
                              {"Sub Administrator", "-3", "View"},
                              {"Support 'Tier 2'", "9", "Change"},
                              {"Administrator", "1", "Change"}}));
}

TEST(PermissionRows, PermissionColumnByKind) {
  arapi::ARPermissionList permissions;
  // Group ID, then permission: 1 reads View or Visible and 2 reads Change or Hidden, while the
  // Type column stays the same for all three kinds.
  permissions.permissionList = {{3, 1}, {1, 2}};
  struct Case {
    PermissionKind kind;
    Rows expected;
  };
  const Case cases[] = {
      {PermissionKind::ViewChange,
       {{"Sub Administrator", "3", "View", "View"}, {"Administrator", "1", "Change", "Change"}}},
      {PermissionKind::VisibleHidden,
       {{"Sub Administrator", "3", "View", "Visible"}, {"Administrator", "1", "Change", "Hidden"}}},
      {PermissionKind::GroupsOnly,
       {{"Sub Administrator", "3", "View"}, {"Administrator", "1", "Change"}}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PermissionRows(permissions, Groups(), c.kind).rows, c.expected);
  }
  EXPECT_EQ(PermissionRows(permissions, Groups(), PermissionKind::ViewChange).columns.back(),
            "Permission");
}

TEST(PermissionRows, NoGroupsGiveColumnsOnly) {
  arapi::ARInternalIdList ids;
  ids.internalIdList = {1};
  const TextTable table = PermissionRows(ids, arapi::ARGroupInfoList{});
  EXPECT_EQ(table.columns.size(), 3u);
  EXPECT_TRUE(table.rows.empty());
}

}  // namespace
}  // namespace veltrane
