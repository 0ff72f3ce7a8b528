#pragma once
// "Column Preferences": per object type, which optional columns of the result lists show. It
// works on the live column table: Save copies the check marks in and writes the file, Reset
// writes the defaults at once, Close keeps whatever was not saved out.

#include <wx/treectrl.h>

#include <array>

#include "common/ui/bdialog.h"
#include "serverwindow/object_types.h"

class wxBoxSizer;
class wxCheckListBox;

namespace veltrane {

class ColumnPreferences : public CBDialog {
 public:
  explicit ColumnPreferences(wxWindow* parent);

  wxTreeCtrl* typeTree = nullptr;
  /// One box per object type 0 to 13; line i of box t is table position ColumnRunOf(t).first + i.
  /// The Forms box is taller than the others (180 against 139 dialog units); one shows at a time.
  ByType<wxCheckListBox*, kCriteriaTypeCount> columnLists;
  /// The type whose box shows.
  ObjectType currentType = ObjectType::Forms;

  /// Empties the boxes and fills them from the column table.
  void FillLists();
  void OnSelChangedTypeTree(wxTreeEvent& event);
  /// "Save" (also Enter): the check marks into the table, the table into the file.
  void OnOK(wxCommandEvent& event);
  /// "Reset": the default table, written at once, shown again.
  void OnReset(wxCommandEvent& event);

  static constexpr const char* kExplanation =
      "Removing a check Mark will hide the selected list column from vew. Some columns require "
      "additional processing.";

 private:
  void CreateControls();

  wxBoxSizer* m_boxes = nullptr;
};

}  // namespace veltrane
