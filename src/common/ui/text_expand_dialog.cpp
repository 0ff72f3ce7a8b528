/*
 * Edits one string in a modal dialog. The text goes from the public member into the control when
 * the dialog initialises and comes back from it only on OK, so the member must be set before
 * ShowModal and read after it.
 */
#include "common/ui/text_expand_dialog.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include "common/ui/dialog_buttons.h"
#include "common/ui/embedded_images.h"
#include "common/ui/wx_string.h"
#include "resources/ids.h"

namespace veltrane {

TextExpand::TextExpand(wxWindow* parent)
    : wxDialog(parent, ids::kTextExpandDialog, "Text Editor", wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER) {
  textEdit = new wxTextCtrl(this, ids::kTextExpandEdit, wxString(), wxDefaultPosition,
                            FromDIP(wxSize(570, 420)), wxTE_MULTILINE);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(textEdit, wxSizerFlags(1).Expand().Border(wxALL, FromDIP(11)));
  sizer->Add(CreateDialogButtons(this, {"OK", "Cancel"}),
             wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM, FromDIP(11)));
  SetSizerAndFit(sizer);
  CentreOnParent();
  SetIcon(LoadEmbeddedIcon("icon_" + std::to_string(ids::kIconTextExpand) + ".png"));

  Bind(wxEVT_INIT_DIALOG, &TextExpand::OnInitDialog, this);
  Bind(wxEVT_BUTTON, &TextExpand::OnOK, this, wxID_OK);
}

void TextExpand::OnInitDialog(wxInitDialogEvent& event) {
  event.Skip();
  textEdit->ChangeValue(ToWx(text));
  // Emptied here because OnOK is the one place that fills it again: any other way out of the
  // dialog leaves it empty.
  text.clear();
}

void TextExpand::OnOK(wxCommandEvent&) {
  text = FromWx(textEdit->GetValue());
  EndModal(wxID_OK);
}

}  // namespace veltrane
