/*
 * Runs the menu searches through their loaders and compares the fixture's list and recorded ui
 * output with the expected menus. Most cases use the demo server; those that need quoted names or
 * a missing table build a small server from a definition text. A search replaces the list unless
 * it is refused, so one test can run several in a row. The use and form checks look at single
 * menus: a failed check leaves its menu out and counts it, while a failed search ends the whole
 * load. The last test compares statement texts without a server.
 */
#include "loaders/menu_loaders.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "arserver/definition_text.h"
#include "common/texts/time_texts.h"
#include "loaders/menu_statements.h"
#include "support/loader_fixture.h"
#include "support/sample_definitions.h"

namespace veltrane {
namespace {

using testing::DemoLoaderTest;
namespace Column = MenuListColumn;

// The names stand in the order the list shows them. The whole vector is compared, so a menu added
// to the demo definitions must be inserted here at its sorted place.
const std::vector<std::string> kDemoMenus = {
    "HD Categories",         "HD Customer Companies", "HD Form List",
    "HD Incident Fields",    "HD Incident Lookup",    "HD Old Priorities",
    "HD Open Incidents SQL", "HD Resolution Codes",   "HD Retired Asset Lookup",
    "HD Staff Menu"};

// Menus used by a field only, by a Change Field action only and by neither, and search menus
// whose form is there, is gone, and whose name and form hold quotes.
constexpr const char* kMenuServer = R"(# Veltrane definition text 1
begin form
  name : Menu Form
  begin field
    id : 1
    name : Request ID
    entry mode : 3
  end
  begin field
    id : 8
    name : Short Description
    begin limit
      data type : 4
      max length : 128
      menu : Field's Menu
    end
  end
end
begin form
  name : O'Hara Form
  begin field
    id : 1
    name : Request ID
    entry mode : 3
  end
end
begin active link
  name : Menu Setter
  order : 10
  form : Menu Form
  execute mask : 1
  begin action
    type : 5
    field : 8
    menu : Change Field's Menu
  end
end
begin menu
  name : Field's Menu
  type : 1
  begin item
    label : One
    value : 1
  end
end
begin menu
  name : Change Field's Menu
  type : 1
  begin item
    label : One
    value : 1
  end
end
begin menu
  name : Nobody's Menu
  type : 1
  begin item
    label : One
    value : 1
  end
end
begin menu
  name : Kept Search
  type : 2
  form : O'Hara Form
  label field : 1
  value field : 1
end
begin menu
  name : Lost Search
  type : 2
  form : O'Hara Gone
  label field : 1
  value field : 1
end
)";

class MenuLoadersTest : public DemoLoaderTest {
 protected:
  MenuLoadersTest() { objectType = ObjectType::Menus; }

