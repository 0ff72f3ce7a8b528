#pragma once
// Popup menus from their core description.

#include <wx/menu.h>

#include "serverwindow/menu_spec.h"

namespace veltrane {

/// A new menu holding the entries of spec; the caller owns it.
wxMenu* BuildMenu(const MenuSpec& spec);

}  // namespace veltrane
