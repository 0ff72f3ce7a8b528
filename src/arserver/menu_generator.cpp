/*
 * Fills a database with invented menus of five kinds. One random sequence runs through all menus
 * in number order, so adding, removing or moving a draw changes the menus that follow. Each menu
 * is built completely in memory before the writer gets it, and the first one refused ends the run.
 */
#include "arserver/menu_generator.h"

#include "arserver/generator_parts.h"
#include "arserver/menu_store.h"
#include "arserver/seeded_random.h"
#include "arvocab/ar_menu_definitions.h"

namespace arserver {
namespace {

using namespace arapi;

ARCharMenuItemStruct Value(const std::string& label) {
  return ARCharMenuItemStruct{label, AR_MENU_TYPE_VALUE, label, {}};
}

// Submenus go one level deep, and their children are counted down: item 3 of menu 7 with four
// children lists "Item 7.3.4" first and "Item 7.3.1" last.
void FillList(SeededRandom& random, int number, ARCharMenuList& list) {
  const int items = random.Between(3, 10);
  for (int i = 1; i <= items; ++i) {
    const std::string label = "Item " + std::to_string(number) + "." + std::to_string(i);
    if (!random.OneIn(5)) {
      list.charMenuList.push_back(Value(label));
      continue;
    }
    ARCharMenuItemStruct submenu{label, AR_MENU_TYPE_MENU, "", {}};
    for (int k = random.Between(2, 5); k > 0; --k) {
      submenu.childMenu.push_back(Value(label + "." + std::to_string(k)));
    }
    list.charMenuList.push_back(std::move(submenu));
  }
}

ARCharMenuDefinition MakeMenu(SeededRandom& random, const std::vector<std::string>& forms,
                              int number) {
  ARCharMenuDefinition menu;
  menu.name = GeneratedMenuName(number);
  // Adding 0 to 2 relies on the refresh codes being consecutive, starting with this one.
  menu.refreshCode = AR_MENU_REFRESH_CONNECT + random.Below(3);
  auto& m = menu.menu;
  // With no forms given, a fixed name stands in, as there is nothing to pick from; no random
  // number is drawn then.
  const auto form = [&] { return forms.empty() ? Numbered("Form", 1) : random.Pick(forms); };
  // One draw chooses the kind against rising limits: 40 in 100 are queries, 35 lists, 13 SQL, 6
  // files and 6 data dictionary. A draw of 80 is past 75 but below 88, so it gives an SQL menu.
  const std::uint32_t kind = random.Below(100);
  if (kind < 40) {
    m.menuType = AR_CHAR_MENU_QUERY;
    // About one query menu in a hundred names a form that isn't taken from the list, and gets no
    // qualifier.
    if (random.OneIn(100)) {
      m.menuQuery.schema = Numbered("Retired Form", number);
    } else {
      m.menuQuery.schema = form();
      m.menuQuery.qualifier = StatusIs(random.Below(4));
    }
    m.menuQuery.labelField = {8};
    if (random.OneIn(3)) m.menuQuery.labelField.push_back(4);
    m.menuQuery.valueField = 1;
  } else if (kind < 75) {
    m.menuType = AR_CHAR_MENU_LIST;
    FillList(random, number, m.menuList);
  } else if (kind < 88) {
    m.menuType = AR_CHAR_MENU_SQL;
    m.menuSQL.sqlCommand =
        "SELECT C1, C8 FROM T" +
        std::to_string(1 + random.Below(static_cast<std::uint32_t>(forms.size())));
    // Columns count from 1, so 2 means C8, the field that query menus use as their first label.
    m.menuSQL.labelIndex = {2};
  } else if (kind < 94) {
    m.menuType = AR_CHAR_MENU_FILE;
    m.menuFile.fileLocation = random.OneIn(4) ? AR_MENU_FILE_CLIENT : AR_MENU_FILE_SERVER;
    m.menuFile.filename = Numbered("/opt/menus/menu", number) + ".txt";
  } else {
    m.menuType = AR_CHAR_MENU_DATA_DICTIONARY;
    if (random.OneIn(2)) {
      m.menuDD.structType = AR_CHAR_MENU_DD_FIELD;
      m.menuDD.schema = form();
    }
  }
  menu.info.timestamp = kGeneratedBaseTime + random.Below(100000000);
  menu.info.owner = "Generator";
  menu.info.lastChanged = "Generator";
  if (random.OneIn(4)) menu.info.helpText = "Help of " + menu.name;
  return menu;
}

}  // namespace

std::string GeneratedMenuName(int number) { return Numbered("Generated Menu", number); }

bool GenerateMenus(Database& db, std::uint64_t seed, const std::vector<std::string>& forms,
                   int count, ARStatusList* status) {
  SeededRandom random(seed ^ 0x6d656e7573ULL);
  CharMenuWriter menus(db);
  // Numbers start at 1 and go into the names; a count of 0 or less stores nothing and succeeds.
  for (int i = 1; i <= count; ++i) {
    if (!menus.Put(MakeMenu(random, forms, i), status)) return false;
  }
  return true;
}

}  // namespace arserver
