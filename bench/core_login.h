#pragma once
// The login of the Login dialog's OK on the shared generated server, as the server window
// waits for it: the server opened afresh (no login of this process kept), the password checked
// at libsodium's interactive cost and the proving statement run.

#include <cstdlib>

#include "app/server_login.h"
#include "arapi/server_session.h"
#include "generated_server.h"
#include "goal_table.h"

namespace bench {

/// The wall time of one login as the generated server's administrator, in ms; aborts when the
/// login fails.
inline double CoreLoginMs() {
  arapi::ResetServerSessions();
  veltrane::LoginRequest request;
  request.account.server = SharedServer();
  request.account.user = "Bench";
  request.user = "Bench";
  request.password = kPassword;
  const Stopwatch watch;
  if (!veltrane::LogIn(request)) std::abort();
  return watch.WallMs();
}

}  // namespace bench
