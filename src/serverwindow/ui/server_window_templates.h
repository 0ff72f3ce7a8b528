#pragma once
// The document templates of the server window and the data browser, and the one way a server
// window opens: with the login prompt the application gives it.

#include <wx/docview.h>

#include "serverwindow/ui/veltrane_doc.h"

namespace veltrane {

/// Registers the data browser's template ("Browse Data").
void RegisterBrowseDataTemplate(wxDocManager* manager);
/// Registers the server window's template ("Veltra").
void RegisterServerWindowTemplate(wxDocManager* manager);

/// The templates; null before they are registered.
wxDocTemplate* ServerWindowTemplate();
wxDocTemplate* BrowseDataTemplate();

/// Opens a new server window that logs in through prompt first; null when the login was
/// cancelled (no window then opens).
CVeltraneDoc* OpenServerWindow(const LoginPrompt& prompt);

}  // namespace veltrane
