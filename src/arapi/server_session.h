#pragma once
// What every call does first: find the server the control record names, check the port, open
// its database, and check the user and password. Open servers and proved logins are kept in
// one small process-wide cache, so a call costs one look-up of the user, not a password hash:
// a login is proved once per (server file, user, password) and proved again when the stored
// hash changes (a new password), the password given changes, or the file is replaced. The
// cache holds no password, only a keyed digest of it. What is kept of a server (its port, its
// users) is read again after anyone committed to the file, which a call sees without reading
// the file (see WalChangeWatch). Whether the file at the server's path is still the one opened
// takes a question to the file system, asked on every call, or once per server in a
// ServerCallBatch. Within a batch, a call that gives the same control record as the call that
// last proved a login takes that login without digesting the password again: the batch keeps
// the record's login, password included, for as long as it lives (its caller holds the same
// record), and wipes it when it ends. A server may also be opened ahead of its first call, on a
// thread of its own (PrepareServerSession); it enters the cache once it is open.

#include <memory>
#include <string>

#include "arserver/server_store.h"
#include "arserver/user_directory.h"
#include "arvocab/ar_errors.h"
#include "arvocab/ar_types.h"

namespace arapi {

/// An open server and the user the control record proved to be.
struct ServerSession {
  arserver::ServerStore& store;
  std::shared_ptr<const arserver::UserRecord> user;  ///< never null
  arserver::Database& Db() { return store.Db(); }
};

/// The session of a call; none and the status (network error, unreadable, locked, not a
/// server, login failed) when the call cannot go ahead.
std::optional<ServerSession> OpenServerSession(const ARControlStruct* control,
                                               ARStatusList* status);

/// Like OpenServerSession, and the user must be in the Administrator group (else the refusal
/// given).
std::optional<ServerSession> OpenAdministratorSession(const ARControlStruct* control,
                                                      ARStatusList* status, ARError refusal);

/// The port ARSetServerPort put into a control record (0: none).
int ControlPort(const ARControlStruct& control);
void SetControlPort(ARControlStruct& control, int port);

/// Starts opening the named server's file on a thread of its own, so that the login that is
/// about to name it (the person is still typing the password) finds the file open and its
/// schema read. A call that names the server meanwhile waits for that open rather than opening
/// the file a second time. Nothing is told of a failure: the first call that names the server
/// then opens the file itself and reports why it cannot. Does nothing for a name that names no
/// server, a server that is open, or one that is being opened.
void PrepareServerSession(const std::string& server);

/// Closes every cached server (for tests that replace files and for a clean exit), once the
/// servers being opened in the background are open.
void ResetServerSessions();

/// A stretch of calls that reads one server file from start to end: while a batch lives, the
/// calls its thread makes ask the file system only once per server whether the file at the
/// server's path is still the file opened, and find the server directory once (a search makes
/// thousands of calls, and the questions cost more than most of them). Commits made by other
/// programs to that file are still seen by the very next call; a file removed or replaced while
/// the batch lives is noticed by the first call after the batch (the batch's calls go on reading
/// the file they began with). Batches may nest; the outermost one counts.
class ServerCallBatch {
 public:
  ServerCallBatch();
  ~ServerCallBatch();
  ServerCallBatch(const ServerCallBatch&) = delete;
  ServerCallBatch& operator=(const ServerCallBatch&) = delete;
};

}  // namespace arapi
