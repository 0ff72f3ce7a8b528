#pragma once
// "Items to Export": which object kinds Quick Export writes, all six ticked at first.

#include <wx/dialog.h>

#include "exports/quick_export.h"

class wxCheckBox;

namespace veltrane {

class ItemsToExport : public wxDialog {
 public:
  explicit ItemsToExport(wxWindow* parent);

  /// After wxID_OK: the kinds ticked when OK was pressed.
  const QuickExportChoice& Choice() const { return m_choice; }

  wxCheckBox* menusCheck = nullptr;        ///< 50391
  wxCheckBox* formsCheck = nullptr;        ///< 50386
  wxCheckBox* filtersCheck = nullptr;      ///< 50388
  wxCheckBox* escalationsCheck = nullptr;  ///< 50389
  wxCheckBox* containersCheck = nullptr;   ///< 50390
  wxCheckBox* activeLinksCheck = nullptr;  ///< 50387

  /// What OK does before the dialog closes: the boxes' states become the choice.
  void AcceptChoice();
  void OnOK(wxCommandEvent& event);

 private:
  wxCheckBox* CheckOf(QuickExportKind kind) const;

  QuickExportChoice m_choice{};
};

}  // namespace veltrane
