#include "details/ui/workflow_page_parts.h"

#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/textctrl.h>

#include "common/ui/model_list_ctrl.h"
#include "details/text_table.h"
#include "resources/ids.h"

namespace veltrane {

ModelListCtrl* CreateFormsList(wxWindow* page, int id) {
  auto* list = new ModelListCtrl(page, id, nullptr, wxLC_HRULES | wxLC_VRULES);
  list->SetMinSize(page->FromDIP(wxSize(-1, 70)));
  ShowForms(list, {});
  return list;
}

void ShowForms(ModelListCtrl* list, const std::vector<std::string>& forms) {
  TextTable table{{"Form Name"}, {}};
  for (const std::string& form : forms) table.rows.push_back({form});
  FillListModel(list->Model(), table);
  list->AutoSizeColumns(-1);
}

wxTextCtrl* AddRunIfGroup(wxWindow* page, wxSizer* sizer) {
  const int gap = page->FromDIP(5);
  auto* group = new wxStaticBoxSizer(wxVERTICAL, page, "Run If :");
  auto* edit = new wxTextCtrl(group->GetStaticBox(), ids::kActiveLinkRunIf, wxString(),
                              wxDefaultPosition, wxDefaultSize, wxTE_MULTILINE | wxTE_READONLY);
  group->Add(edit, wxSizerFlags(1).Expand().Border(wxALL, gap));
  sizer->Add(group, wxSizerFlags(1).Expand().Border(wxALL, gap));
  return edit;
}

}  // namespace veltrane
