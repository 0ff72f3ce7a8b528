#pragma once
// The login of a server window: the control record filled from what the person typed and the
// default account, the account's port set, and the login proved with one statement that every
// server answers with rows.

#include <optional>
#include <string>

#include "app/servers_file.h"
#include "arvocab/ar_types.h"
#include "common/ar/server_connection.h"

namespace veltrane {

inline constexpr const char* kServerNotSelected = "Server not selected, check Accounts";
inline constexpr const char* kCouldNotInitialize = "Could not initialize the AR System.";
inline constexpr const char* kUnableToLogin = "Unable to login to a server.";
inline constexpr const char* kUserNameNeeded =
    "A user name is needed to log in: type it in User Name.";
/// The statement that proves a login.
inline constexpr const char* kLoginProvingStatement = "SELECT schemaId FROM arschema";

/// What the Login dialog hands over when OK is pressed.
struct LoginRequest {
  DefaultServer account;  ///< the default account the login goes to
  std::string user;       ///< as typed
  std::string password;   ///< as typed
};

/// Starts opening the account's server while the person types the password, so that OK finds
/// its file open (see arapi::PrepareServerSession); what goes wrong is told by the login itself.
void PrepareLogin(const DefaultServer& account);

/// Fills the control record for the login: cache id 0, the user name cut to 254 characters,
/// the password to 30 and the server name to 64; every other byte zero.
void FillLoginControl(arapi::ARControlStruct& control, const std::string& user,
                      const std::string& password, const std::string& server);

/// The account's port text read as a decimal number (leading blanks and a sign allowed, reading
/// stops at the first other character, values past the int range stay at its ends); 0 when it
/// is empty or holds no digits. Only a number above 0 is set on the control record.
int LoginPort(const std::string& portText);

/// Runs the proving statement with the server's messages shown; true when it gave at least one
/// row.
bool VerifyLogin(arapi::ARControlStruct control, arapi::ARStatusList status);

/// Whether the request lacks the user name (none typed, or only blanks): the server is then not
/// asked.
bool NeedsUserName(const LoginRequest& request);

/// The login of OK: no default server gives "Server not selected, check Accounts", and no user
/// name kUserNameNeeded, neither asking the server; otherwise the API is initialised ("Could not
/// initialize the AR System." when it refuses, and the login goes on), the control record filled,
/// the account's port set when it is above 0, and the login proved. Returns the connection, or none
/// after "Unable to login to a server." (the status list of a refused port or statement shows
/// first). The hourglass shows while the server is asked.
std::optional<ServerConnection> LogIn(const LoginRequest& request);

}  // namespace veltrane
