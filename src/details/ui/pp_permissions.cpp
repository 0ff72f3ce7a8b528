#include "details/ui/pp_permissions.h"

#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "details/ui/text_table_list.h"
#include "resources/ids.h"

namespace veltrane {

PageSortState PPPermissions::s_sort;

PPPermissions::PPPermissions(wxWindow* parent) : wxPanel(parent) {
  const int gap = FromDIP(5);
  m_list = new TextTableList(this, ids::kPermissionsList);
  m_anyUserSubmit =
      new wxCheckBox(this, ids::kPermissionsAnyUserSubmit, "Allow Any User to Submit");
  m_anyUserSubmit->Disable();
  m_anyUserSubmit->Hide();
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(new wxStaticText(this, wxID_ANY, "Permissions:"),
             wxSizerFlags().Border(wxLEFT | wxRIGHT | wxTOP, gap));
  sizer->Add(m_list, wxSizerFlags(1).Expand().Border(wxALL, gap));
  sizer->Add(m_anyUserSubmit, wxSizerFlags().Border(wxALL, gap));
  SetSizer(sizer);
  m_list->Bind(wxEVT_LIST_COL_CLICK, &PPPermissions::OnColumnClick, this);
}

void PPPermissions::ShowPermissions(TextTable table) { m_list->SetTable(std::move(table)); }

void PPPermissions::ShowAnyUserSubmit(bool checked) {
  m_anyUserSubmit->SetValue(checked);
  m_anyUserSubmit->Show();
  Layout();
}

void PPPermissions::OnColumnClick(wxListEvent& event) {
  if (event.GetColumn() < 0) return;
  const auto column = static_cast<std::size_t>(event.GetColumn());
  const bool ascending = NextSortDirection(s_sort, column);
  std::vector<std::vector<std::string>> rows = m_list->Table().rows;
  SortTextRows(rows, column, ascending);
  m_list->SetRows(std::move(rows));
}

}  // namespace veltrane
