/*
 * Shows one check box per export kind and keeps what was ticked when OK was pressed. The
 * constructor makes the boxes, and CheckOf ties each kind to its box, so that the layout and
 * AcceptChoice can both loop over the kinds by number. OK runs AcceptChoice before the dialog
 * ends; Cancel leaves the stored choice as it was.
 */
#include "serverwindow/ui/items_to_export_dialog.h"

#include <wx/checkbox.h>
#include <wx/sizer.h>

#include "common/ui/dialog_buttons.h"
#include "common/ui/embedded_images.h"
#include "resources/ids.h"

namespace veltrane {

ItemsToExport::ItemsToExport(wxWindow* parent)
    : wxDialog(parent, ids::kItemsToExportDialog, "Items to Export") {
  SetIcon(LoadEmbeddedIcon("icon_" + std::to_string(ids::kIconExportDef) + ".png"));
  formsCheck = new wxCheckBox(this, ids::kExportFormsCheck, "Forms");
  activeLinksCheck = new wxCheckBox(this, ids::kExportActiveLinksCheck, "Active Links");
  filtersCheck = new wxCheckBox(this, ids::kExportFiltersCheck, "Filters");
  escalationsCheck = new wxCheckBox(this, ids::kExportEscalationsCheck, "Escalations");
  menusCheck = new wxCheckBox(this, ids::kExportMenusCheck, "Menus");
  containersCheck = new wxCheckBox(this, ids::kExportContainersCheck, "Containers");

  const int gap = FromDIP(10);
  auto* boxes = new wxGridSizer(3, 2, gap / 2, 2 * gap);
  // The kinds must be numbered from 0 without gaps, since the index is cast straight to a kind.
  // The grid fills row by row: index 3 lands in the second row, right column.
  for (std::size_t i = 0; i < kQuickExportKindCount; ++i) {
    wxCheckBox* box = CheckOf(static_cast<QuickExportKind>(i));
    box->SetValue(true);
    boxes->Add(box);
  }
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(boxes, wxSizerFlags().Border(wxALL, 2 * gap));
  sizer->Add(CreateDialogButtons(this, {"OK", "Cancel"}),
             wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM, gap));
  SetSizerAndFit(sizer);
  CentreOnParent();
  Bind(wxEVT_BUTTON, &ItemsToExport::OnOK, this, wxID_OK);
}

// A new kind needs its own case here: without one it falls through to the Forms box, which the
// constructor would then add to the grid twice.
wxCheckBox* ItemsToExport::CheckOf(QuickExportKind kind) const {
  switch (kind) {
    case QuickExportKind::Forms:
      return formsCheck;
    case QuickExportKind::ActiveLinks:
      return activeLinksCheck;
    case QuickExportKind::Filters:
      return filtersCheck;
    case QuickExportKind::Escalations:
      return escalationsCheck;
    case QuickExportKind::Menus:
      return menusCheck;
    case QuickExportKind::Containers:
      return containersCheck;
  }
  return formsCheck;
}

void ItemsToExport::AcceptChoice() {
  for (std::size_t i = 0; i < kQuickExportKindCount; ++i) {
    m_choice[i] = CheckOf(static_cast<QuickExportKind>(i))->GetValue();
  }
}

void ItemsToExport::OnOK(wxCommandEvent&) {
  // The choice is stored first, so it is ready when ShowModal returns wxID_OK.
  AcceptChoice();
  EndModal(wxID_OK);
}

}  // namespace veltrane
