#pragma once
// The server window's result lists: one virtual list per object type over a list model of its
// own, of which the tree shows one. The loaders fill the models through the document, which
// points to them; the view gives every list its headers, sorts on header clicks, and offers a
// context menu per object type.

#include <wx/panel.h>

#include <array>

#include "app/list_model.h"
#include "serverwindow/object_types.h"

class wxMenu;

namespace veltrane {

class CChildFrame;
class CVeltraneDoc;
class ModelListCtrl;

class CVeltraneView : public wxPanel {
 public:
  CVeltraneView(wxWindow* parent, CVeltraneDoc* doc);
  /// The lists go before the models they show.
  ~CVeltraneView() override;

  /// Registers the lists in the document, gives types 0 to 13 their headers and column
  /// preferences, and writes the server name into the window's server pane.
  void OnInitialUpdate();

  void ShowList(int objectType);
  void HideList(int objectType);
  /// The number of rows of the type's list (0 for a type without one).
  int RowCount(int objectType) const;
  /// The list control and model of a type 0 to 15.
  ModelListCtrl* List(int objectType) const { return m_lists[objectType]; }
  ListModel& Model(int objectType) { return m_models[objectType]; }

  /// Sizes the columns of the type's list to their contents (10 pixels more) and hides those
  /// the column preferences switch off.
  void ApplyColumnPreferences(int objectType);

  // The context menu (veltrane_view_menu.cpp).
  /// A right click on cell (row, column) of the current list (row -1 below the last row):
  /// remembers the cell and its text, then shows the menu.
  void OnRClickList(int row, int column);
  /// The first half of a right click: the document keeps the cell, CopyText its text (empty for
  /// row -1).
  void RememberClickedCell(int row, int column);
  /// The current type's menu with its greyed items for a click on row; null when no menu shows.
  wxMenu* NewContextMenu(int row);
  void OnDblClkList(int objectType, int row);

  // Commands (veltrane_view_commands.cpp).
  void OnSelectAll(wxCommandEvent& event);
  void OnRemove(wxCommandEvent& event);
  void OnCopyCell(wxCommandEvent& event);
  void OnCount(wxCommandEvent& event);
  void OnConvertToDateTime(wxCommandEvent& event);
  void OnPendingCommand(wxCommandEvent& event);

 private:
  void CreateLists();
  void BindEvents();
  void BindListEvents(int objectType);
  void ShowContextMenu(int row, int column);
  CChildFrame* Frame() const;

  CVeltraneDoc* m_doc;
  std::array<ListModel, kResultListCount> m_models;
  std::array<ModelListCtrl*, kResultListCount> m_lists{};
  int m_listsReady = 0;
};

}  // namespace veltrane
