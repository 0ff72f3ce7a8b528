/*
 * Builds the label and description controls once for both kinds of page and lets the derived page
 * append its forms list to the same sizer. The base constructor has to finish first, since it
 * creates the sizer that the derived one extends. Filling is split likewise: the label and
 * description go through the base method, the forms through ShowForms.
 */
#include "details/ui/pp_container.h"

#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "common/ui/model_list_ctrl.h"
#include "common/ui/multi_line_text.h"
#include "common/ui/wx_string.h"
#include "resources/ids.h"

namespace veltrane {

PPContainerOther::PPContainerOther(wxWindow* parent, bool grouped) : wxPanel(parent) {
  const int gap = FromDIP(5);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  // Without a group the controls belong to the page and its outer sizer. With one, both variables
  // are switched to the static box, so that its contents are its children and the code below
  // serves either case.
  wxBoxSizer* fields = sizer;
  wxWindow* holder = this;
  if (grouped) {
    auto* box = new wxStaticBoxSizer(wxVERTICAL, this);
    sizer->Add(box, wxSizerFlags(1).Expand().Border(wxALL, gap));
    fields = box;
    holder = box->GetStaticBox();
  }
  m_label = new wxTextCtrl(holder, ids::kContainerLabel, wxString(), wxDefaultPosition,
                           wxDefaultSize, wxTE_READONLY);
  m_description = new wxTextCtrl(holder, ids::kContainerDescription, wxString(), wxDefaultPosition,
                                 wxDefaultSize, wxTE_READONLY | wxTE_MULTILINE | wxVSCROLL);
  fields->Add(new wxStaticText(holder, wxID_ANY, "Label:"),
              wxSizerFlags().Border(wxLEFT | wxRIGHT | wxTOP, gap));
  fields->Add(m_label, wxSizerFlags().Expand().Border(wxALL, gap));
  fields->Add(new wxStaticText(holder, wxID_ANY, "Description:"),
              wxSizerFlags().Border(wxLEFT | wxRIGHT | wxTOP, gap));
  fields->Add(m_description, wxSizerFlags(1).Expand().Border(wxALL, gap));
  SetSizer(sizer);
}

void PPContainerOther::ShowLabelAndDescription(const std::string& label,
                                               const std::string& description) {
  m_label->ChangeValue(ToWx(label));
  ChangeMultiLineText(m_description, description);
}

PPContainer::PPContainer(wxWindow* parent) : PPContainerOther(parent, true) {
  m_forms = new ModelListCtrl(this, ids::kContainerForms, nullptr, wxLC_HRULES | wxLC_VRULES);
  // The group box and this list both have proportion 1, so they share the page's height equally.
  GetSizer()->Add(m_forms, wxSizerFlags(1).Expand().Border(wxALL, FromDIP(5)));
}

void PPContainer::ShowForms(const TextTable& forms) {
  FillListModel(m_forms->Model(), forms);
  // Sizing follows the fill so that it works on the new rows, not on those shown before.
  m_forms->AutoSizeColumns(-1);
}

}  // namespace veltrane
