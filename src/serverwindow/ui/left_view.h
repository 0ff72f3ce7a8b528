#pragma once
// The server window's object tree: the server as root and one item per object type. It builds
// the window's frame; choosing an item makes its type the document's chosen type, and when the
// document tells of that change the frame shows the type's list, count and criteria.

#include <wx/splitter.h>
#include <wx/treectrl.h>

#include "common/ui/document_windows.h"

namespace veltrane {

class CChildFrame;
class CVeltraneDoc;

class CLeftView : public VltView {
 public:
  ~CLeftView() override;

  bool OnCreate(wxDocument* doc, long flags) override;
  void OnDraw(wxDC*) override {}
  /// The document's chosen type changed (TypeChangedHint): the frame shows it.
  void OnUpdate(wxView* sender, wxObject* hint) override;

  /// The current type becomes Forms, the tree is filled, then the search bar and the result
  /// lists get their initial update; the tree then shows Forms selected, as wide as its longest
  /// label.
  void OnInitialUpdate() override;
  /// The search text of the Forms criteria.
  wxWindow* InitialFocus() const override;
  /// The tree.
  wxWindow* ReturnFocus() const override;

  /// Makes the tree control inside parent (called by the frame while it builds its panes).
  wxTreeCtrl* CreateTree(wxWindow* parent);

  wxTreeCtrl* Tree() const { return m_tree; }
  CChildFrame* Frame() const;
  CVeltraneDoc* Document() const;

 private:
  void OnSize(wxSizeEvent& event);
  void SelectCurrentType();
  void FitTreeWidth();
  void FitTreeWidthLater();
  void OnSplitterSize(wxSizeEvent& event);
  void OnSashDragged(wxSplitterEvent& event);
  void OnSelChangedTree(wxTreeEvent& event);

  wxTreeCtrl* m_tree = nullptr;
  int m_initialised = 0;
  bool m_sashMoved = false;  // by a person: the tree keeps the width they gave it

  wxDECLARE_DYNAMIC_CLASS(CLeftView);
};

/// Fills the empty tree: the root with the server name (image 0), expanded, and the fifteen
/// type items with their pictures; the tree gets its background colour.
void FillObjectTree(wxTreeCtrl* tree, const std::string& serverName);

}  // namespace veltrane
