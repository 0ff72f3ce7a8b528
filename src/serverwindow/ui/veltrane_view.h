#pragma once
// The server window's result lists: one virtual list control per object type over the
// document's list of that type, of which the tree's choice shows one. The loaders fill the
// document's lists; the view sizes their columns, sorts on header clicks, and offers a context
// menu per object type.

#include <wx/panel.h>

#include <array>

#include "common/list/list_model.h"
#include "serverwindow/object_types.h"

class wxMenu;

namespace veltrane {

class CChildFrame;
class CVeltraneDoc;
class ModelListCtrl;

class CVeltraneView : public wxPanel {
 public:
  CVeltraneView(wxWindow* parent, CVeltraneDoc* doc);
  ~CVeltraneView() override;

  /// Gives types 0 to 13 their column preferences and sorting, and writes the server name into
  /// the window's server pane.
  void OnInitialUpdate();

  /// Shows the type's list and hides every other.
  void ShowOnlyList(ObjectType objectType);
  /// The number of rows of the type's list (0 for a type without one).
  int RowCount(ObjectType objectType) const;
  /// The list control and the document's list of a type 0 to 15.
  ModelListCtrl* List(ObjectType objectType) const { return m_lists[objectType]; }
  ListModel& Model(ObjectType objectType);

  /// Sizes the columns of the type's list to their contents (10 pixels more) and hides those
  /// the column preferences switch off.
  void ApplyColumnPreferences(ObjectType objectType);

  // The context menu (veltrane_view_menu.cpp).
  /// A right click on cell (row, column) of the current list (row -1 below the last row):
  /// remembers the cell and its text, then shows the menu.
  void OnRClickList(int row, int column);
  /// The first half of a right click: the document keeps the cell, CopyText its text (empty for
  /// row -1).
  void RememberClickedCell(int row, int column);
  /// The current type's menu with its greyed items for a click on row; null when no menu shows.
  wxMenu* NewContextMenu(int row);
  void OnDblClkList(ObjectType objectType, int row);

  // Commands (veltrane_view_commands.cpp).
  void OnSelectAll(wxCommandEvent& event);
  void OnRemove(wxCommandEvent& event);
  void OnCopyCell(wxCommandEvent& event);
  void OnCount(wxCommandEvent& event);
  void OnConvertToDateTime(wxCommandEvent& event);
  void OnHandedOnCommand(wxCommandEvent& event);
  /// Command 50696: the data browser on the last selected form (nothing when none is).
  void OnBrowseData(wxCommandEvent& event);
  /// Command 50737 "File" of the Images list: the selected images into picture files.
  void OnExportImageFiles(wxCommandEvent& event);

  // Exports (veltrane_view_exports.cpp).
  /// Command 50601: the selected rows of the current list into a CSV file.
  void OnExportCsv(wxCommandEvent& event);
  /// Command 50603: the selected rows' objects into a .def file, through the Export to
  /// Definition File dialog; for forms after the question whether to include related items.
  void OnExportDefinitions(wxCommandEvent& event);
  /// The Yes of that question: the selected forms and their related items in the dialog.
  void ExportFormsWithRelated();

 private:
  void CreateLists();
  void BindEvents();
  void BindListEvents(ObjectType objectType);
  void ShowContextMenu(int row, int column);
  CChildFrame* Frame() const;

  CVeltraneDoc* m_doc;
  ByType<ModelListCtrl*> m_lists;
  int m_listsReady = 0;
};

}  // namespace veltrane
