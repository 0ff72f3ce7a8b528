/*
 * Builds shared pieces of workflow pages as child controls of the page passed in. The callers keep
 * the returned or assigned pointers to fill the controls later, while wxWidgets destroys the
 * controls with their parent window. ShowForms serves both the initial empty list and each later
 * refill.
 */
#include "details/ui/workflow_page_parts.h"

#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "common/ui/model_list_ctrl.h"
#include "details/text_table.h"
#include "resources/ids.h"

namespace veltrane {

ModelListCtrl* CreateFormsList(wxWindow* page, int id) {
  auto* list = new ModelListCtrl(page, id, nullptr, wxLC_HRULES | wxLC_VRULES);
  list->SetMinSize(page->FromDIP(wxSize(-1, 70)));
  // Showing no forms still sets up the "Form Name" column, so the header is there before any data
  // arrives.
  ShowForms(list, {});
  return list;
}

// The three reference parameters are outputs: whatever they held is overwritten. The returned row
// belongs to no sizer yet, so the caller has to add it to one.
wxSizer* BuildEnableOrderRow(wxWindow* page, const EnableOrderIds& ids, wxCheckBox*& enable,
                             wxTextCtrl*& order, ModelListCtrl*& forms) {
  const int gap = page->FromDIP(5);
  enable = new wxCheckBox(page, ids.enable, "Enable");
  enable->Disable();
  order = new wxTextCtrl(page, ids.order, wxString(), wxDefaultPosition,
                         page->FromDIP(wxSize(60, -1)), wxTE_READONLY);
  forms = CreateFormsList(page, ids.forms);
  auto* left = new wxBoxSizer(wxVERTICAL);
  left->Add(enable, wxSizerFlags().Border(wxBOTTOM, gap));
  auto* orderRow = new wxBoxSizer(wxHORIZONTAL);
  orderRow->Add(new wxStaticText(page, wxID_ANY, "Execution Order:"),
                wxSizerFlags().CentreVertical().Border(wxRIGHT, gap));
  orderRow->Add(order);
  left->Add(orderRow);
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  row->Add(left, wxSizerFlags().Border(wxRIGHT, page->FromDIP(10)));
  // Only the forms list has a proportion, so it takes the width left beside the check box and the
  // order field.
  row->Add(forms, wxSizerFlags(1).Expand());
  return row;
}

void ShowForms(ModelListCtrl* list, const std::vector<std::string>& forms) {
  TextTable table{{"Form Name"}, {}};
  // Each name becomes a row with one cell: the names A and B give the rows {A} and {B}, and
  // duplicates are kept.
  for (const std::string& form : forms) table.rows.push_back({form});
  FillListModel(list->Model(), table);
  list->AutoSizeColumns(-1);
}

wxTextCtrl* AddRunIfGroup(wxWindow* page, wxSizer* sizer) {
  const int gap = page->FromDIP(5);
  auto* group = new wxStaticBoxSizer(wxVERTICAL, page, "Run If :");
  // The edit is a child of the static box, not of the page, as wxWidgets recommends for controls
  // inside a wxStaticBoxSizer.
  auto* edit = new wxTextCtrl(group->GetStaticBox(), ids::kActiveLinkRunIf, wxString(),
                              wxDefaultPosition, wxDefaultSize, wxTE_MULTILINE | wxTE_READONLY);
  group->Add(edit, wxSizerFlags(1).Expand().Border(wxALL, gap));
  sizer->Add(group, wxSizerFlags(1).Expand().Border(wxALL, gap));
  return edit;
}

}  // namespace veltrane
