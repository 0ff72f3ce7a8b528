#pragma once
// The result list of an analysis window: a report list over a model with grid lines, sorted
// on a header click by the window kind's sort kinds and shared memory of the last sort, and a
// right click that keeps the clicked cell's text for Copy and offers Export, Select All and
// Copy.

#include <functional>
#include <string>
#include <vector>

#include "common/list/list_sorting.h"
#include "common/ui/model_list_ctrl.h"

class wxMouseEvent;

namespace veltrane {

class AnalysisList : public ModelListCtrl {
 public:
  /// What the context menu offers and when it shows.
  struct Menu {
    std::function<void()> exportCsv;
    std::function<void()> exportDefinitions;  ///< empty: no "Definition File" item
    bool onlyWithSelection = false;           ///< the menu needs rows and a selected row to show
  };

  /// A list of that id with those columns, sorted by kinds (SortKind per column) with state.
  AnalysisList(wxWindow* parent, int id, const std::vector<std::string>& columns,
               std::vector<int> sortKinds, SortState* state);

  /// Gives the list its context menu.
  void SetMenu(Menu menu);
  /// Replaces the rows (the columns stay) and sizes the columns to their contents.
  void ShowRows(const std::vector<std::vector<std::string>>& rows);
  /// What a right click at that point of the rows' window does, the menu shown or not; returns
  /// whether the menu would show.
  bool RightClickAt(const wxPoint& point, bool showMenu = true);

 private:
  void OnRightClick(wxMouseEvent& event);
  void OnCopy();

  Menu m_menu;
  bool m_hasMenu = false;
};

}  // namespace veltrane
