/*
 * Stores character menus through CharMenuWriter and checks the rows derived from them as well as
 * the definitions read back. Each menu has a row in char_menu, and kinds such as search and data
 * dictionary menus have a further row in a table of their own, tied to it by charMenuId. Storing a
 * name again keeps that id but replaces the rows, even when the kind changes. Invalid menus are
 * refused with one status entry and leave no row.
 */
#include "arserver/menu_store.h"

#include <gtest/gtest.h>

#include "arvocab/ar_errors.h"
#include "support/sample_definitions.h"

namespace {

using namespace arapi;
using namespace arserver;
using namespace veltrane::testing;

// Builds a valid menu of the given type, filling only the part that type uses. Equal arguments
// give equal menus, which lets a test compare what was read with a second call.
ARCharMenuDefinition Menu(const std::string& name, std::uint32_t type) {
  ARCharMenuDefinition menu;
  menu.name = name;
  menu.menu.menuType = type;
  menu.info.timestamp = 1700000000;
  menu.info.lastChanged = "Demo";
  switch (type) {
    case AR_CHAR_MENU_LIST:
      menu.menu.menuList.charMenuList = {
          {"Team", AR_MENU_TYPE_MENU, "", {{"Anna", AR_MENU_TYPE_VALUE, "anna", {}}}}};
      break;
    case AR_CHAR_MENU_QUERY:
      menu.menu.menuQuery.schema = "Ticket";
      menu.menu.menuQuery.labelField = {8};
      menu.menu.menuQuery.valueField = 1;
      break;
    case AR_CHAR_MENU_FILE:
      menu.menu.menuFile.filename = "/srv/codes.txt";
      break;
    case AR_CHAR_MENU_SQL:
      menu.menu.menuSQL.sqlCommand = "SELECT 1";
      menu.menu.menuSQL.labelIndex = {1};
      break;
    case AR_CHAR_MENU_DATA_DICTIONARY:
      menu.menu.menuDD.structType = AR_CHAR_MENU_DD_FIELD;
      menu.menu.menuDD.schema = "Person";
      break;
    // Types without a case keep an empty body. The test of every kind stores six types and there
    // are five cases, so one of them comes through here and must still be accepted.
    default:
      break;
  }
  return menu;
}

class MenuStoreTest : public SampleServerTest {
 protected:
  bool Put(const ARCharMenuDefinition& menu) {
    CharMenuWriter writer(Db());
    // Cleared before each Put, so m_status tells about the last call alone and its entries can be
    // counted.
    m_status = {};
    return writer.Put(menu, &m_status);
  }
  ARStatusList m_status;
};

TEST_F(MenuStoreTest, EveryKindIsDerivedIntoTheMenuTables) {
  for (const std::uint32_t type : {1u, 2u, 3u, 4u, 5u, 6u}) {
    ASSERT_TRUE(Put(Menu("Menu " + std::to_string(type), type))) << type;
  }
  // Joining the columns with || makes each row a single string. The refresh code of 1 is the
  // definition's default, as Menu does not set it.
  EXPECT_EQ(Cells(Db(),
                  "SELECT name || ' ' || menuType || ' ' || refreshCode FROM char_menu "
                  "ORDER BY name"),
            (std::vector<std::string>{"Menu 1 1 1", "Menu 2 2 1", "Menu 3 3 1", "Menu 4 4 1",
                                      "Menu 5 5 1", "Menu 6 6 1"}));
  EXPECT_EQ(Cells(Db(),
                  "SELECT m.name || ' ' || q.arschema FROM char_menu m, char_menu_query q "
                  "WHERE q.charMenuId = m.charMenuId"),
            (std::vector<std::string>{"Menu 2 Ticket"}));
  // The 2 is the value of AR_CHAR_MENU_DD_FIELD, which Menu sets for this kind.
  EXPECT_EQ(Cells(Db(),
                  "SELECT m.name || ' ' || d.structType || ' ' || d.arschema FROM "
                  "char_menu m, char_menu_dd d WHERE d.charMenuId = m.charMenuId"),
            (std::vector<std::string>{"Menu 6 2 Person"}));
  for (const std::uint32_t type : {1u, 2u, 3u, 4u, 5u, 6u}) {
    const auto name = "Menu " + std::to_string(type);
    EXPECT_EQ(ReadCharMenus(Db(), {name}).front(), Menu(name, type));
  }
}

TEST_F(MenuStoreTest, ASearchMenuMayNameAFormThatIsGone) {
  auto orphan = Menu("Orphan", AR_CHAR_MENU_QUERY);
  // The form is kept by name, not by id, so a menu can outlive its form and Put does not look for
  // the form.
  orphan.menu.menuQuery.schema = "Deleted Form";
  ASSERT_TRUE(Put(orphan));
  EXPECT_EQ(Cells(Db(), "SELECT arschema FROM char_menu_query"),
            (std::vector<std::string>{"Deleted Form"}));
}

TEST_F(MenuStoreTest, ReplacingAMenuKeepsItsIdAndReplacesItsRows) {
  ASSERT_TRUE(Put(Menu("Lookup", AR_CHAR_MENU_QUERY)));
  const auto id = Cells(Db(), "SELECT charMenuId FROM char_menu");
  auto changed = Menu("Lookup", AR_CHAR_MENU_FILE);
  changed.refreshCode = AR_MENU_REFRESH_INTERVAL;
  ASSERT_TRUE(Put(changed));
  // The conditions match only the changed row, type 3 for a file menu and 3 for the interval
  // refresh, so an equal id shows that the row was replaced under its old id.
  EXPECT_EQ(Cells(Db(), "SELECT charMenuId FROM char_menu WHERE menuType = 3 AND refreshCode = 3"),
            id);
  // The search menu's row must go when the menu becomes a file menu, or it would be left tied to a
  // menu of another kind.
  EXPECT_EQ(Cells(Db(), "SELECT COUNT(*) FROM char_menu_query"), (std::vector<std::string>{"0"}));
  EXPECT_EQ(ReadCharMenus(Db(), {"Lookup"}).front(), changed);
}

TEST_F(MenuStoreTest, ReadsAskedForKeepTheirPlacesAndTheTime) {
  ASSERT_TRUE(Put(Menu("A", AR_CHAR_MENU_FILE)));
  auto later = Menu("B", AR_CHAR_MENU_SQL);
  later.info.timestamp = 1800000000;
  ASSERT_TRUE(Put(later));
  const auto found = ReadCharMenus(Db(), {"B", "Gone", "A"});
  ASSERT_EQ(found.size(), 3u);
  EXPECT_EQ(found[0]->name, "B");
  EXPECT_FALSE(found[1]);
  EXPECT_EQ(found[2]->name, "A");
  // No names means all menus, here limited by time. The limit is inclusive: B changed at exactly
  // 1800000000 and is found, while A at 1700000000 is not.
  const auto recent = ReadCharMenus(Db(), {}, 1800000000);
  ASSERT_EQ(recent.size(), 1u);
  EXPECT_EQ(recent[0]->name, "B");
}

TEST_F(MenuStoreTest, MenusAreListedByTheFormsAndActiveLinksThatUseThem) {
  ASSERT_TRUE(Put(Menu("Summaries", AR_CHAR_MENU_LIST)));
  ASSERT_TRUE(Put(Menu("Unused", AR_CHAR_MENU_LIST)));
  // Empty lists of forms and active links do not filter. A given form leaves only the menus its
  // fields use, so Unused drops out; the active link named below uses neither menu.
  EXPECT_EQ(ListCharMenuNames(Db(), 0, {}, {}), (std::vector<std::string>{"Summaries", "Unused"}));
  EXPECT_EQ(ListCharMenuNames(Db(), 0, {"Person"}, {}), (std::vector<std::string>{"Summaries"}));
  EXPECT_EQ(ListCharMenuNames(Db(), 0, {}, {"Ticket Submit"}), (std::vector<std::string>{}));
  // One second after the timestamp that Menu gives, so both menus are too old.
  EXPECT_EQ(ListCharMenuNames(Db(), 1700000001, {}, {}), (std::vector<std::string>{}));
}

// One refused menu: spoil damages a valid menu of the given type. The type has to be the one whose
// part spoil changes, since the list cases index into items that Menu creates only for a list
// menu.
struct BadMenu {
  const char* name;
  void (*spoil)(ARCharMenuDefinition&);
  std::uint32_t type;
};

// GoogleTest finds this function by the argument's type and uses it to show the parameter; without
// it the struct would be printed as raw bytes.
void PrintTo(const BadMenu& bad, std::ostream* out) { *out << bad.name; }

class BadMenuTest : public MenuStoreTest, public ::testing::WithParamInterface<BadMenu> {};

TEST_P(BadMenuTest, IsRefusedAndStoresNothing) {
  auto menu = Menu("Bad", GetParam().type);
  GetParam().spoil(menu);
  EXPECT_FALSE(Put(menu));
  // Exactly one entry is expected, so Put has to report a single problem per refused menu. The
  // number only has to be set; which error it is stays open here.
  ASSERT_EQ(m_status.numItems(), 1u);
  EXPECT_NE(m_status.statusList[0].messageNum, 0);
  EXPECT_EQ(Cells(Db(), "SELECT COUNT(*) FROM char_menu"), (std::vector<std::string>{"0"}));
}

// Each case breaks one rule. Type 7 and refresh code 4 lie just past values stored elsewhere in
// these tests, 6 and 3. The call assign(6, 8) makes six label fields that all name field 8.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadMenuTest,
    ::testing::Values(
        BadMenu{"no_name", [](ARCharMenuDefinition& m) { m.name.clear(); }, AR_CHAR_MENU_LIST},
        BadMenu{"long_name", [](ARCharMenuDefinition& m) { m.name.assign(255, 'x'); },
                AR_CHAR_MENU_LIST},
        BadMenu{"unknown_type", [](ARCharMenuDefinition& m) { m.menu.menuType = 7; },
                AR_CHAR_MENU_LIST},
        BadMenu{"unknown_refresh", [](ARCharMenuDefinition& m) { m.refreshCode = 4; },
                AR_CHAR_MENU_LIST},
        BadMenu{"value_with_items",
                [](ARCharMenuDefinition& m) {
                  // The item Anna is a value, which ends a branch and so may not have items below
                  // it.
                  m.menu.menuList.charMenuList[0].childMenu[0].childMenu = {{"x", 1, "x", {}}};
                },
                AR_CHAR_MENU_LIST},
        BadMenu{"item_without_label",
                [](ARCharMenuDefinition& m) {
                  // The label emptied is that of the nested item, not of Team above it, so the
                  // check has to go down through the levels.
                  m.menu.menuList.charMenuList[0].childMenu[0].menuLabel.clear();
                },
                AR_CHAR_MENU_LIST},
        BadMenu{"search_without_form",
                [](ARCharMenuDefinition& m) { m.menu.menuQuery.schema.clear(); },
                AR_CHAR_MENU_QUERY},
        BadMenu{"six_label_fields",
                [](ARCharMenuDefinition& m) { m.menu.menuQuery.labelField.assign(6, 8); },
                AR_CHAR_MENU_QUERY},
        BadMenu{"sql_without_statement",
                [](ARCharMenuDefinition& m) { m.menu.menuSQL.sqlCommand.clear(); },
                AR_CHAR_MENU_SQL},
        BadMenu{"file_nowhere", [](ARCharMenuDefinition& m) { m.menu.menuFile.fileLocation = 3; },
                AR_CHAR_MENU_FILE},
        BadMenu{"fields_of_no_form", [](ARCharMenuDefinition& m) { m.menu.menuDD.schema.clear(); },
                AR_CHAR_MENU_DATA_DICTIONARY}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
