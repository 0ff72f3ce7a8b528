#pragma once
// A popup menu as data: the criteria menus of the search bar and the context menus of the
// result lists are built from these by the windows that show them.

#include <string>
#include <vector>

namespace veltrane {

/// One entry: a command (id and caption), a separator (id 0, no caption) or a submenu (a
/// caption and entries of its own).
struct MenuEntry {
  int id = 0;
  std::string caption;
  std::vector<MenuEntry> submenu;

  bool IsSeparator() const { return id == 0 && caption.empty(); }
  bool IsSubmenu() const { return !submenu.empty(); }
};

using MenuItems = std::vector<MenuEntry>;

inline MenuEntry Separator() { return {}; }
inline MenuEntry Submenu(std::string caption, std::vector<MenuEntry> entries) {
  return {0, std::move(caption), std::move(entries)};
}

/// The command ids of the menu and of its submenus, in menu order.
std::vector<int> CommandsOf(const MenuItems& menu);

/// The caption of the command in the menu or its submenus; empty when it has none.
std::string CaptionOf(const MenuItems& menu, int id);

}  // namespace veltrane
