/*
 * Shows one message in a two-column grid of labels and controls that the user cannot edit. The
 * constructor builds the controls empty, and ShowMessage refills them all, including the Type
 * box's choices, so one page can show several messages in turn. The text getters read the
 * controls, so they report what is on screen.
 */
#include "details/ui/pp_message.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "common/ui/multi_line_text.h"
#include "common/ui/wx_string.h"
#include "resources/ids.h"

namespace veltrane {

PPMessage::PPMessage(wxWindow* parent) : wxPanel(parent) {
  const int gap = FromDIP(5);
  m_text = new wxTextCtrl(this, ids::kMessageText, wxString(), wxDefaultPosition, wxDefaultSize,
                          wxTE_MULTILINE | wxTE_READONLY);
  m_type = new wxChoice(this, ids::kMessageType);
  // A choice box has no read-only style, so disabling it is what keeps the user from changing the
  // value; the check box below is handled the same way.
  m_type->Disable();
  m_promptBar = new wxCheckBox(this, ids::kMessagePromptBar, "Show Message in Prompt Bar");
  m_promptBar->Disable();
  m_number = new wxTextCtrl(this, ids::kMessageNumber, wxString(), wxDefaultPosition, wxDefaultSize,
                            wxTE_READONLY);
  auto* fields = new wxFlexGridSizer(2, wxSize(gap, gap));
  fields->AddGrowableCol(1);
  // Row 0 holds the message text, so it alone takes the extra height when the page grows.
  fields->AddGrowableRow(0);
  fields->Add(new wxStaticText(this, wxID_ANY, "Text :"), wxSizerFlags());
  fields->Add(m_text, wxSizerFlags(1).Expand());
  fields->Add(new wxStaticText(this, wxID_ANY, "Type :"), wxSizerFlags().CentreVertical());
  fields->Add(m_type, wxSizerFlags());
  // An empty cell in the label column puts the check box in the second column, under the other
  // controls.
  fields->AddSpacer(0);
  fields->Add(m_promptBar, wxSizerFlags());
  fields->Add(new wxStaticText(this, wxID_ANY, "Number :"), wxSizerFlags().CentreVertical());
  fields->Add(m_number, wxSizerFlags());
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(fields, wxSizerFlags(1).Expand().Border(wxALL, gap));
  SetSizer(sizer);
}

void PPMessage::ShowMessage(const MessageDetails& details) {
  ChangeMultiLineText(m_text, details.text);
  // Entries from an earlier message would otherwise stay in front of the new ones and shift the
  // index used below.
  m_type->Clear();
  for (const std::string& choice : details.typeChoices) m_type->Append(ToWx(choice));
  // The selection is an index into the entries just appended, so it must be set after the loop.
  m_type->SetSelection(details.typeChoice);
  m_promptBar->Show(details.showPromptBar);
  m_promptBar->SetValue(details.promptBar);
  m_number->ChangeValue(ToWx(details.number));
  Layout();
}

std::string PPMessage::Text() const { return FromWx(m_text->GetValue()); }

std::string PPMessage::Number() const { return FromWx(m_number->GetValue()); }

std::string PPMessage::TypeText() const { return FromWx(m_type->GetStringSelection()); }

}  // namespace veltrane
