#include "app/server_login.h"

#include <algorithm>
#include <limits>

#include "arapi/ar_operations.h"
#include "arapi/server_session.h"
#include "common/ar/ar_access.h"
#include "common/list/list_sorting.h"
#include "common/messages.h"
#include "common/password_wipe.h"
#include "common/texts/status_list_text.h"

namespace veltrane {
namespace {

bool InitializeApi() {
  arapi::ARControlStruct control;
  arapi::ARStatusList status;
  const int result = arapi::ARInitialization(&control, &status);
  arapi::FreeARStatusList(&status);
  return result < 2;
}

// A port the API refuses would leave the record on the server's own port: the login must not
// then go on as if it reached the account's port.
bool SetPort(arapi::ARControlStruct& control, int port) {
  if (port <= 0) return true;
  arapi::ARStatusList status;
  arapi::ARSetServerPort(&control, control.server, port, 0, &status);
  if (status.empty()) return true;
  ShowStatusList(status, "ARSetServerPort");
  return false;
}

// Built in place and returned without copies, so that no stray copy of the password is left.
std::optional<ServerConnection> ProveLogin(const LoginRequest& request) {
  std::optional<ServerConnection> connection(std::in_place);
  arapi::ARControlStruct& control = connection->control;
  FillLoginControl(control, request.user, request.password, request.account.server);
  if (!SetPort(control, LoginPort(request.account.port)) ||
      !VerifyLogin(control, connection->status)) {
    WipePassword(control);
    connection.reset();
    return connection;
  }
  connection->userName = request.user;
  connection->serverName = request.account.server;
  connection->port = request.account.port;
  return connection;
}

}  // namespace

void PrepareLogin(const DefaultServer& account) {
  if (!account.server.empty()) arapi::PrepareServerSession(account.server);
}

void FillLoginControl(arapi::ARControlStruct& control, const std::string& user,
                      const std::string& password, const std::string& server) {
  control = arapi::ARControlStruct{};
  control.cacheId = 0;
  arapi::SetControlText(control.user, user);
  arapi::SetControlText(control.password, password);
  arapi::SetControlText(control.server, server);
}

int LoginPort(const std::string& portText) {
  return static_cast<int>(std::clamp<std::int64_t>(
      LeadingInteger(portText), std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

bool VerifyLogin(arapi::ARControlStruct control, arapi::ARStatusList status) {
  arapi::ARValueListList rows;
  RunSQL(kLoginProvingStatement, &rows, control, status, true);
  const bool proved = rows.numItems() > 0;
  arapi::FreeARValueListList(&rows);
  WipePassword(control);
  return proved;
}

bool NeedsUserName(const LoginRequest& request) {
  return request.user.find_first_not_of(" \t") == std::string::npos;
}

// A login without a user name is the person's own slip: it is told as such, not as the
// server's refusal of the proving statement.
std::optional<ServerConnection> LogIn(const LoginRequest& request) {
  if (request.account.server.empty()) {
    ShowMessage(kServerNotSelected, true);
    return std::nullopt;
  }
  if (NeedsUserName(request)) {
    ShowMessage(kUserNameNeeded, true);
    return std::nullopt;
  }
  const bool initialized = [] {
    BusyCursor busy;
    return InitializeApi();
  }();
  if (!initialized) ShowPlainMessage(kCouldNotInitialize);
  std::optional<ServerConnection> connection = [&] {
    BusyCursor busy;
    return ProveLogin(request);
  }();
  if (!connection) ShowMessage(kUnableToLogin, true);
  return connection;
}

}  // namespace veltrane
