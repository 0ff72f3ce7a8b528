#pragma once
// The document templates of the server window and the data browser, and the one way a server
// window opens: with the login prompt the application gives it and the result-list commands
// its template holds.

#include <wx/docview.h>

#include "serverwindow/result_commands.h"
#include "serverwindow/ui/veltrane_doc.h"

namespace veltrane {

/// Registers the data browser's template ("Browse Data").
void RegisterBrowseDataTemplate(wxDocManager* manager);
/// Registers the server window's template ("Veltra"); every window it opens gets commands, the
/// result-list commands that other parts of the program carry out.
void RegisterServerWindowTemplate(wxDocManager* manager, ResultCommandHandlers commands = {});

/// The templates; null before they are registered.
wxDocTemplate* ServerWindowTemplate();
wxDocTemplate* BrowseDataTemplate();

/// Opens a new server window that logs in through prompt first, with the template's result-list
/// commands; null when the login was cancelled (no window then opens).
CVeltraneDoc* OpenServerWindow(const LoginPrompt& prompt);

}  // namespace veltrane
