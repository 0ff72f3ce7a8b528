#pragma once
// The document of one server window: one login to one server. It holds what the window's
// views share (ServerWindowData: the connection, the result lists, the chosen object type),
// tells its views when the chosen type changes, and handles Column Preferences while its window
// is active.

#include <wx/docview.h>

#include <functional>
#include <optional>

#include "common/object_type.h"
#include "serverwindow/server_window_data.h"

namespace veltrane {

/// Asks the person to log in: the proved connection, or none when the login was cancelled.
using LoginPrompt = std::function<std::optional<ServerConnection>()>;

/// The hint UpdateAllViews carries when the object type chosen in the tree changed.
class TypeChangedHint : public wxObject {};

class CVeltraneDoc : public wxDocument, public ServerWindowData {
 public:
  CVeltraneDoc();
  /// Wipes the password of the connection.
  ~CVeltraneDoc() override;

  /// The login the new document asks for; set before its new-document step.
  void SetLoginPrompt(LoginPrompt prompt) { m_login = std::move(prompt); }

  /// Asks for the login before the window exists: false when it was cancelled or there is no
  /// prompt (no window then opens); after a proved login the connection is filled and the
  /// document is titled "Veltrane Search: [user] on [server]".
  bool OnNewDocument() override;

  /// The object type chosen in the tree becomes objectType; the views are told (TypeChangedHint).
  void SelectType(ObjectType objectType);

  /// Command 50600: the Column Preferences dialog, then the preferences applied again to the
  /// result lists of types 0 to 13 of this window, whatever the dialog returned.
  void OnColumnPreferences(wxCommandEvent& event);

  /// Command 50667 "Export Definitions" (Quick Export): the kinds chosen in "Items to Export",
  /// all of this window's server, into a folder the person picks, one definition file each.
  void OnQuickExport(wxCommandEvent& event);

  /// The server window document of the main window's active child, or null when the active
  /// child is another kind of window or there is none.
  static CVeltraneDoc* GetActiveSearchDoc();

 private:
  LoginPrompt m_login;

  wxDECLARE_DYNAMIC_CLASS(CVeltraneDoc);
};

/// Free-function spelling used throughout the program.
inline CVeltraneDoc* GetActiveSearchDoc() { return CVeltraneDoc::GetActiveSearchDoc(); }

}  // namespace veltrane
