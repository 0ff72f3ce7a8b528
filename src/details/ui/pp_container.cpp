#include "details/ui/pp_container.h"

#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "common/ui/model_list_ctrl.h"
#include "common/ui/wx_string.h"
#include "resources/ids.h"

namespace veltrane {

PPContainerOther::PPContainerOther(wxWindow* parent) : wxPanel(parent) {
  const int gap = FromDIP(5);
  m_label = new wxTextCtrl(this, ids::kContainerLabel, wxString(), wxDefaultPosition, wxDefaultSize,
                           wxTE_READONLY);
  m_description = new wxTextCtrl(this, ids::kContainerDescription, wxString(), wxDefaultPosition,
                                 wxDefaultSize, wxTE_READONLY | wxTE_MULTILINE | wxVSCROLL);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(new wxStaticText(this, wxID_ANY, "Label:"),
             wxSizerFlags().Border(wxLEFT | wxRIGHT | wxTOP, gap));
  sizer->Add(m_label, wxSizerFlags().Expand().Border(wxALL, gap));
  sizer->Add(new wxStaticText(this, wxID_ANY, "Description:"),
             wxSizerFlags().Border(wxLEFT | wxRIGHT | wxTOP, gap));
  sizer->Add(m_description, wxSizerFlags(1).Expand().Border(wxALL, gap));
  SetSizer(sizer);
}

void PPContainerOther::ShowLabelAndDescription(const std::string& label,
                                               const std::string& description) {
  m_label->ChangeValue(ToWx(label));
  m_description->ChangeValue(ToWx(description));
}

PPContainer::PPContainer(wxWindow* parent) : PPContainerOther(parent) {
  m_forms = new ModelListCtrl(this, ids::kContainerForms, nullptr, wxLC_HRULES | wxLC_VRULES);
  GetSizer()->Add(m_forms, wxSizerFlags(1).Expand().Border(wxALL, FromDIP(5)));
}

void PPContainer::ShowForms(const TextTable& forms) {
  FillListModel(m_forms->Model(), forms);
  m_forms->AutoSizeColumns(-1);
}

}  // namespace veltrane
