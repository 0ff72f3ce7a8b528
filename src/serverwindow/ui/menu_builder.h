#pragma once
// Popup menus from their core description.

#include <wx/menu.h>

#include "serverwindow/menu_items.h"

namespace veltrane {

/// A new menu holding the entries of items; the caller owns it.
wxMenu* BuildMenu(const MenuItems& items);

}  // namespace veltrane
