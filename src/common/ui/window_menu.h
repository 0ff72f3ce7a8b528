#pragma once
// The Window menu of the windows inside the main window: Cascade and Tile, then one item per
// open window, the active one ticked, as a Windows program's Window menu lists its child
// windows. Choosing one brings that window forward with the keyboard focus in it.

class wxMenu;

namespace veltrane {

/// A new Window menu; its list of windows is made anew each time it opens.
wxMenu* NewWindowMenu();

/// Makes the menu's list of open windows as the menu shows it when it opens: "&1 " and the
/// title of each window in the order they were opened (a mnemonic digit for the first nine),
/// the active one ticked.
void FillWindowMenu(wxMenu* menu);

}  // namespace veltrane
