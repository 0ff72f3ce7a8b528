#include "common/ui/status_list_dialog.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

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
  auto* edit =
      new wxTextCtrl(this, ids::kStatusListText, ToWx(text), wxDefaultPosition,
                     FromDIP(wxSize(560, 260)), wxTE_MULTILINE | wxTE_READONLY | wxHSCROLL);
  sizer->Add(edit, wxSizerFlags(1).Expand().Border(wxLEFT | wxRIGHT, FromDIP(8)));
  sizer->Add(CreateDialogButtons(this, {"OK", nullptr}),
             wxSizerFlags().Expand().Border(wxALL, FromDIP(8)));
  SetSizerAndFit(sizer);
  CentreOnParent();
}

}  // namespace veltrane
