/*
 * Shows one tip at a time and steps through them by number. When the dialog starts, the saved
 * settings give the number and the check box state, the texts are loaded, and ShowTip puts the
 * current one on screen. The step buttons change tipNumber and call ShowTip again; closing writes
 * the number and the check box back to the settings file. The number counts from 1, while tipTexts
 * is indexed from 0.
 */
#include "app/ui/tips_dialog.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/textctrl.h>

#include "app/tip_texts.h"
#include "common/ui/dialog_buttons.h"
#include "common/ui/embedded_images.h"
#include "common/ui/wx_string.h"
#include "resources/ids.h"

namespace veltrane {
namespace {

// The file name is made from the id: 130 would load "bitmap_130.png".
wxStaticBitmap* Picture(wxWindow* parent, int resourceId) {
  return new wxStaticBitmap(parent, wxID_ANY,
                            LoadEmbeddedBitmap("bitmap_" + std::to_string(resourceId) + ".png"));
}

}  // namespace

Tips::Tips(wxWindow* parent, std::string settingsPath)
    : wxDialog(parent, ids::kTipsDialog, "Dialog"), m_settingsPath(std::move(settingsPath)) {
  tipTextCtrl = new wxTextCtrl(this, ids::kTipTextEdit, wxString(), wxDefaultPosition,
                               FromDIP(wxSize(340, 150)), wxTE_MULTILINE | wxTE_READONLY);
  showAtStartupCheck = new wxCheckBox(this, ids::kShowTipsAtStartup, "Show Tips at Startup");
  auto* previous = new wxButton(this, ids::kPreviousTip, "Previous Tip");
  // Next Tip carries the OK id and Close the Cancel id, so Return steps on and Escape closes; OnOK
  // and OnCancel are bound to these ids below.
  auto* next = new wxButton(this, wxID_OK, "Next Tip");
  auto* close = new wxButton(this, wxID_CANCEL, "Close");

  const int gap = FromDIP(10);
  auto* tip = new wxBoxSizer(wxVERTICAL);
  // The heading's band runs on in the picture's own background colour when the dialog is wider.
  auto* heading = new wxPanel(this);
  wxStaticBitmap* headingPicture = Picture(heading, ids::kTipsHeadingBitmap);
  // The colour comes from the picture's top left pixel. A picture that failed to load gives an
  // invalid image, whose pixels must not be read.
  const wxImage headingImage = headingPicture->GetBitmap().ConvertToImage();
  if (headingImage.IsOk()) {
    heading->SetBackgroundColour(wxColour(headingImage.GetRed(0, 0), headingImage.GetGreen(0, 0),
                                          headingImage.GetBlue(0, 0)));
  }
  auto* headingSizer = new wxBoxSizer(wxHORIZONTAL);
  headingSizer->Add(headingPicture);
  heading->SetSizer(headingSizer);
  tip->Add(heading, wxSizerFlags().Expand());
  tip->Add(tipTextCtrl, wxSizerFlags(1).Expand());
  auto* body = new wxBoxSizer(wxHORIZONTAL);
  body->Add(Picture(this, ids::kTipsSideBitmap), wxSizerFlags().Border(wxRIGHT, gap / 2));
  body->Add(tip, wxSizerFlags(1).Expand());
  auto* foot = new wxBoxSizer(wxHORIZONTAL);
  foot->Add(showAtStartupCheck, wxSizerFlags().CenterVertical());
  foot->AddStretchSpacer();
  foot->Add(previous, wxSizerFlags().Border(wxRIGHT, gap / 2));
  foot->Add(CreateDialogButtons(next, close), wxSizerFlags());
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(body, wxSizerFlags(1).Expand().Border(wxALL, gap));
  sizer->Add(foot, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM, gap));
  SetSizerAndFit(sizer);
  CentreOnParent();
  next->SetDefault();

  Bind(wxEVT_INIT_DIALOG, &Tips::OnInitDialog, this);
  Bind(wxEVT_SHOW, &Tips::OnShow, this);
  Bind(wxEVT_BUTTON, &Tips::OnOK, this, wxID_OK);
  Bind(wxEVT_BUTTON, &Tips::OnPreviousTip, this, ids::kPreviousTip);
  Bind(wxEVT_BUTTON, &Tips::OnCancel, this, wxID_CANCEL);
}

void Tips::OnInitDialog(wxInitDialogEvent& event) {
  event.Skip();
  const TipSettings settings = LoadTipSettings(m_settingsPath);
  showAtStartupCheck->SetValue(settings.showAtStartup);
  tipNumber = settings.tipNumber;
  // The texts must be loaded before ShowTip indexes them.
  LoadTips();
  ShowTip();
}

// The tip opens over a window that has just come up; it asks to be the active window, so
// that the window manager stacks it on top and gives it the keyboard.
void Tips::OnShow(wxShowEvent& event) {
  event.Skip();
  if (!event.IsShown()) return;
  // Deferred until the show event has been dealt with. The dialog may be hidden again by then,
  // hence the second test.
  CallAfter([this] {
    if (!IsShown()) return;
    Raise();
    if (wxWindow* next = FindWindow(wxID_OK)) next->SetFocus();
  });
}

void Tips::LoadTips() {
  // Cleared first, so that a dialog initialised twice does not hold each tip twice.
  tipTexts.clear();
  for (std::string_view text : TipTexts()) tipTexts.emplace_back(text);
}

void Tips::ShowTip() {
  // Tip 1 is at index 0. A number of 0 would become a huge unsigned index, so tipNumber must lie
  // between 1 and the number of texts whenever this runs.
  wxString text = ToWx(tipTexts[static_cast<std::size_t>(tipNumber - 1)]);
  // The edit control of the toolkit breaks lines at a line feed alone.
  text.Replace("\r\n", "\n");
  // ChangeValue sets the text without sending a text event.
  tipTextCtrl->ChangeValue(text);
  SetTitle(ToWx(TipCaption(tipNumber)));
}

// The event is not skipped: the toolkit's own handling of the OK id would close the dialog instead
// of showing the next tip.
void Tips::OnOK(wxCommandEvent&) {
  // The sum can pass the last tip, as 15 + 1 = 16 does, so it goes through WrapTipNumber before
  // ShowTip uses it.
  tipNumber = WrapTipNumber(tipNumber + 1);
  ShowTip();
}

void Tips::OnPreviousTip(wxCommandEvent&) {
  // Going back from tip 1 gives 0, which has no text, so this step is wrapped too.
  tipNumber = WrapTipNumber(tipNumber - 1);
  ShowTip();
}

void Tips::OnCancel(wxCommandEvent&) {
  // Saved before the dialog closes in either way; the number kept is that of the tip on screen,
  // not the next one.
  SaveTipSettings(m_settingsPath, {showAtStartupCheck->GetValue(), tipNumber});
  // EndModal is valid only while ShowModal runs; a dialog shown without it is merely hidden and
  // its owner still has to destroy it.
  if (IsModal()) {
    EndModal(wxID_CANCEL);
  } else {
    Hide();
  }
}

}  // namespace veltrane
