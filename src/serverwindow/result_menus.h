#pragma once
// The context menus of the result lists, one per object type, and the rules that grey their
// items.

#include <string_view>
#include <vector>

#include "common/object_type.h"
#include "serverwindow/menu_items.h"

namespace veltrane {

/// The context menu of the object type (0 to 14); empty for any other type.
const MenuItems& ResultListMenu(ObjectType objectType);

/// The resource number of that menu (50028 ...); 0 for a type without one.
int ResultListMenuNumber(ObjectType objectType);

/// Whether a right click at row shows the menu: only on a row of a list that has rows.
bool ShowsResultListMenu(int rowCount, int row);

/// The commands greyed in the type's menu with selectedCount rows selected, when the clicked
/// row's column 2 ("Type" for forms) reads typeCell.
std::vector<int> GreyedResultCommands(ObjectType objectType, int selectedCount,
                                      std::string_view typeCell);

}  // namespace veltrane
