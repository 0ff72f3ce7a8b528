#pragma once
// The menu bars of the main frame (menu 120) and of the windows inside it (menu 50014, the same
// with a Window menu).

#include <wx/menu.h>

namespace veltrane {

/// A new menu bar: menu 120, or menu 50014 when withWindowMenu is set.
wxMenuBar* CreateAppMenuBar(bool withWindowMenu);

}  // namespace veltrane
