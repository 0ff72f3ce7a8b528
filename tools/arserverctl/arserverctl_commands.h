#pragma once
// The commands of arserverctl. Servers are named as the API names them and found in the
// server directory (VELTRANE_SERVER_DIR, see arapi/server_directory.h).
//
//   create <server> --admin <user> [--port <n>] [--max-entries <n>]
//                                                    a new, empty server and its administrator;
//                                                    an entry search returns at most n entries
//   import <server> <file.def>...                    store the definitions of the files
//   export <server> [--form <name>]... [--active-link <name>]... [--menu <name>]...
//          [--container <name>]... [--image <name>]... [--entries <form>]...
//                                                    (none: everything, entries last)
//   user <server> <user> [--group <group>]...        add a user or set a user's password/groups
//   sql <server> --user <user> <statement>           run one statement, print its rows
//   generate <server> --admin <user> [--port n] [--max-entries n] [--seed n] [--forms n]
//            [--fields n] [--active-links n] [--actions n] [--action-weights type:weight,...]
//            [--menus n] [--containers n] [--images n] [--entries n] [--big-form-entries n]
//   demo <server> [--demo-dir <folder>] [--password-file <file>]
//   --help, --version                                the usage or the version, on standard output
//
// Options are "--name value" or "--name=value"; an option a command does not take, or a word
// too many, is refused (status 2). Passwords come from VELTRANE_PASSWORD (demo:
// VELTRANE_DEMO_PASSWORD and VELTRANE_DEMO_USER_PASSWORD, made up when not set) or a prompt; a
// new password is asked twice, and an empty one is refused.

#include <ostream>
#include <string>
#include <vector>

namespace arserverctl {

/// Runs one command; returns the process exit code (0 done, 1 failed, 2 bad usage) after
/// writing results (and the usage or version asked for) to out and messages to err.
int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace arserverctl
