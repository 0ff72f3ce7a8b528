#pragma once
// The Window menu of the windows inside the main window: Cascade and Tile, then one item per
// open window, the active one ticked, as a Windows program's Window menu lists its child
// windows. Choosing one brings that window forward with the keyboard focus in it.
//
// The list is made whenever the set of windows changes, never as the menu opens: GTK sizes a
// menu before it tells the program that the menu opens, so items added then would show cut
// to one line between scroll arrows.

class wxMenu;
class wxMDIChildFrame;

namespace veltrane {

/// A new Window menu with Cascade and Tile; UpdateWindowMenus lists the windows in it.
wxMenu* NewWindowMenu();

/// Makes the list of open windows in menu as it must read: "&1 " and the title of each window
/// in the order they were opened (a mnemonic digit for the first nine), leaving out closing
/// and the windows being deleted, active ticked (none when null).
void FillWindowMenu(wxMenu* menu, const wxMDIChildFrame* active,
                    const wxMDIChildFrame* closing = nullptr);

/// Fills the Window menu of every window inside the main window (FillWindowMenu). Call it when
/// a window opens, closes (closing), takes a new title or comes forward (active); a null
/// active ticks the main window's active window.
void UpdateWindowMenus(const wxMDIChildFrame* active = nullptr,
                       const wxMDIChildFrame* closing = nullptr);

}  // namespace veltrane
