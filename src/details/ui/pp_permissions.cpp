/*
 * Shows a table of permissions in a sortable list, with a check box below it that stays hidden
 * until ShowAnyUserSubmit is called. The two Show methods are independent and can be called in
 * either order.
 */
#include "details/ui/pp_permissions.h"

#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "common/ui/model_list_ctrl.h"
#include "resources/ids.h"

namespace veltrane {

// Each page hands the address of this one object to its list, so it has to outlive them all;
// static storage ensures that.
SortState PPPermissions::s_sort;

PPPermissions::PPPermissions(wxWindow* parent) : wxPanel(parent) {
  const int gap = FromDIP(5);
  m_list = new ModelListCtrl(this, ids::kPermissionsList, nullptr, wxLC_HRULES | wxLC_VRULES);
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
}

void PPPermissions::ShowPermissions(const TextTable& table) {
  FillListModel(m_list->Model(), table);
  m_list->AutoSizeColumns(-1);
  m_list->EnableSorting(SortKindsOf(table.columns), &s_sort);
}

void PPPermissions::ShowAnyUserSubmit(bool checked) {
  m_anyUserSubmit->SetValue(checked);
  m_anyUserSubmit->Show();
  // The check box was hidden at any earlier layout and had no space, so the sizer must run again
  // to place it.
  Layout();
}

}  // namespace veltrane
