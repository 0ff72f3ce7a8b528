#include "common/ui/status_list_dialog.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>

#include "common/ui/dialog_buttons.h"
#include "common/ui/wx_string.h"
#include "resources/ids.h"

namespace veltrane {

StatusList::StatusList(wxWindow* parent, const std::string& text)
    : wxDialog(parent, ids::kStatusListDialog, "Status List", wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER) {
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(new wxStaticText(this, wxID_ANY,
                              "The following messages were generated during the opperation."),
             wxSizerFlags().Border(wxALL, FromDIP(8)));
  // Long lines (a statement in ADDITIONAL INFORMATION) wrap, so that all of them shows: GTK's
  // scroll bars overlay the text and stay hidden until the pointer finds them. The box is as
  // wide as the dashed lines that frame each message, so that those never wrap.
  auto* edit = new wxTextCtrl(this, ids::kStatusListText, wxString(), wxDefaultPosition,
                              wxDefaultSize, wxTE_MULTILINE | wxTE_READONLY | wxTE_BESTWRAP);
  const int ruleWidth = edit->GetTextExtent(wxString('-', 89)).x + FromDIP(40);
  edit->SetInitialSize(wxSize(std::max(FromDIP(560), ruleWidth), FromDIP(260)));
  edit->ChangeValue(ToWx(text));
  sizer->Add(edit, wxSizerFlags(1).Expand().Border(wxLEFT | wxRIGHT, FromDIP(8)));
  sizer->Add(CreateDialogButtons(this, {"OK", nullptr}),
             wxSizerFlags().Expand().Border(wxALL, FromDIP(8)));
  SetSizerAndFit(sizer);
  CentreOnParent();
}

}  // namespace veltrane
