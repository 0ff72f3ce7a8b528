#pragma once
// "Login Information": logs in to the default account of "VLTServers.ini" with the user name
// and password typed here. OK (or Return in the user name or password) closes the dialog only
// after a proved login; the connection is then the dialog's answer. The account's server is
// opened while the dialog shows, so that OK waits only for the password check.

#include <optional>
#include <string>

#include "app/servers_file.h"
#include "common/ar/server_connection.h"
#include "common/ui/bdialog.h"

class wxComboBox;
class wxInitDialogEvent;
class wxTextCtrl;

namespace veltrane {

/// What the dialog starts from: the accounts file it reads the default account from.
struct LoginInput {
  std::string serversPath = ServersFilePath();
};

class Login : public CBDialog {
 public:
  Login(wxWindow* parent, LoginInput input = {});
  /// Wipes the dialog's copies of the password.
  ~Login() override;

  /// After wxID_OK: the proved connection.
  const ServerConnection& Connection() const { return m_connection; }
  /// The default account shown, as last read.
  const DefaultServer& Default() const { return m_default; }

  /// Reads the default account from the accounts file (what the file does not give keeps its
  /// value), shows its server and starts opening it.
  void ReadDefaultServer();
  /// Logs in with what the dialog holds; true when the login was proved. On false the person
  /// has been told why and the dialog stays (with the focus in the user name when it lacked).
  bool TryLogin();
  /// The control that gets the focus when the dialog shows and after Accounts: the user name
  /// while it is empty, else the password.
  wxWindow* InitialFocus() const;

  void OnOK(wxCommandEvent& event);
  void OnAccounts(wxCommandEvent& event);

  wxComboBox* userCombo = nullptr;     ///< 50251 "User Name:"
  wxTextCtrl* passwordEdit = nullptr;  ///< 50249 "Password:"
  wxTextCtrl* serverEdit = nullptr;    ///< 50362 "Server:"

 private:
  void BindEvents();
  void OnInitDialog(wxInitDialogEvent& event);

  LoginInput m_input;
  DefaultServer m_default;
  ServerConnection m_connection;
};

/// Runs the dialog over no parent (the server window does not exist yet): the proved
/// connection, or none when it was cancelled. The prompt every new server window logs in with.
std::optional<ServerConnection> AskForLogin();

}  // namespace veltrane
