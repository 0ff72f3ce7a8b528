/*
 * Searches menu trees depth first, descending into each submenu where it stands, so commands come
 * out in menu order.
 */
#include "serverwindow/menu_items.h"

namespace veltrane {
namespace {

void Collect(const MenuItems& menu, std::vector<int>& ids) {
  for (const MenuEntry& entry : menu) {
    // Tested before IsSeparator, since a submenu has id 0 too and would pass for a separator if
    // its caption were empty.
    if (entry.IsSubmenu()) {
      Collect(entry.submenu, ids);
    } else if (!entry.IsSeparator()) {
      ids.push_back(entry.id);
    }
  }
}

}  // namespace

std::vector<int> CommandsOf(const MenuItems& menu) {
  std::vector<int> ids;
  Collect(menu, ids);
  return ids;
}

std::string CaptionOf(const MenuItems& menu, int id) {
  for (const MenuEntry& entry : menu) {
    if (entry.IsSubmenu()) {
      std::string caption = CaptionOf(entry.submenu, id);
      // An empty result means not found in this submenu, so the search goes on with the next
      // entry.
      if (!caption.empty()) return caption;
    } else if (!entry.IsSeparator() && entry.id == id) {
      return entry.caption;
    }
  }
  return {};
}

}  // namespace veltrane