  // A server "menus" holding kMenuServer, without the table named (if any).
  LoaderTarget MenuServerTarget(const std::string& droppedTable = {}) {
    auto& servers = testing::SharedDemoServer::Servers();
    // Tests ask for this server more than once, with different tables dropped. Removing the file
    // first keeps a table dropped by one call from being missing in the next.
    std::filesystem::remove(servers.ServerFile("menus"));
    auto store = servers.CreateServer("menus");
    arapi::ARStatusList status;
    EXPECT_TRUE(arserver::ImportDefinitionText(store->Db(), kMenuServer, &status));
    if (!droppedTable.empty()) {
      // The table goes only after the import, so the definitions are complete and it is the
      // loader's own query that meets the missing table.
      EXPECT_TRUE(store->Db().Execute("DROP TABLE " + droppedTable));
    }
    // Only the control is exchanged. The target still fills the fixture's list and ui, which is
    // where the tests look for the result.
    LoaderTarget target = Target();
    target.control = testing::AdministratorControl("menus");
    return target;
  }
};

TEST_F(MenuLoadersTest, AllListsEveryMenuOnceWithItsColumns) {
  // The View By clause names a single form, yet the whole of kDemoMenus is expected below: a
  // restriction by form does not shorten the list of menus.
  const std::string clause = "((schemaId = " + FormId("HD Console") + "))";
  EXPECT_EQ(LoadMenus(Target(clause), "All", "Display all Menus").end, LoadEnd::Listed);
  EXPECT_EQ(Names(), kDemoMenus);
  const auto row = RowNamed("HD Old Priorities");
  ASSERT_EQ(row.size(), 6u);
  EXPECT_EQ(row[Column::Type], "Character");
  EXPECT_EQ(row[Column::RefreshOn], "Interval");
  EXPECT_EQ(row[Column::Modified], FormatTimestamp(false, 1600000000));
  EXPECT_EQ(row[Column::ModifiedBy], "Demo");
  EXPECT_EQ(row[Column::HelpText],
            "The priorities before the 2023 clean-up; no field or active link uses them.");
  EXPECT_EQ(RowNamed("HD Form List")[Column::Type], "Data Dictionary");
  EXPECT_EQ(RowNamed("HD Customer Companies")[Column::ModifiedBy], "Support");
  ASSERT_EQ(ui.progresses.size(), 1u);
  EXPECT_EQ(ui.progresses.front().texts.front(), "Processing Menus.....");
}

TEST_F(MenuLoadersTest, MenuTypeListsTheMenusOfThatType) {
  const struct {
    const char* type;
    std::vector<std::string> menus;
  } cases[] = {
      {"Character", {"HD Categories", "HD Old Priorities", "HD Staff Menu"}},
      {"Search", {"HD Customer Companies", "HD Incident Lookup", "HD Retired Asset Lookup"}},
      {"File", {"HD Resolution Codes"}},
      {"SQL", {"HD Open Incidents SQL"}},
      {"Data Dictionary", {"HD Form List", "HD Incident Fields"}},
  };
  for (const auto& c : cases) {
    LoadMenus(Target(), "Menu Type", c.type);
    EXPECT_EQ(Names(), c.menus) << c.type;
  }
  FillEarlierRow();
  // The trailing space makes this an unknown type, since the names must match exactly. A refused
  // search leaves the list as it was, so the earlier row is still there.
  EXPECT_EQ(LoadMenus(Target(), "Menu Type", "Character ").end, LoadEnd::Refused);
  EXPECT_EQ(Names(), std::vector<std::string>{"Earlier Row"});
}

TEST_F(MenuLoadersTest, UnusedMenusAreNamedByNoFieldAndNoChangeField) {
  LoadMenus(Target(), "Unused Menus", "Menus that are no longer referenced");
  EXPECT_EQ(Names(), (std::vector<std::string>{"HD Form List", "HD Old Priorities"}));
  EXPECT_EQ(ui.progresses.front().texts.front(), "Searching for Unused Menus.....");

  // A menu named only by a Change Field action is in use too; names with quotes are checked.
  const LoadOutcome outcome = LoadMenus(MenuServerTarget(), "Unused Menus", "");
  // Of the five menus, Field's Menu drops out through the limit of field 8 and Change Field's Menu
  // through the active link's action. Search menus count as unused like others, whether or not
  // their form exists.
  EXPECT_EQ(Names(), (std::vector<std::string>{"Kept Search", "Lost Search", "Nobody's Menu"}));
  // A quote that was not doubled would break the check's statement and show up here as an
  // unchecked menu.
  EXPECT_EQ(outcome.uncheckedRows, 0);
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(MenuLoadersTest, AFailingUseCheckNeverCallsAMenuUnused) {
  // Without the Change Field table the second check of every menu that no field uses fails:
  // none of them is called unused; they are named and counted instead.
  const LoadOutcome outcome = LoadMenus(MenuServerTarget("actlink_set_char"), "Unused Menus", "");
  EXPECT_EQ(outcome.end, LoadEnd::Listed);
  // Five menus less Field's Menu: the field check already finds that one in use, so it never needs
  // the missing table.
  EXPECT_EQ(outcome.uncheckedRows, 4);
  EXPECT_EQ(list.RowCount(), 0);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_TRUE(ui.messages[0].isError);
  // Finding the text at position 0 means that the message starts with it. The names that follow
  // are looked up one by one below, so this test does not depend on their order.
  EXPECT_EQ(ui.messages[0].text.rfind("The check of 4 menus failed, so the list leaves out: ", 0),
            0u);
  for (const char* name : {"Change Field's Menu", "Kept Search", "Lost Search", "Nobody's Menu"}) {
    EXPECT_NE(ui.messages[0].text.find(name), std::string::npos) << name;
  }

  // Without the field table the first check already fails, and it is made for each of the five
  // menus, so Field's Menu is counted as well.
  EXPECT_EQ(LoadMenus(MenuServerTarget("field_char"), "Unused Menus", "").uncheckedRows, 5);
  EXPECT_TRUE(ui.statusLists.empty());
}

TEST_F(MenuLoadersTest, OrphanedMenusAreSearchMenusWithoutTheirForm) {
  LoadMenus(Target(), "Orphaned Menus", "Search menus with an invalid source form");
  EXPECT_EQ(Names(), std::vector<std::string>{"HD Retired Asset Lookup"});
  EXPECT_EQ(ui.progresses.front().texts.front(), "Searching for Orphaned Menus.....");
  LoadMenus(MenuServerTarget(), "Orphaned Menus", "");
  // Kept Search stays out because its form, O'Hara Form, is found despite the quote in its name.
  // The character menus have no source form and cannot be orphaned.
  EXPECT_EQ(Names(), std::vector<std::string>{"Lost Search"});
}

TEST_F(MenuLoadersTest, AFailingFormCheckNeverCallsAMenuOrphaned) {
  FillEarlierRow();
  const LoadOutcome outcome = LoadMenus(MenuServerTarget("char_menu_query"), "Orphaned Menus", "");
  // Only the two search menus need the dropped table. The three character menus are neither listed
  // nor counted as unchecked.
  EXPECT_EQ(outcome.uncheckedRows, 2);
  // The earlier row is gone too: a search that ran but could confirm nothing empties the list,
  // unlike a refused one.
  EXPECT_EQ(list.RowCount(), 0);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text,
            "The check of 2 menus failed, so the list leaves out: Kept Search, Lost Search.");
  EXPECT_TRUE(ui.statusLists.empty());
}

TEST_F(MenuLoadersTest, NameModifiedAndTextSearches) {
  // The percent sign is the SQL wildcard, so this finds the names that begin with HD In.
  LoadMenusByName(Target(), "HD In%");
  EXPECT_EQ(Names(), (std::vector<std::string>{"HD Incident Fields", "HD Incident Lookup"}));
  LoadMenusModifiedBy(Target(), "Support");
  EXPECT_EQ(Names(), (std::vector<std::string>{"HD Customer Companies", "HD Staff Menu"}));
  LoadMenusModifiedSince(Target(), 1700300600);
  EXPECT_EQ(Names(), (std::vector<std::string>{"HD Resolution Codes", "HD Staff Menu"}));
  // The help text of HD Old Priorities has "no field" in small letters, so a match here shows that
  // the search ignores case.
  LoadMenusByText(Target(), "Help Text", "NO FIELD");
  EXPECT_EQ(Names(), (std::vector<std::string>{"HD Form List", "HD Old Priorities"}));
  LoadMenusByText(Target(), "Change History", "li wei");
  EXPECT_EQ(Names(), std::vector<std::string>{"HD Staff Menu"});

  LoadMenusByName(MenuServerTarget(), "Nobody's%");
  EXPECT_EQ(Names(), std::vector<std::string>{"Nobody's Menu"});
  EXPECT_TRUE(ui.statusLists.empty());
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(MenuLoadersTest, AFailingSearchSaysSoAndEmptiesTheList) {
  FillEarlierRow();
  LoaderTarget target = Target();
  target.control = testing::UserControl("demo");
  // Here the search itself fails, not the check of a single menu. The load ends as Failed with one
  // message, and the status list is not shown in addition.
  EXPECT_EQ(LoadMenus(target, "All", "").end, LoadEnd::Failed);
  EXPECT_TRUE(Names().empty());
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text.rfind("The search of Menus failed", 0), 0u);
  EXPECT_TRUE(ui.statusLists.empty());
}

// In SQL a doubled quote inside a literal stands for one quote, so 'O''Hara' is read as O'Hara. A
// single one would end the literal early and leave Hara outside it.
TEST(MenuStatementsTest, NamesReachTheServerWithTheirQuotesDoubled) {
  EXPECT_EQ(FieldsUsingMenuStatement("O'Hara"),
            "SELECT fieldId FROM field_char WHERE charMenu = 'O''Hara'");
  EXPECT_EQ(ChangeFieldsUsingMenuStatement("O'Hara"),
            "SELECT actlinkId FROM actlink_set_char WHERE charMenu = 'O''Hara'");
  EXPECT_EQ(FormExistsStatement("O'Hara Form"),
            "SELECT name FROM arschema WHERE name = 'O''Hara Form'");
  // The full text is compared, so a change to the selected columns or their order shows up here.
  // Code that reads the cells by position has to change along with it.
  EXPECT_EQ(MenusModifiedByStatement("O'Brien"),
            "SELECT name, charMenuId, timestamp, refreshCode, helptext, menuType, lastChanged "
            "FROM char_menu WHERE lastChanged = 'O''Brien'");
}

}  // namespace
}  // namespace veltrane
