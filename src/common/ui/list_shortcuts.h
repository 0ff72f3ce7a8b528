#pragma once
// The keyboard shortcuts of the lists' context menus, as GTK programs have them: Ctrl+A for
// Select All and Ctrl+C for Copy, shown beside the menu items and taken by the list itself.

#include <wx/string.h>

namespace veltrane {

class ModelListCtrl;

/// A context menu's caption of command with its shortcut ("Copy\tCtrl+C"); the caption alone
/// for a command without one.
wxString ListMenuCaption(int command, const wxString& caption);

/// Lets list take Ctrl+A and Ctrl+C while it has the keyboard: each sends the command Select All
/// or Copy to the window that offers it, as its menu item does. Copy copies the list's current
/// cell: the focused row's, in the column last clicked (the first one until a click). A window
/// without the command lets the key go on to the list.
void BindListShortcuts(ModelListCtrl& list);

}  // namespace veltrane
