/*
 * Lays out a dialog in its constructor: an information picture on the left, the message text
 * beside it and a single OK button below. A password box joins the text only when the password is
 * not empty; otherwise m_password stays null, which the handler for the dialog's start tests
 * before it moves the focus.
 */
#include "app/ui/first_run_dialog.h"

#include <wx/artprov.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>

#include "common/application_info.h"
#include "common/ui/dialog_buttons.h"
#include "common/ui/wx_string.h"

namespace veltrane {

FirstRunMessage::FirstRunMessage(wxWindow* parent, const std::string& text,
                                 const std::string& password)
    : wxDialog(parent, wxID_ANY, kAppTitle) {
  const int gap = FromDIP(10);
  auto* words = new wxStaticText(this, wxID_ANY, ToWx(text));
  // Wrapping fixes the label's width and so its height, which the fit at the end measures;
  // unwrapped, a long text would stretch the dialog across the screen.
  words->Wrap(FromDIP(420));
  auto* message = new wxBoxSizer(wxVERTICAL);
  message->Add(words);
  if (!password.empty()) {
    // A read-only box, not a label: its text can be selected and copied, also by keyboard.
    m_password = new wxTextCtrl(this, wxID_ANY, ToWx(password), wxDefaultPosition, wxDefaultSize,
                                wxTE_READONLY);
    // The box grows with its text so that the whole password is visible. At normal scaling a text
    // 150 pixels wide gives 174, so the minimum of 200 applies; one of 300 gives 324.
    const int width = m_password->GetTextExtent(ToWx(password)).x + FromDIP(24);
    m_password->SetMinSize(wxSize(std::max(width, FromDIP(200)), -1));
    message->Add(m_password, wxSizerFlags().Border(wxTOP, gap));
  }
  auto* body = new wxBoxSizer(wxHORIZONTAL);
  body->Add(new wxStaticBitmap(this, wxID_ANY,
                               wxArtProvider::GetBitmap(wxART_INFORMATION, wxART_MESSAGE_BOX)),
            wxSizerFlags().Border(wxRIGHT, gap));
  body->Add(message, wxSizerFlags(1));

  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(body, wxSizerFlags(1).Expand().Border(wxALL, gap));
  sizer->Add(CreateDialogButtons(this, {"OK", nullptr}),
             wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM, gap));
  SetSizerAndFit(sizer);
  CentreOnParent();

  // Once shown, the password is selected with the focus on it, ready for Ctrl+C.
  Bind(wxEVT_INIT_DIALOG, [this](wxInitDialogEvent& event) {
    // Skipping lets the toolkit's own dialog initialisation run as well.
    event.Skip();
    if (m_password == nullptr) return;
    m_password->SetFocus();
    m_password->SelectAll();
  });
}

}  // namespace veltrane
