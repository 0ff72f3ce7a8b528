/*
 * Builds the About box as a column of texts under a banner and opens the web address in the
 * default browser when its button is pressed. The address and the notice come from the
 * configuration through ProfileText, with built-in fallbacks. The constructor sets the banner
 * first, because the layout takes its size from it.
 */
#include "app/ui/about_dialog.h"

#include <wx/button.h>
#include <wx/config.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include "common/application_info.h"
#include "common/ui/dialog_buttons.h"
#include "common/ui/wx_string.h"
#include "resources/ids.h"

namespace veltrane {
namespace {

std::string ProfileText(const char* key, const char* fallback) {
  // With false, wxWidgets does not create a configuration object on demand; if none is set, the
  // fallback is used.
  wxConfigBase* config = wxConfigBase::Get(false);
  if (config == nullptr) return fallback;
  return FromWx(config->Read(wxString("About/") + key, fallback));
}

}  // namespace

std::string CAboutDlg::WebAddress() { return ProfileText("WebAddress", kDefaultWebAddress); }

std::string CAboutDlg::MakerNotice() { return ProfileText("Notice", kDefaultMakerNotice); }

CAboutDlg::CAboutDlg(wxWindow* parent) : CBDialog(parent, ids::kAboutDialog, kAboutCaption) {
  SetBitmapMode(static_cast<int>(BitmapMode::TopCentre));
  SetBitmap(ids::kBannerBitmap);

  const wxSizerFlags line = wxSizerFlags().Border(wxLEFT | wxRIGHT | wxTOP, FromDIP(6));
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->AddSpacer(BannerHeight());
  sizer->Add(new wxStaticText(this, ids::kAboutProduct, kAppTitle), line);
  sizer->Add(new wxStaticText(this, ids::kAboutBuildText, kAboutBuild), line);
  sizer->Add(new wxStaticText(this, ids::kAboutArsVersionText, kAboutArsVersion), line);
  sizer->Add(new wxStaticText(this, ids::kAboutNotice, ToWx(MakerNotice())), line);
  sizer->Add(new wxStaticText(this, wxID_ANY, kAboutMoreInfo), line);
  auto* link = new wxButton(this, ids::kAboutWebLink, ToWx(WebAddress()));
  sizer->Add(link, wxSizerFlags().Border(wxALL, FromDIP(6)));
  sizer->Add(CreateDialogButtons(this, {"OK", nullptr}),
             wxSizerFlags().Expand().Border(wxALL, FromDIP(6)));
  // Keeps the dialog at least as wide as the banner when the texts are narrower; the 0 leaves the
  // height to the contents.
  sizer->SetMinSize(wxSize(BannerWidth(), 0));
  SetSizerAndFit(sizer);
  CentreOnParent();

  Bind(wxEVT_BUTTON, &CAboutDlg::OnWebLink, this, ids::kAboutWebLink);
}

// The address is read again at the click, so it follows the profile even if the button's label was
// made from an earlier value.
void CAboutDlg::OnWebLink(wxCommandEvent&) { wxLaunchDefaultBrowser(ToWx(WebAddress())); }

}  // namespace veltrane
