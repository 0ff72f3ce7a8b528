/*
 * Checks the short texts that describe workflow objects: permissions, group names, numbered
 * actions and field names. The first three are built from structures made up here, without a
 * server. Field names are read from the sample server, so their test uses the export fixture.
 */
#include "htmldoc/workflow_texts.h"

#include <gtest/gtest.h>

#include "support/html_sample_server.h"

namespace veltrane {
namespace {

// The ids 55 and 77 used below are left out on purpose of this list and stand for unknown groups.
// The angle brackets in the last name show that the texts come back unescaped.
arapi::ARGroupInfoList SomeGroups() {
  arapi::ARGroupInfoList groups;
  groups.groupList = {{0, 1, {{"Public"}}},
                      {1, 2, {{"Administrator"}}},
                      {3, 2, {{"Submitter"}}},
                      {1000, 2, {{"Support <Tier 1>"}}}};
  return groups;
}

TEST(WorkflowTextsTest, PermissionsTextNamesGroupsWithTheirVisibility) {
  struct Case {
    std::vector<arapi::ARPermissionStruct> permissions;
    std::string text;
  };
  // The second number of a pair decides the visibility: 1 gives Visible, while 2 and 0 both give
  // Hidden. Groups follow the order of the permissions, and an unknown group such as 77 vanishes
  // together with its separator.
  const Case cases[] = {
      {{{1, 1}, {3, 2}}, "Administrator (Visible); Submitter (Hidden)"},
      {{{3, 1}, {0, 0}}, "Submitter (Visible); Public (Hidden)"},
      {{{77, 1}, {1000, 1}}, "Support <Tier 1> (Visible)"},
      {{{77, 1}}, ""},
      {{}, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PermissionsText(arapi::ARPermissionList{c.permissions}, SomeGroups()), c.text);
  }
  EXPECT_EQ(PermissionsText(arapi::ARPermissionList{{{1, 1}}}, arapi::ARGroupInfoList{}), "");
}

TEST(WorkflowTextsTest, GroupNamesTextNamesTheGroupsInIdOrder) {
  // The names follow the order of the ids as given, 1000 before 0 before 3, and are not sorted; 55
  // has no group and is skipped.
  EXPECT_EQ(GroupNamesText(arapi::ARInternalIdList{{1000, 0, 55, 3}}, SomeGroups()),
            "Support <Tier 1>; Public; Submitter");
  EXPECT_EQ(GroupNamesText(arapi::ARInternalIdList{}, SomeGroups()), "");
}

TEST(WorkflowTextsTest, ActionLinesAreNumberedByTheirPlace) {
  arapi::ARActiveLinkActionList actions;
  // Types 0 and 99 give no line but still use up their places 2 and 4, so the numbers run 1, 3, 5,
  // 6.
  for (const std::uint32_t type : {4u, 0u, 2u, 99u, 18u, 1u}) {
    arapi::ARActiveLinkActionStruct action;
    action.action = type;
    actions.actionList.push_back(action);
  }
  EXPECT_EQ(ActiveLinkActionsText(actions).text,
            "1) Message<br />3) Set Fields<br />5) Service<br />6) Run Macro");
  EXPECT_EQ(ActiveLinkActionsText(arapi::ARActiveLinkActionList{}).text, "");

  // Filters have their own numbering of types: 4 is Set Fields here but Message for an active
  // link. Types 13 and 0 at the end have no text and add nothing.
  const std::vector<std::uint32_t> types = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 0};
  EXPECT_EQ(FilterActionsText(types).text,
            "1) Notify<br />2) Message<br />3) Log to File<br />4) Set Fields<br />"
            "5) Run Process<br />6) Push Fields<br />7) Direct SQL<br />8) Goto<br />"
            "9) Call Guide<br />10) Exit Guide<br />11) Go To Guide Label<br />12) Service");
  // The unnamed type 13 takes the first place, so Service is numbered 2.
  const std::vector<std::uint32_t> gap = {13, 12};
  EXPECT_EQ(FilterActionsText(gap).text, "2) Service");
}

class GetFieldNameTest : public testing::HtmlExportTest {};

TEST_F(GetFieldNameTest, ReadsTheNameOfAFieldOfTheForm) {
  EXPECT_EQ(GetFieldName(536870913, testing::kIncidentForm, Control(), {}), "Go & <Search>");
  EXPECT_EQ(GetFieldName(8, testing::kQuotedForm, Control(), {}), "Short Description");
  EXPECT_EQ(GetFieldName(8, testing::kMarkupForm, Control(), {}), "Short Description");
  // An unknown field, an unknown or empty form name and a server that cannot be reached all give
  // an empty text. The last check shows that none of these reads brought up a status list.
  EXPECT_EQ(GetFieldName(999, testing::kIncidentForm, Control(), {}), "");
  EXPECT_EQ(GetFieldName(8, "No Such Form", Control(), {}), "");
  EXPECT_EQ(GetFieldName(8, "", Control(), {}), "");
  EXPECT_EQ(GetFieldName(8, testing::kIncidentForm, testing::ControlFor("gone", "Demo", "x"), {}),
            "");
  EXPECT_TRUE(ui.statusLists.empty());
}

}  // namespace
}  // namespace veltrane
