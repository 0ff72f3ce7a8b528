/*
 * Shows the login fields under a banner and turns what is typed into a server connection. The
 * default account is read first, on construction and again after the accounts dialog, and its
 * server is prepared at once; OK then sends the account, name and password to LogIn, and the
 * dialog ends only when a connection comes back. That connection is held in m_connection until the
 * caller copies it, and the destructor wipes what the dialog still holds. AskForLogin runs this
 * whole course for callers that only want the result.
 */
#include "app/ui/login_dialog.h"

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/server_login.h"
#include "app/ui/accounts_dialog.h"
#include "common/password_wipe.h"
#include "common/ui/dialog_buttons.h"
#include "common/ui/wx_string.h"
#include "resources/ids.h"

namespace veltrane {

Login::Login(wxWindow* parent, LoginInput input)
    : CBDialog(parent, ids::kLoginDialog, "Login Information"), m_input(std::move(input)) {
  SetBitmapMode(static_cast<int>(BitmapMode::TopCentre));
  SetBitmap(ids::kBannerBitmap);

  const wxSize field = FromDIP(wxSize(240, -1));
  // Return in either field presses OK at once: the toolkit would first show the default
  // button pressed for a quarter of a second.
  userCombo = new wxComboBox(this, ids::kLoginUser, wxString(), wxDefaultPosition, field, 0,
                             nullptr, wxTE_PROCESS_ENTER);
  passwordEdit = new wxTextCtrl(this, ids::kLoginPassword, wxString(), wxDefaultPosition, field,
                                wxTE_PASSWORD | wxTE_PROCESS_ENTER);
  serverEdit =
      new wxTextCtrl(this, ids::kLoginServer, wxString(), wxDefaultPosition, field, wxTE_READONLY);

  const int gap = FromDIP(6);
  auto* fields = new wxFlexGridSizer(2, gap, 2 * gap);
  for (const auto& [caption, control] : {std::pair<const char*, wxWindow*>{"User Name:", userCombo},
                                         {"Password:", passwordEdit},
                                         {"Server:", serverEdit}}) {
    fields->Add(new wxStaticText(this, wxID_ANY, caption), wxSizerFlags().CenterVertical());
    fields->Add(control, wxSizerFlags().Expand());
  }

  wxSizer* buttons = CreateDialogButtons(this, {"OK", "Cancel"},
                                         {new wxButton(this, ids::kLoginAccounts, "Accounts")});

  auto* sizer = new wxBoxSizer(wxVERTICAL);
  // The banner is a bitmap and no child control, so the sizer must leave its height free, and the
  // minimum width below keeps the dialog as wide as the picture.
  sizer->AddSpacer(BannerHeight());
  sizer->Add(fields, wxSizerFlags().Center().Border(wxALL, 2 * gap));
  sizer->Add(buttons, wxSizerFlags().Expand().Border(wxALL, 2 * gap));
  sizer->SetMinSize(wxSize(BannerWidth(), 0));
  SetSizerAndFit(sizer);
  CentreOnParent();

  // The default account must be read before its user name can be put in the box.
  ReadDefaultServer();
  userCombo->SetValue(ToWx(m_default.user));
  BindEvents();
}

Login::~Login() {
  // A caller must have copied the connection before the dialog goes, since its password is wiped
  // here.
  WipePassword(m_connection.control);
  passwordEdit->ChangeValue(wxString());
}

void Login::BindEvents() {
  Bind(wxEVT_INIT_DIALOG, &Login::OnInitDialog, this);
  Bind(wxEVT_BUTTON, &Login::OnOK, this, wxID_OK);
  userCombo->Bind(wxEVT_TEXT_ENTER, &Login::OnOK, this);
  passwordEdit->Bind(wxEVT_TEXT_ENTER, &Login::OnOK, this);
  Bind(wxEVT_BUTTON, &Login::OnAccounts, this, ids::kLoginAccounts);
}

void Login::ReadDefaultServer() {
  // The present values go in as the fallback, so an entry absent from the file leaves the earlier
  // one standing.
  m_default = ReadDefaultServerFile(m_input.serversPath, m_default);
  serverEdit->ChangeValue(ToWx(m_default.server));
  PrepareLogin(m_default);
}

wxWindow* Login::InitialFocus() const {
  if (userCombo->GetValue().empty()) return userCombo;
  return passwordEdit;
}

void Login::OnInitDialog(wxInitDialogEvent& event) {
  event.Skip();
  InitialFocus()->SetFocus();
}

bool Login::TryLogin() {
  // The account goes along as last read; only the name and password come from the controls.
  LoginRequest request{m_default, FromWx(userCombo->GetValue()), FromWx(passwordEdit->GetValue())};
  std::optional<ServerConnection> connection = LogIn(request);
  // The typed password is wiped from the request before the outcome is looked at, so the failing
  // path leaves no copy in it either.
  WipeText(request.password);
  if (!connection) {
    if (NeedsUserName(request)) userCombo->SetFocus();
    return false;
  }
  // The member takes its copy first; wiping the local one earlier would store a connection without
  // its password.
  m_connection = *connection;
  WipePassword(connection->control);
  return true;
}

void Login::OnOK(wxCommandEvent&) {
  if (TryLogin()) EndModal(wxID_OK);
}

void Login::OnAccounts(wxCommandEvent&) {
  {
    // The inner block destroys the accounts dialog before the file is read again and the focus is
    // set.
    Accounts accounts(this, m_input.serversPath);
    accounts.ShowModal();
  }
  ReadDefaultServer();
  // A name already typed is kept, even when the default account has changed; only an empty box
  // takes the new default.
  if (userCombo->GetValue().empty()) userCombo->SetValue(ToWx(m_default.user));
  // With a user name there, the next thing typed is the password: in the user name box, which
  // selects its text when it takes the focus, it would replace the name.
  InitialFocus()->SetFocus();
}

std::optional<ServerConnection> AskForLogin() {
  Login login(nullptr);
  if (login.ShowModal() != wxID_OK) return std::nullopt;
  // The returned copy is made before the local dialog is destroyed, and so before its destructor
  // wipes the password.
  return login.Connection();
}

}  // namespace veltrane
