/*
 * Carries one server login from the prompt to the wiping of its password. OnNewDocument needs the
 * prompt set beforehand and fills the connection; after that a type choice reaches the views
 * through a hint, and the menu commands work on the same connection and result lists.
 */
#include "serverwindow/ui/veltrane_doc.h"

#include <wx/app.h>
#include <wx/docmdi.h>

#include <vector>

#include "common/password_wipe.h"
#include "common/ui/wx_string.h"
#include "exports/quick_export.h"
#include "resources/ids.h"
#include "serverwindow/search_routes.h"
#include "serverwindow/ui/child_frame.h"
#include "serverwindow/ui/column_preferences_dialog.h"
#include "serverwindow/ui/items_to_export_dialog.h"
#include "serverwindow/ui/search_bar.h"
#include "serverwindow/ui/veltrane_view.h"

namespace veltrane {

// The template creates the document through this class information, which needs a constructor
// without arguments; the prompt therefore arrives through SetLoginPrompt.
wxIMPLEMENT_DYNAMIC_CLASS(CVeltraneDoc, wxDocument);

CVeltraneDoc::CVeltraneDoc() {
  Bind(wxEVT_MENU, &CVeltraneDoc::OnColumnPreferences, this, ids::kColumnPreferences);
  Bind(wxEVT_MENU, &CVeltraneDoc::OnQuickExport, this, ids::kQuickExport);
}

CVeltraneDoc::~CVeltraneDoc() { WipePassword(connection.control); }

bool CVeltraneDoc::OnNewDocument() {
  if (!wxDocument::OnNewDocument()) return false;
  sqlMatchCount = 0;
  if (!m_login) return false;
  std::optional<ServerConnection> proved = m_login();
  if (!proved) return false;
  connection = std::move(*proved);
  // A move can leave the password behind in the local object, so that is wiped too; the destructor
  // wipes only the document's own.
  WipePassword(proved->control);
  SetTitle(ToWx(ServerWindowTitle(connection)));
  return true;
}

void CVeltraneDoc::SelectType(ObjectType objectType) {
  // Set before the update, so that views reading the document during it find the new type.
  currentType = objectType;
  TypeChangedHint hint;
  UpdateAllViews(nullptr, &hint);
}

void CVeltraneDoc::OnColumnPreferences(wxCommandEvent&) {
  wxView* view = GetFirstView();
  CChildFrame* frame = view != nullptr ? FindChildFrame(view->GetFrame()) : nullptr;
  {
    ColumnPreferences dialog(frame);
    dialog.ShowModal();
  }
  if (frame == nullptr) return;
  for (ObjectType type : kCriteriaTypes) {
    frame->ResultsView()->ApplyColumnPreferences(type);
  }
  // A costly column switched on shows only once read: the searches that left it unread run
  // again, as they ran, the list on show first.
  std::vector<ObjectType> again;
  // The order is fixed before any search runs: with Filters on show and unread columns in both
  // Forms and Filters, it is Filters, then Forms.
  if (!UnreadShownColumns(*this, currentType).empty()) again.push_back(currentType);
  for (ObjectType type : kCriteriaTypes) {
    if (type != currentType && !UnreadShownColumns(*this, type).empty()) again.push_back(type);
  }
  for (ObjectType type : again) {
    const SearchOutcome outcome = RunSearchAgain(*this, type);
    // Only the list on show may write the count pane; the others just have their columns applied
    // again, which reveals those now read.
    if (type == currentType) {
      frame->SearchBar()->FinishSearch(type, outcome);
    } else {
      frame->ResultsView()->ApplyColumnPreferences(type);
    }
  }
}

void CVeltraneDoc::OnQuickExport(wxCommandEvent&) {
  wxView* view = GetFirstView();
  ItemsToExport items(view != nullptr ? view->GetFrame() : nullptr);
  if (items.ShowModal() != wxID_OK) return;
  QuickExport(connection.control, items.Choice());
}

CVeltraneDoc* CVeltraneDoc::GetActiveSearchDoc() {
  auto* parent =
      wxDynamicCast(wxTheApp != nullptr ? wxTheApp->GetTopWindow() : nullptr, wxMDIParentFrame);
  if (parent == nullptr) return nullptr;
  auto* child = dynamic_cast<wxDocMDIChildFrame*>(parent->GetActiveChild());
  if (child == nullptr) return nullptr;
  return dynamic_cast<CVeltraneDoc*>(child->GetDocument());
}

}  // namespace veltrane
