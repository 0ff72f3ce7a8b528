#pragma once
// A report list control that shows a core list model: the control asks the model for each
// cell it draws, and keeps the model's selection, focus, check marks and column widths in step
// with what the person does. Nothing is copied into the widget, so filling or sorting a list of
// many thousand rows costs the model only.
//
// Shift+F10 and the Menu key ask for the list's context menu as a right click on the rows'
// window (ItemArea) does: that window hears the release of the right button at the focused row
// when it is selected, else at the first selected row, else above the rows. A window that opens
// its menu on that right click thus opens it from the keyboard too, at ContextMenuPosition.

#include <wx/listctrl.h>

#include <memory>
#include <optional>
#include <vector>

#include "common/list/list_helpers.h"
#include "common/list/list_model.h"
#include "common/list/list_sorting.h"

namespace veltrane {

/// A cell of a list: row and column, -1 where there is none.
struct ListCell {
  int row = -1;
  int column = -1;
};

class ModelListCtrl : public wxListCtrl, private ListModelObserver {
 public:
  /// A report list over model; with no model the control owns an empty one. A model destroyed
  /// before the control leaves it showing an empty list of its own. style is added to
  /// wxLC_REPORT | wxLC_VIRTUAL.
  ModelListCtrl(wxWindow* parent, wxWindowID id, ListModel* model = nullptr, long style = 0,
                const wxSize& size = wxDefaultSize);
  ~ModelListCtrl() override;

  ListModel& Model() { return *m_model; }
  const ListModel& Model() const { return *m_model; }

  /// Shows check boxes before the first column; their marks are the model's check marks.
  void ShowCheckBoxes();

  /// Lets a header click sort: kinds[c] is the sort kind of column c (SortKind; columns past
  /// the table sort as text). state keeps the last column and direction and may be shared by
  /// several lists; with none the control keeps its own.
  void EnableSorting(std::vector<int> kinds, SortState* state = nullptr);
  /// Sorts as a click on the header of column does (when sorting is enabled).
  void SortOnColumn(int column);

  /// Sizes columns to their contents with this control's fonts (see AutoSizeColumns).
  void AutoSizeColumns(int column);
  /// Measures texts as this control draws them.
  const TextMeasurer& Measurer() const { return *m_measurer; }

  /// The cell under a point given in the coordinates of ItemArea().
  ListCell CellAt(const wxPoint& point) const;
  /// A cell's rectangle in the coordinates of ItemArea(); empty when the row does not exist.
  wxRect CellRect(int row, int column) const;
  /// How far the rows are scrolled to the left, in pixels.
  int HorizontalScroll() const;
  /// Scrolls the rows horizontally by dx pixels.
  void ScrollHorizontally(int dx);
  /// The window in which the rows are drawn and clicked.
  wxWindow* ItemArea() const;
  /// Where the context menu asked for now opens, in window's coordinates (for its PopupMenu):
  /// wxDefaultPosition, at the pointer, for a right click; below the row for Shift+F10 and the
  /// Menu key (at the top left of the rows when none is selected).
  wxPoint ContextMenuPosition(const wxWindow& window) const;

 protected:
  wxString OnGetItemText(long item, long column) const override;
  bool OnGetItemIsChecked(long item) const override;

 private:
  void OnListChanged(const ListModel& model, ListChange change, int firstRow, int lastRow) override;
  /// A model that goes before the control (a closing window's document) leaves it empty.
  void OnListGone(const ListModel& model) override;
  void BindEvents(bool bind);
  /// The model's column shown as the widget's column shownColumn; -1 when there is none.
  int ModelColumn(long shownColumn) const;
  void ShowColumns();
  void ShowRows();
  void ShowSelection();
  void ReadSelection();
  void OnSelectionEvent(wxListEvent& event);
  void OnInputDone(wxEvent& event);
  void OnCheckEvent(wxListEvent& event);
  void OnColumnClick(wxListEvent& event);
  void OnColumnEndDrag(wxListEvent& event);
  void OnIdle(wxIdleEvent& event);
  void OnContextMenu(wxContextMenuEvent& event);
  /// The row a context menu asked for from the keyboard is about; -1 for none.
  int MenuRow() const;

  std::unique_ptr<ListModel> m_ownModel;
  ListModel* m_model;
  std::unique_ptr<TextMeasurer> m_measurer;
  std::vector<int> m_shownColumns;  // the model's column of each of the widget's columns
  std::vector<int> m_sortKinds;
  bool m_sorting = false;
  SortState m_ownSortState;
  SortState* m_sortState = &m_ownSortState;
  // Set while the control itself writes to the widget or the model, so that the echo of its
  // own change is not taken for the person's.
  bool m_syncing = false;
  // A column whose divider a person let go of, until the model takes its width.
  struct DraggedColumn {
    int shownColumn = -1;
    int modelColumn = -1;
    int idleRounds = 0;
  };
  DraggedColumn m_dragged;
  bool m_readPending = false;
  // Where the menu asked for from the keyboard opens, on the screen, while it is asked for.
  std::optional<wxPoint> m_keyMenuAt;
};

}  // namespace veltrane
