#pragma once
// The server window's MDI child frame: the object tree on the left; on the right the search bar
// above the result lists; the window's own status bar below.

#include <string>

#include "common/ui/vlt_child_frame.h"

class wxSplitterWindow;

namespace veltrane {

class CLeftView;
class CVeltraneDoc;
class CVeltraneView;
class ChildStatusBar;
class VeltraneSearch;

class CChildFrame : public VltChildFrame {
 public:
  /// The pane sizes the window starts with, in pixels (the tree grows to fit its longest label,
  /// the search bar to fit its controls).
  static constexpr int kTreeWidth = 150;
  static constexpr int kSearchBarHeight = 88;
  static constexpr int kServerPaneWidth = 150;

  CChildFrame(CVeltraneDoc* doc, CLeftView* view);

  using VltChildFrame::SetStatusText;
  /// Sets the count pane (pane 1) of the window's status bar.
  void SetStatusText(const std::string& text);
  /// Sets the server pane (pane 0).
  void SetServerText(const std::string& text);

  /// Shows the document's chosen object type: its result list alone, its count in the count
  /// pane, its criteria in the search bar.
  void ShowChosenType();

  wxSplitterWindow* OuterSplitter() const { return m_outer; }
  wxSplitterWindow* InnerSplitter() const { return m_inner; }
  ChildStatusBar* StatusPanes() const { return m_status; }
  VeltraneSearch* SearchBar() const { return m_search; }
  CVeltraneView* ResultsView() const { return m_results; }

 private:
  void OnCreateClient(CVeltraneDoc* doc, CLeftView* view);

  CVeltraneDoc* m_doc;

  wxSplitterWindow* m_outer = nullptr;
  wxSplitterWindow* m_inner = nullptr;
  ChildStatusBar* m_status = nullptr;
  VeltraneSearch* m_search = nullptr;
  CVeltraneView* m_results = nullptr;
};

/// The server window frame that holds window; null when it is in none.
CChildFrame* FindChildFrame(wxWindow* window);

}  // namespace veltrane
