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

/// Writes the accounts to the file at path; false, with the file as it was, when it cannot be
/// written.
bool SaveServers(const std::string& path, const std::vector<ServerAccount>& accounts);

/// The default account of a file's text: the last "[DSERVER]" block wins, with its "[DPORT]"
/// and "[DUSER]" lines when they follow it. What the text does not supply keeps its value in
/// previous, so a file without a default account changes nothing.
DefaultServer ReadDefaultServer(std::string_view text, DefaultServer previous = {});

/// ReadDefaultServer on the file at path; previous when the file is missing.
DefaultServer ReadDefaultServerFile(const std::string& path, DefaultServer previous = {});

}  // namespace veltrane
