/*
 * Shows one read-only multi-line text under a label. The label keeps its natural height, and the
 * box, added with proportion 1, takes the rest of the panel. ShowNotification replaces the
 * contents and Text reads them back from the control, which is empty until the first call.
 */
#include "details/ui/pp_notification.h"

#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "common/ui/multi_line_text.h"
#include "common/ui/wx_string.h"
#include "resources/ids.h"

namespace veltrane {

PPNotification::PPNotification(wxWindow* parent) : wxPanel(parent) {
  const int gap = FromDIP(5);
  m_text = new wxTextCtrl(this, ids::kMessageText, wxString(), wxDefaultPosition, wxDefaultSize,
                          wxTE_MULTILINE | wxTE_READONLY);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(new wxStaticText(this, wxID_ANY, "Text :"),
             wxSizerFlags().Border(wxLEFT | wxTOP | wxRIGHT, gap));
  sizer->Add(m_text, wxSizerFlags(1).Expand().Border(wxALL, gap));
  SetSizer(sizer);
}

void PPNotification::ShowNotification(const std::string& text) {
  ChangeMultiLineText(m_text, text);
}

std::string PPNotification::Text() const { return FromWx(m_text->GetValue()); }

}  // namespace veltrane
