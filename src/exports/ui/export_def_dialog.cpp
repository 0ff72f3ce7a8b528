/*
 * Shows the objects about to be exported in a sortable list, lets the person remove rows, and
 * exports those that remain. The constructor copies the pairs into m_rows, which the list control
 * displays and both the removal and the export work on. BindEvents comes last in it, since it
 * needs the finished list control.
 */
#include "exports/ui/export_def_dialog.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <memory>

#include "common/list/copy_text.h"
#include "common/list/list_helpers.h"
#include "common/ui/model_list_ctrl.h"
#include "resources/ids.h"

namespace veltrane {
namespace {

// The list's sort state, shared by every Export to Definition File dialog of the run.
SortState& ExportDefSortState() {
  // Lives until the program ends, so the pointer each list control receives outlasts its dialog.
  static SortState state;
  return state;
}

// Without a window of its own the dialog belongs to the main window: it opens centred on it and
// stays above it, rather than in the middle of the screen.
wxWindow* OwnerOf(wxWindow* parent) {
  if (parent != nullptr) return wxGetTopLevelParent(parent);
  return wxTheApp != nullptr ? wxTheApp->GetTopWindow() : nullptr;
}

}  // namespace

ExportDef::ExportDef(wxWindow* parent, const DefinitionPairs& pairs, std::string fileName,
                     const arapi::ARControlStruct& control)
    : wxDialog(OwnerOf(parent), ids::kExportDefDialog, "Export to Definition File",
               wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_fileName(std::move(fileName)),
      m_control(control) {
  m_rows.AddColumn("Object Type");
  m_rows.AddColumn("Object Name");
  for (std::size_t i = 0; i < pairs.Size(); ++i) {
    m_rows.AppendRow({pairs.objectTypes[i], pairs.objectNames[i]});
  }
  exportList = new ModelListCtrl(this, ids::kExportDefList, &m_rows, wxLC_HRULES | wxLC_VRULES,
                                 FromDIP(wxSize(460, 320)));
  exportList->EnableSorting({kSortText, kSortText}, &ExportDefSortState());
  exportList->AutoSizeColumns(-1);

  const int gap = FromDIP(6);
  auto* buttons = new wxStdDialogButtonSizer();
  buttons->AddButton(new wxButton(this, wxID_OK, "Export"));
  buttons->AddButton(new wxButton(this, wxID_CANCEL, "Close"));
  buttons->Realize();
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(new wxStaticText(this, wxID_ANY, "All objects in this list will be exported"),
             wxSizerFlags().Border(wxALL, 2 * gap));
  sizer->Add(exportList, wxSizerFlags(1).Expand().Border(wxLEFT | wxRIGHT, 2 * gap));
  sizer->Add(buttons, wxSizerFlags().Expand().Border(wxALL, 2 * gap));
  // The fitting sets the final size, which the centring below depends on.
  SetSizerAndFit(sizer);
  CentreOnParent();
  BindEvents();
}

void ExportDef::BindEvents() {
  Bind(wxEVT_BUTTON, &ExportDef::OnOK, this, wxID_OK);
  Bind(wxEVT_MENU, &ExportDef::OnRemove, this, ids::kRemoveRows);
  // Mouse events do not travel up to parent windows in wxWidgets, so the handler is bound to the
  // item area itself.
  exportList->ItemArea()->Bind(wxEVT_RIGHT_UP, [this](wxMouseEvent& event) {
    const ListCell cell = exportList->CellAt(event.GetPosition());
    OnRClickList(cell.row, cell.column);
  });
}

void ExportDef::OnRClickList(int row, int column) {
  // Set before the menu is built, so it changes even when no menu appears; a click outside the
  // rows empties it.
  CopyText() = row >= 0 ? m_rows.CellText(row, column) : std::string();
  // PopupMenu leaves ownership with the caller and returns once the menu is closed, so the menu
  // can be freed here.
  const std::unique_ptr<wxMenu> menu(NewContextMenu());
  if (menu) PopupMenu(menu.get(), exportList->ContextMenuPosition(*this));
}

// The caller owns the menu. Null means that no row is selected and nothing should pop up.
wxMenu* ExportDef::NewContextMenu() {
  if (m_rows.RowCount() == 0 || m_rows.SelectedCount() == 0) return nullptr;
  auto* menu = new wxMenu;
  menu->Append(ids::kRemoveRows, "Remove");
  return menu;
}

void ExportDef::OnRemove(wxCommandEvent&) {
  RemoveSelectedRows(m_rows);
  exportList->AutoSizeColumns(-1);
  exportList->SetFocus();
}

void ExportDef::Export() { ExportDefinitions(m_rows, m_fileName, m_control); }

// The dialog stays open until the export returns. EndModal requires that it was shown with
// ShowModal.
void ExportDef::OnOK(wxCommandEvent&) {
  Export();
  EndModal(wxID_OK);
}

}  // namespace veltrane
