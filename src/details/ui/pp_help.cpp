/*
 * Fills a panel with one read-only multi-line text box, whose contents each ShowHelp call replaces
 * through ChangeMultiLineText; the box is a child window of the panel and is destroyed with it.
 */
#include "details/ui/pp_help.h"

#include <wx/sizer.h>
#include <wx/textctrl.h>

#include "common/ui/multi_line_text.h"
#include "resources/ids.h"

namespace veltrane {

PPHelp::PPHelp(wxWindow* parent) : wxPanel(parent) {
  m_help = new wxTextCtrl(this, ids::kHelpText, wxString(), wxDefaultPosition, wxDefaultSize,
                          wxTE_MULTILINE | wxTE_READONLY);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(m_help, wxSizerFlags(1).Expand().Border(wxALL, FromDIP(5)));
  SetSizer(sizer);
}

void PPHelp::ShowHelp(const std::string& text) { ChangeMultiLineText(m_help, text); }

}  // namespace veltrane
