#pragma once
// "Export to Definition File": the (object type, name) pairs the person is about to export,
// which they may trim with Remove before Export writes them into a .def file.

#include <wx/dialog.h>

#include <string>

#include "arvocab/ar_types.h"
#include "common/list/list_model.h"
#include "exports/definition_export.h"

namespace veltrane {

class ModelListCtrl;

class ExportDef : public wxDialog {
 public:
  /// The caller fills the pairs, the file name offered and the control record; the list shows
  /// the pairs in their order.
  ExportDef(wxWindow* parent, const DefinitionPairs& pairs, std::string fileName,
            const arapi::ARControlStruct& control);

  /// The rows the Export button exports: column 0 the type text, column 1 the name.
  ListModel& Rows() { return m_rows; }

  ModelListCtrl* exportList = nullptr;  ///< 50322

  /// Exports every row of the list into the .def file the person chooses.
  void Export();
  /// "Export": Export, then closes whatever the outcome.
  void OnOK(wxCommandEvent& event);
  /// "Remove" of the list's context menu: the selected rows leave the list.
  void OnRemove(wxCommandEvent& event);
  /// The list's context menu (only with rows and a selection); null when none shows.
  wxMenu* NewContextMenu();

 private:
  void BindEvents();
  void OnRClickList(int row, int column);

  ListModel m_rows;
  std::string m_fileName;
  arapi::ARControlStruct m_control;
};

}  // namespace veltrane
