#pragma once
// The view every details window is built on: a category tree on the left, the object's name
// and a stack of pages (one shown at a time) on the right, and "Close", which closes every
// window of the kind. The view reads its request once, in its initial update, loads its object
// and fills its pages; it never writes anything back to the server.
//
// A kind derives from DetailsView, names its kind, creates its pages in CreatePages (one per
// category, in tree order) and fills them in LoadObject. The Change History and Help Text pages
// every kind of object has are the view's own.

#include <wx/docmdi.h>

#include <string>
#include <vector>

#include "common/ui/document_windows.h"
#include "details/details_layout.h"
#include "details/details_request.h"
#include "details/history_text.h"
#include "details/load_failures.h"

class wxPanel;
class wxSimplebook;
class wxTextCtrl;
class wxTreeCtrl;
class wxTreeEvent;

namespace veltrane {

class PPHelp;
class PPHistory;

class DetailsView : public VltView {
 public:
  bool OnCreate(wxDocument* doc, long flags) override;
  void OnDraw(wxDC*) override {}
  void OnInitialUpdate() override;
  /// The category tree.
  wxWindow* InitialFocus() const override;

  /// The kind of window this view shows.
  virtual DetailsKind Kind() const = 0;

  /// The categories of the tree, in order.
  std::vector<std::string> TreeItems() const;
  /// The page now shown (its index in tree order), or -1 before the load.
  int CurrentPage() const;
  /// The page of that index; null when there is none.
  wxWindow* Page(std::size_t index) const;
  /// The number of pages (0 before the load).
  std::size_t PageCount() const;
  /// The text of the Name edit.
  std::string NameText() const;
  /// Selects the tree item of that text, as a click on it does.
  void SelectTreeItem(const std::string& text);
  /// The view's own window text (the label of its panel, not the frame's title); empty unless
  /// the kind sets one.
  std::string ViewText() const;
  /// The Change History page; null before the load and for a kind that shows none.
  PPHistory* HistoryPage() const { return m_history; }
  /// The Help Text page; null before the load and for a kind that shows none.
  PPHelp* HelpPage() const { return m_help; }

 protected:
  /// The request this window was opened with (copied from its document in the initial update).
  const DetailsRequest& Request() const { return m_request; }
  /// The parent of the pages.
  wxWindow* PageParent() const;

  /// Inserts the categories of TreeCategories as items of the tree, each after the last.
  void InsertTreeItems();
  /// The categories the tree shows, in order; by default every category of the kind.
  virtual std::vector<std::string> TreeCategories() const;
  /// Whether a missing object closes every window of the kind (else the window stays empty).
  virtual bool ClosesWindowsWhenMissing() const { return true; }
  /// Creates the kind's pages in tree order.
  virtual void CreatePages() = 0;
  /// Adds a page; call once per category, in tree order.
  void AddPage(wxWindow* page);
  /// Adds the Change History page, then the Help Text page.
  void AddHistoryAndHelpPages();
  /// Fills the pages AddHistoryAndHelpPages added.
  void ShowHistoryAndHelp(const HistoryTexts& history, const std::string& help);
  /// Fetches and shows the object; false when it does not exist.
  virtual bool LoadObject() = 0;
  /// Makes the kind's first page the current page, its category the tree's selection, and
  /// writes the name into the Name edit.
  void ShowFirstPageAndName();
  /// Writes the object's name into the Name edit.
  void ShowName();
  /// Sets the view's own window text; the frame keeps the document's title.
  void SetViewText(const std::string& text);
  /// Shows the "Status List" dialog once for everything that failed (nothing when nothing did).
  static void ShowLoadFailures(const LoadFailures& failures);
  /// Shows the page of that index and hides the one shown before.
  void ShowPage(std::size_t index);

 private:
  wxPanel* BuildView(wxWindow* frame);
  void FitTreeWidth();
  void OnSelchangedTree(wxTreeEvent& event);
  void OnCloseButton(wxCommandEvent& event);

  DetailsRequest m_request;
  wxPanel* m_panel = nullptr;
  wxTreeCtrl* m_tree = nullptr;
  wxTextCtrl* m_nameEdit = nullptr;
  wxSimplebook* m_pages = nullptr;
  PPHistory* m_history = nullptr;
  PPHelp* m_help = nullptr;
};

/// Closes every window of the kind once the events now pending are handled: never while one of
/// them is still being built or handling its own event.
void CloseDetailsWindowsLater(DetailsKind kind);

}  // namespace veltrane
