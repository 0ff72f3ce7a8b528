/*
 * Edits the visible flags of the shared column table through one check list per object type. The
 * constructor creates the lists and fills them from the table; choosing a type in the tree only
 * swaps which list is shown. Save copies the marks of every list back, including the hidden ones,
 * and Reset refills them all from the defaults. Reading and writing pair a line with a table entry
 * by position alone, so the lines must stay in table order.
 */
#include "serverwindow/ui/column_preferences_dialog.h"

#include <wx/button.h>
#include <wx/checklst.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "common/ui/check_list_keys.h"
#include "common/ui/dialog_buttons.h"
#include "common/ui/embedded_images.h"
#include "common/ui/wx_string.h"
#include "resources/ids.h"
#include "serverwindow/column_preferences.h"
#include "serverwindow/ui/object_tree_images.h"

namespace veltrane {

ColumnPreferences::ColumnPreferences(wxWindow* parent)
    : CBDialog(parent, ids::kColumnPreferencesDialog, "Column Preferences") {
  SetBitmapMode(static_cast<int>(BitmapMode::TopCentre));
  SetBitmap(ids::kBannerBitmap);
  SetIcon(LoadEmbeddedIcon("icon_" + std::to_string(ids::kIconColumnPreferences) + ".png"));
  CreateControls();
  FillLists();
  // Must name the same type whose list CreateControls left visible, since the first tree selection
  // hides the list of currentType.
  currentType = ObjectType::Forms;

  typeTree->Bind(wxEVT_TREE_SEL_CHANGED, &ColumnPreferences::OnSelChangedTypeTree, this);
  Bind(wxEVT_BUTTON, &ColumnPreferences::OnOK, this, wxID_OK);
  Bind(wxEVT_BUTTON, &ColumnPreferences::OnReset, this, ids::kColumnResetButton);
}

void ColumnPreferences::CreateControls() {
  const int margin = FromDIP(10);
  typeTree = new wxTreeCtrl(
      this, ids::kColumnTypeTree, wxDefaultPosition, ConvertDialogToPixels(wxSize(104, 180)),
      wxTR_HIDE_ROOT | wxTR_NO_LINES | wxTR_FULL_ROW_HIGHLIGHT | wxTR_SINGLE | wxBORDER_SUNKEN);
  // The tree takes ownership of the image list and deletes it.
  typeTree->AssignImageList(NewObjectTreeImages());
  const wxTreeItemId root = typeTree->AddRoot(wxString());
  for (const TreeItem& item : kObjectTreeItems) {
    // Tree entries without search criteria have no column list, so they are left out.
    if (HasCriteria(item.objectType)) {
      typeTree->AppendItem(root, item.text, item.image, item.image);
    }
  }

  // The boxes lie on one spot, top-aligned, in room for the tallest.
  const wxSize formsBox = ConvertDialogToPixels(wxSize(121, 180));
  const wxSize otherBox = ConvertDialogToPixels(wxSize(121, 139));
  m_boxes = new wxBoxSizer(wxVERTICAL);
  m_boxes->SetMinSize(formsBox);
  for (ObjectType type : kCriteriaTypes) {
    columnLists[type] =
        new wxCheckListBox(this, ids::kColumnLists[TypeNumber(type)], wxDefaultPosition,
                           type == ObjectType::Forms ? formsBox : otherBox);
    ToggleChecksWithSpace(columnLists[type]);
    // A sizer gives hidden windows no room, so the single visible list moves to the top of
    // m_boxes.
    columnLists[type]->Show(type == ObjectType::Forms);
    m_boxes->Add(columnLists[type], wxSizerFlags().Expand());
  }

  auto* explanation = new wxStaticText(this, wxID_ANY, kExplanation);
  explanation->Wrap(FromDIP(380));
  auto* middle = new wxBoxSizer(wxHORIZONTAL);
  middle->Add(typeTree, wxSizerFlags(0).Expand());
  middle->Add(m_boxes, wxSizerFlags(1).Border(wxLEFT, margin));
  wxSizer* buttons = CreateDialogButtons(this, {"Save", "Close"},
                                         {new wxButton(this, ids::kColumnResetButton, "Reset")});

  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->AddSpacer(BannerHeight());
  sizer->Add(explanation, wxSizerFlags().Border(wxALL, margin));
  sizer->Add(middle, wxSizerFlags(1).Expand().Border(wxLEFT | wxRIGHT, margin));
  sizer->Add(buttons, wxSizerFlags().Expand().Border(wxALL, margin));
  sizer->SetMinSize(wxSize(BannerWidth(), 0));
  SetSizerAndFit(sizer);
  CentreOnParent();
}

void ColumnPreferences::FillLists() {
  const auto& table = ColumnTable();
  for (ObjectType type : kCriteriaTypes) {
    wxCheckListBox* box = columnLists[type];
    box->Clear();
    const ColumnRun run = ColumnRunOf(type);
    for (int i = 0; i < run.count && run.first + i < static_cast<int>(table.size()); ++i) {
      const CVeltraneColumns& entry = table[run.first + i];
      const int line = box->Append(ToWx(entry.caption));
      box->Check(line, entry.visible != 0);
    }
  }
}

// The type is found through the item's label, so the labels must stay ones that
// CriteriaTypeOfTreeText knows; for others the shown list stays. The final Layout is needed
// because the list just shown had no place while hidden.
void ColumnPreferences::OnSelChangedTypeTree(wxTreeEvent& event) {
  if (!event.GetItem().IsOk()) return;
  const auto type = CriteriaTypeOfTreeText(FromWx(typeTree->GetItemText(event.GetItem())));
  if (!type) return;
  columnLists[currentType]->Hide();
  currentType = *type;
  columnLists[currentType]->Show();
  Layout();
}

// The event is not skipped, so the default OK handling does not run and the dialog stays open
// after saving.
void ColumnPreferences::OnOK(wxCommandEvent&) {
  auto& table = ColumnTable();
  for (ObjectType type : kCriteriaTypes) {
    const ColumnRun run = ColumnRunOf(type);
    for (int i = 0; i < run.count && run.first + i < static_cast<int>(table.size()); ++i) {
      // Line i exists because FillLists added lines under the same two limits.
      table[run.first + i].visible = columnLists[type]->IsChecked(i) ? 1 : 0;
    }
  }
  // Takes no arguments, so the marks must be in the table before this call.
  SaveColumnSettings();
}

// The table is reset first, as FillLists reads it again; marks not yet saved are lost in every
// list.
void ColumnPreferences::OnReset(wxCommandEvent&) {
  ResetColumnSettings();
  FillLists();
}

}  // namespace veltrane
