#pragma once
// The texts of a character menu's coded settings, shared by the Menus list and the HTML pages.

#include <string>

namespace veltrane {

/// The menu type's name: 1 "Character", 2 "Search", 3 "File", 4 "SQL", 6 "Data Dictionary";
/// empty for any other code.
std::string MenuTypeName(int menuType);

/// When the menu is refreshed: 1 "Connect", 2 "Open", 3 "Interval"; empty for any other code.
std::string MenuRefreshName(int refreshCode);

}  // namespace veltrane
