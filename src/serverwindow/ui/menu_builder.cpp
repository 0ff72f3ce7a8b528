/*
 * Turns a list of menu entries into a wxMenu, calling itself for each submenu.
 */
#include "serverwindow/ui/menu_builder.h"

#include "common/ui/list_shortcuts.h"
#include "common/ui/wx_string.h"

namespace veltrane {

wxMenu* BuildMenu(const MenuItems& items) {
  auto* menu = new wxMenu;
  for (const MenuEntry& entry : items) {
    if (entry.IsSeparator()) {
      menu->AppendSeparator();
    } else if (entry.IsSubmenu()) {
      // The outer menu takes ownership of the submenu, so the caller deletes only the outermost
      // one.
      menu->AppendSubMenu(BuildMenu(entry.submenu), ToWx(entry.caption));
    } else {
      menu->Append(entry.id, ListMenuCaption(entry.id, ToWx(entry.caption)));
    }
  }
  return menu;
}

}  // namespace veltrane
