#include "serverwindow/sql_commands_file.h"

#include "common/settings/app_folders.h"
#include "common/settings/settings_file.h"
#include "exports/file_replace.h"

namespace veltrane {
namespace {

// Every line break (CR LF, LF or a lone CR) as one blank.
std::string OneLine(std::string_view value) {
  std::string line;
  line.reserve(value.size());
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (value[i] == '\r' && i + 1 < value.size() && value[i + 1] == '\n') ++i;
    line.push_back(value[i] == '\r' || value[i] == '\n' ? ' ' : value[i]);
  }
  return line;
}

}  // namespace

std::string SqlCommandsFilePath() { return UserDataFolder() + "VLTSQL.ini"; }

std::vector<SqlCommand> ParseSqlCommands(std::string_view text) {
  std::vector<SqlCommand> commands;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.starts_with(kSqlCommandNameTag)) {
      commands.push_back({std::string(line.substr(kSqlCommandNameTag.size())), {}});
    } else if (!commands.empty()) {
      commands.back().command.append(line);
    }
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return commands;
}

std::string FormatSqlCommands(const std::vector<SqlCommand>& commands) {
  std::string bytes;
  for (const SqlCommand& command : commands) {
    bytes.append(kSqlCommandNameTag);
    bytes.append(OneLine(command.name));
    bytes.append("\r\n");
    // The reader joins a statement's lines with nothing between, so a line break inside one
    // is written as the blank it stands for in SQL.
    bytes.append(OneLine(command.command));
    bytes.append("\r\n");
  }
  return bytes;
}

std::vector<SqlCommand> LoadSqlCommands(const std::string& path) {
  const SettingsFileRead file = ReadSettingsFile(path);
  if (file.state != SettingsFileState::Read) return {};
  return ParseSqlCommands(file.bytes);
}

bool SaveSqlCommands(const std::string& path, const std::vector<SqlCommand>& commands) {
  return ReplaceFile(path, FormatSqlCommands(commands));
}

}  // namespace veltrane
