#pragma once
// "VLTServers.ini": the person's server accounts, one of them the default. Four tagged lines
// per account, CR LF line ends:
//   [SERVER]name  [PORT]port  [USER]user  [NOTES]notes
// the default account with the tags [DSERVER], [DPORT], [DUSER] and [DNOTES] instead. A tag is
// followed directly by its value, the rest of the line. No password is ever stored.

#include <string>
#include <string_view>
#include <vector>

namespace veltrane {

/// One server account.
struct ServerAccount {
  std::string server;
  std::string port;  ///< the TCP port as typed; may be empty
  std::string user;  ///< the default user name; may be empty
  std::string notes;
  bool isDefault = false;
  bool operator==(const ServerAccount&) const = default;
};

/// The default account as the login reads it.
struct DefaultServer {
  std::string server;
  std::string port;
  std::string user;
  bool operator==(const DefaultServer&) const = default;
};

/// The file's path: "VLTServers.ini" in the per-user data folder.
std::string ServersFilePath();

/// The accounts of a file's text (LF or CR LF line ends). An account starts at a "[SERVER]" or
/// "[DSERVER]" line; its port, user and notes lines follow in that order, each optional; a
/// line that carries none of them is passed over, not read as the start of another account.
/// Other lines are skipped. Only the last default account read stays the default.
std::vector<ServerAccount> ParseServers(std::string_view text);

/// The file's bytes for the accounts, in order. Line breaks inside a value would split it
/// into lines of their own, so they are written as blanks.
std::string FormatServers(const std::vector<ServerAccount>& accounts);

/// The accounts of the file at path; none when it is missing or cannot be read (a folder, a
/// pipe or a device in its place included).
std::vector<ServerAccount> LoadServers(const std::string& path);

/// What reading the accounts file gave the Accounts dialog.
struct ServersFileRead {
  std::vector<ServerAccount> accounts;
  bool readable = true;  ///< false when a file is there that could not be read
  std::string reason;    ///< why not: "is a folder", "cannot be opened (...)", ...
};

/// The accounts of the file at path, and whether the file could be read (a missing file can:
/// it holds no accounts).
ServersFileRead ReadServersFile(const std::string& path);

/// The message shown when the Accounts dialog opens on a file that could not be read.
std::string ServersFileUnreadableText(const std::string& path, const std::string& reason);

/// Writes the accounts to the file at path; false, with the file as it was, when it cannot be
/// written.
bool SaveServers(const std::string& path, const std::vector<ServerAccount>& accounts);

/// What OK in the Accounts dialog did.
struct ServersSave {
  bool close = true;  ///< the dialog may close: the list was saved or there was nothing to save
  std::string error;  ///< why the list was not saved, for an error box; empty when nothing failed
};

/// OK in the Accounts dialog with the accounts of the list, for the file at path as the dialog
/// read it when it opened. The list is written to the file, unless the file could not be read
/// then: a file that was never read is never written over, and a list left as it was (empty)
/// has nothing to save. A changed list that cannot be saved, for that reason or because the
/// write failed, keeps the dialog open with the error.
ServersSave SaveServersOnOk(const std::string& path, const ServersFileRead& opened,
                            const std::vector<ServerAccount>& accounts);

/// The default account of a file's text: the last "[DSERVER]" block wins, with its "[DPORT]"
/// and "[DUSER]" lines when they follow it. What the text does not supply keeps its value in
/// previous, so a file without a default account changes nothing.
DefaultServer ReadDefaultServer(std::string_view text, DefaultServer previous = {});

/// ReadDefaultServer on the file at path; previous when the file is missing.
DefaultServer ReadDefaultServerFile(const std::string& path, DefaultServer previous = {});

}  // namespace veltrane
