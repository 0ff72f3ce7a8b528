#pragma once
// The connection of one server window: what its login proved, kept for the window's life.

#include <string>

#include "arvocab/ar_types.h"

namespace veltrane {

/// Filled once by the server window's login; never changed afterwards. Every call to the server
/// gets a copy of the control record and a status list of its own.
struct ServerConnection {
  arapi::ARControlStruct control;  ///< the API's control record (user, password, server)
  arapi::ARStatusList status;      ///< stays empty; the access routines take it by value
  std::string userName;            ///< the user name as typed in the login
  std::string serverName;          ///< the default account's server name
  std::string port;                ///< the default account's port text (may be empty)
};

}  // namespace veltrane
