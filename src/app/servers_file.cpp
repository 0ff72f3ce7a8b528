#include "app/servers_file.h"

#include "common/settings/app_folders.h"
#include "common/settings/settings_file.h"
#include "exports/file_replace.h"

namespace veltrane {
namespace {

// The file's lines, each without its CR LF or LF.
std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

// The tags of one kind of account, in the order their lines follow each other.
struct Tags {
  std::string_view server, port, user, notes;
};
constexpr Tags kOrdinary{"[SERVER]", "[PORT]", "[USER]", "[NOTES]"};
constexpr Tags kDefault{"[DSERVER]", "[DPORT]", "[DUSER]", "[DNOTES]"};

// Takes the value of lines[i] into value when the line carries tag, and moves on to the
// next line; otherwise stays on the line.
void TakeTagged(const std::vector<std::string_view>& lines, std::size_t& i, std::string_view tag,
                std::string& value) {
  if (i < lines.size() && lines[i].starts_with(tag)) {
    value = std::string(lines[i].substr(tag.size()));
    ++i;
  }
}

// Reads the account whose server line is lines[i]; leaves i on the line after the account's
// last line, or after the first line that carried none of its tags.
ServerAccount ReadAccount(const std::vector<std::string_view>& lines, std::size_t& i,
                          const Tags& tags) {
  ServerAccount account;
  account.server = std::string(lines[i].substr(tags.server.size()));
  ++i;
  TakeTagged(lines, i, tags.port, account.port);
  TakeTagged(lines, i, tags.user, account.user);
  const std::size_t before = i;
  TakeTagged(lines, i, tags.notes, account.notes);
  if (i == before && i < lines.size()) ++i;  // the line is passed over whatever it holds
  return account;
}

std::string OneLine(std::string value) {
  for (char& c : value) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  return value;
}

// A file that is missing or cannot be read (a folder, a pipe, ... in its place) holds no
// accounts, as the login expects.
std::string ReadWholeFile(const std::string& path, bool& found) {
  SettingsFileRead file = ReadSettingsFile(path);
  found = file.state == SettingsFileState::Read;
  return std::move(file.bytes);
}

}  // namespace

std::string ServersFilePath() { return UserDataFolder() + "VLTServers.ini"; }

std::vector<ServerAccount> ParseServers(std::string_view text) {
  const std::vector<std::string_view> lines = Lines(text);
  std::vector<ServerAccount> accounts;
  for (std::size_t i = 0; i < lines.size();) {
    const bool ordinary = lines[i].starts_with(kOrdinary.server);
    if (!ordinary && !lines[i].starts_with(kDefault.server)) {
      ++i;
      continue;
    }
    accounts.push_back(ReadAccount(lines, i, ordinary ? kOrdinary : kDefault));
    if (!ordinary) {
      for (ServerAccount& earlier : accounts) earlier.isDefault = false;
      accounts.back().isDefault = true;
    }
  }
  return accounts;
}

std::string FormatServers(const std::vector<ServerAccount>& accounts) {
  std::string bytes;
  for (const ServerAccount& account : accounts) {
    const Tags& tags = account.isDefault ? kDefault : kOrdinary;
    for (const auto& [tag, value] :
         {std::pair{tags.server, &account.server}, std::pair{tags.port, &account.port},
          std::pair{tags.user, &account.user}, std::pair{tags.notes, &account.notes}}) {
      bytes.append(tag);
      bytes.append(OneLine(*value));
      bytes.append("\r\n");
    }
  }
  return bytes;
}

std::vector<ServerAccount> LoadServers(const std::string& path) {
  return ReadServersFile(path).accounts;
}

ServersFileRead ReadServersFile(const std::string& path) {
  const SettingsFileRead file = ReadSettingsFile(path);
  ServersFileRead read;
  if (file.state == SettingsFileState::Damaged) {
    read.readable = false;
    read.reason = file.reason;
  } else {
    read.accounts = ParseServers(file.bytes);
  }
  return read;
}

std::string ServersFileUnreadableText(const std::string& path, const std::string& reason) {
  return "The accounts file \"" + path + "\" " + reason +
         ", so no account could be read from it. The file will be left as it is: OK saves no "
         "list over it.";
}

bool SaveServers(const std::string& path, const std::vector<ServerAccount>& accounts) {
  return ReplaceFile(path, FormatServers(accounts));
}

ServersSave SaveServersOnOk(const std::string& path, const ServersFileRead& opened,
                            const std::vector<ServerAccount>& accounts) {
  if (!opened.readable) {
    if (accounts == opened.accounts) return {};
    return {false, "The accounts were not saved: the accounts file \"" + path + "\" " +
                       opened.reason +
                       ", and a file that could not be read is not written over. Press Cancel "
                       "to close without saving."};
  }
  const FileWriteResult written = WriteWholeFile(path, FormatServers(accounts));
  if (written.written) return {};
  return {false, "The accounts could not be saved in \"" + path + "\" (" + written.reason +
                     "); the file was left as it was."};
}

DefaultServer ReadDefaultServer(std::string_view text, DefaultServer previous) {
  const std::vector<std::string_view> lines = Lines(text);
  for (std::size_t i = 0; i < lines.size();) {
    if (!lines[i].starts_with(kDefault.server)) {
      ++i;
      continue;
    }
    previous.server = std::string(lines[i].substr(kDefault.server.size()));
    ++i;
    TakeTagged(lines, i, kDefault.port, previous.port);
    const std::size_t before = i;
    TakeTagged(lines, i, kDefault.user, previous.user);
    if (i == before && i < lines.size()) ++i;
  }
  return previous;
}

DefaultServer ReadDefaultServerFile(const std::string& path, DefaultServer previous) {
  bool found = false;
  const std::string text = ReadWholeFile(path, found);
  return found ? ReadDefaultServer(text, previous) : previous;
}

}  // namespace veltrane
