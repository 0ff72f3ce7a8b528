/*
 * Checks the calls that read, list and export character menus, using the definitions on the demo
 * server. Most tests work through the fixture's ordinary user, while the ones that run SQL or
 * export build an administrator control for the same server. Expected names, times and counts are
 * those of the demo's definitions, so a change to its menus has to be carried over here. Failures
 * are judged by the return code, the error in the status list and, in most cases, what is left in
 * the outputs.
 */
#include <gtest/gtest.h>

#include "arapi/ar_operations.h"
#include "arvocab/ar_errors.h"
#include "support/demo_server_suite.h"
#include "support/test_server.h"

namespace {

using namespace arapi;
using namespace veltrane::testing;

// The demo's menus: HD Staff Menu (a list of two submenus, used by fields and by the Change
// Field action of HD:Incident Staff Menu), HD Incident Lookup (a search on HD Incident), ...
class MenuOperationsTest : public DemoServerSuite {
 protected:
  ARControlStruct m_control = UserControl("demo");
  ARStatusList m_status;
};

TEST_F(MenuOperationsTest, GetMenuGivesItsDefinition) {
  unsigned refresh = 0;
  ARCharMenuStruct menu;
  std::string help, changedBy, diary;
  ARTimestamp time = 0;
  ASSERT_EQ(ARGetCharMenu(&m_control, "HD Incident Lookup", &refresh, &menu, &help, &time, nullptr,
                          &changedBy, &diary, nullptr, &m_status),
            AR_RETURN_OK);
  EXPECT_TRUE(m_status.empty());
  EXPECT_EQ(refresh, AR_MENU_REFRESH_CONNECT);
  EXPECT_EQ(menu.menuType, AR_CHAR_MENU_QUERY);
  EXPECT_EQ(menu.menuQuery.schema, "HD Incident");
  // Vector comparison respects order, so the label fields must come back as 4 and then 8.
  EXPECT_EQ(menu.menuQuery.labelField, (std::vector<std::uint32_t>{4, 8}));
  EXPECT_EQ(menu.menuQuery.qualifier.operation, AR_COND_OP_REL_OP);
  EXPECT_EQ(help, "Open incidents by assignee and summary, for tasks.");
  EXPECT_EQ(time, 1700300400u);
  EXPECT_EQ(changedBy, "Demo");
  EXPECT_TRUE(diary.empty());

  // The same menu variable is filled again, so a list menu has to replace the query menu read
  // above. The null refresh pointer shows that this output can be left out too.
  ASSERT_EQ(ARGetCharMenu(&m_control, "HD Staff Menu", nullptr, &menu, nullptr, nullptr, nullptr,
                          nullptr, &diary, nullptr, &m_status),
            AR_RETURN_OK);
  ASSERT_EQ(menu.menuList.numItems(), 2u);
  EXPECT_EQ(menu.menuList.charMenuList[0].menuType, AR_MENU_TYPE_MENU);
  // Using at() makes a missing child throw, which GoogleTest reports as a failure, where a plain
  // index would read out of range.
  EXPECT_EQ(menu.menuList.charMenuList[0].childMenu.at(1).menuValue, "ohaddad");
  ARDiaryList entries;
  // The diary arrives as one encoded string, and ARDecodeDiary splits it into its entries.
  ASSERT_EQ(ARDecodeDiary(&m_control, diary, &entries, &m_status), AR_RETURN_OK);
  EXPECT_EQ(entries.numItems(), 2u);
}

TEST_F(MenuOperationsTest, AMissingMenuIs320AndSetsNoOutput) {
  // Unlike ARGetImage, which leaves the caller's values alone on failure, this call resets the
  // outputs it was given: 7 becomes 0 and "old" becomes empty.
  unsigned refresh = 7;
  std::string help = "old";
  EXPECT_EQ(ARGetCharMenu(&m_control, "No Such Menu", &refresh, nullptr, &help, nullptr, nullptr,
                          nullptr, nullptr, nullptr, &m_status),
            AR_RETURN_ERROR);
  EXPECT_TRUE(HasARError(m_status, ARError::MenuMissing));
  EXPECT_EQ(refresh, 0u);
  EXPECT_TRUE(help.empty());
}

TEST_F(MenuOperationsTest, GetSeveralAnswersTheMenusFoundWithoutGaps) {
  // Only the exists list keeps one place per requested name; the other lists close the gap. To
  // pair them, walk the flags and move on in the results only at a 1: with flags 1, 0, 1 the third
  // name is found at index 1, not 2.
  ARNameList names{{"HD Resolution Codes", "Gone", "HD Open Incidents SQL"}};
  ARBooleanList exists;
  ARNameList found;
  ARUnsignedIntList refresh;
  ARCharMenuStructList menus;
  ARTextStringList help;
  ASSERT_EQ(ARGetMultipleCharMenus(&m_control, 0, &names, &exists, &found, &refresh, &menus, &help,
                                   nullptr, nullptr, nullptr, nullptr, nullptr, &m_status),
            AR_RETURN_OK);
  EXPECT_EQ(exists.booleanList, (std::vector<std::uint8_t>{1, 0, 1}));
  EXPECT_EQ(found.nameList,
            (std::vector<std::string>{"HD Resolution Codes", "HD Open Incidents SQL"}));
  EXPECT_EQ(refresh.unsignedIntList,
            (std::vector<std::uint32_t>{AR_MENU_REFRESH_OPEN, AR_MENU_REFRESH_CONNECT}));
  ASSERT_EQ(menus.numItems(), 2u);
  // The details sit in the member that fits the menu's kind: menuFile for the first result and
  // menuSQL for the second.
  EXPECT_EQ(menus.list[0].menuFile.filename, "/opt/helpdesk/resolution-codes.txt");
  EXPECT_EQ(menus.list[1].menuSQL.labelIndex, (std::vector<std::uint32_t>{2}));
  EXPECT_EQ(help.numItems(), 2u);
}

TEST_F(MenuOperationsTest, GetSeveralWithNoNamesGivesEveryMenuChangedSince) {
  ARNameList found;
  // Without names, the time alone selects. HD Incident Lookup was changed at 1700300400, before
  // the limit of 1700300600, and is therefore left out.
  ASSERT_EQ(
      ARGetMultipleCharMenus(&m_control, 1700300600, nullptr, nullptr, &found, nullptr, nullptr,
                             nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &m_status),
      AR_RETURN_OK);
  EXPECT_EQ(found.nameList, (std::vector<std::string>{"HD Resolution Codes", "HD Staff Menu"}));
}

TEST_F(MenuOperationsTest, ListMenusOfTheServerOfFormsOrOfActiveLinks) {
  ARNameList names;
  ASSERT_EQ(ARGetListCharMenu(&m_control, 0, nullptr, nullptr, &names, &m_status), AR_RETURN_OK);
  EXPECT_EQ(names.numItems(), 10u);
  const ARNameList task{{"HD Task"}};
  // The first list filters by form and the second by active link. With both null, as above, the
  // call lists all ten menus of the server.
  ASSERT_EQ(ARGetListCharMenu(&m_control, 0, &task, nullptr, &names, &m_status), AR_RETURN_OK);
  EXPECT_EQ(names.nameList, (std::vector<std::string>{"HD Incident Lookup", "HD Staff Menu"}));
  const ARNameList staff{{"HD:Incident Staff Menu"}};
  ASSERT_EQ(ARGetListCharMenu(&m_control, 0, nullptr, &staff, &names, &m_status), AR_RETURN_OK);
  EXPECT_EQ(names.nameList, (std::vector<std::string>{"HD Staff Menu"}));

  // One unknown form fails the whole call although HD Task exists, and the name left from the
  // previous call is cleared instead of a partial list being given.
  const ARNameList missingForm{{"HD Task", "Gone"}};
  EXPECT_EQ(ARGetListCharMenu(&m_control, 0, &missingForm, nullptr, &names, &m_status),
            AR_RETURN_ERROR);
  EXPECT_TRUE(HasARError(m_status, ARError::FormMissing));
  EXPECT_EQ(names.numItems(), 0u);
  const ARNameList missingLink{{"Gone"}};
  EXPECT_EQ(ARGetListCharMenu(&m_control, 0, nullptr, &missingLink, &names, &m_status),
            AR_RETURN_ERROR);
  EXPECT_TRUE(HasARError(m_status, ARError::ActiveLinkMissing));
}

TEST_F(MenuOperationsTest, EveryMenuAFieldNamesIsStored) {
  ARControlStruct admin = AdministratorControl("demo");
  ARValueListList rows;
  // Each row would be a field whose menu name has no entry in char_menu, so an empty result means
  // that no reference dangles. Fields without a menu are filtered out first. The administrator
  // control is needed because ARGetListSQL refuses ordinary users.
  ASSERT_EQ(ARGetListSQL(&admin,
                         "SELECT charMenu FROM field_char WHERE charMenu IS NOT NULL AND charMenu "
                         "NOT IN (SELECT name FROM char_menu)",
                         0, &rows, nullptr, &m_status),
            AR_RETURN_OK);
  EXPECT_EQ(rows.numItems(), 0u);
}

TEST_F(MenuOperationsTest, ExportedMenusAreRead) {
  ARControlStruct admin = AdministratorControl("demo");
  ARStructItemList items{{{AR_STRUCT_ITEM_CHAR_MENU, "HD Categories", {}}}};
  std::string text;
  ASSERT_EQ(ARExport(&admin, &items, nullptr, 0, 0, nullptr, &text, &m_status), AR_RETURN_OK);
  // The searched text runs over three lines, so it also pins the order of the members, their
  // indentation and the line ends.
  EXPECT_NE(text.find("begin menu\n  name : HD Categories\n  type : 1\n"), std::string::npos);
  items.structItemList[0].name = "Gone";
  EXPECT_EQ(ARExport(&admin, &items, nullptr, 0, 0, nullptr, &text, &m_status), AR_RETURN_ERROR);
  EXPECT_TRUE(HasARError(m_status, ARError::MenuMissing));
}

}  // namespace
