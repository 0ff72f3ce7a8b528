#pragma once
// The document of one server window: one login to one server. It holds what the window's
// views share (ServerWindowData) and handles Column Preferences while its window is active.

#include <wx/docview.h>

#include "serverwindow/server_window_data.h"

namespace veltrane {

class CVeltraneDoc : public wxDocument, public ServerWindowData {
 public:
  CVeltraneDoc();
  /// Wipes the password of the connection.
  ~CVeltraneDoc() override;

  /// Runs the Login dialog before the window exists: false when it was cancelled (no window
  /// then opens); after a proved login the connection is filled and the document is titled
  /// "Veltrane Search: [user] on [server]".
  bool OnNewDocument() override;

  /// Command 50600: the Column Preferences dialog, then the preferences applied again to the
  /// result lists of types 0 to 13 of this window, whatever the dialog returned.
  void OnColumnPreferences(wxCommandEvent& event);

  /// The server window document of the main window's active child, or null when the active
  /// child is another kind of window or there is none.
  static CVeltraneDoc* GetActiveSearchDoc();

 private:
  wxDECLARE_DYNAMIC_CLASS(CVeltraneDoc);
};

/// Free-function spelling used throughout the program.
inline CVeltraneDoc* GetActiveSearchDoc() { return CVeltraneDoc::GetActiveSearchDoc(); }

}  // namespace veltrane
