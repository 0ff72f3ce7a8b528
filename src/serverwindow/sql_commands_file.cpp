#include "serverwindow/sql_commands_file.h"

#include "common/app_folders.h"
#include "common/file_replace.h"
#include "common/settings_file.h"

namespace veltrane {
namespace {

std::string OneLine(std::string value) {
  for (char& c : value) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  return value;
}

// Every line break of a statement (CR LF, LF or a lone CR) as CR LF.
void AppendWithCrLf(std::string& bytes, std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
      bytes.append("\r\n");
    } else if (text[i] == '\n') {
      bytes.append("\r\n");
    } else {
      bytes.push_back(text[i]);
    }
  }
}

}  // namespace

std::string SqlCommandsFilePath() { return UserDataFolder() + "VLTSQL.ini"; }

std::vector<SqlCommand> ParseSqlCommands(std::string_view text) {
  std::vector<SqlCommand> commands;
  bool firstLineOfStatement = true;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.starts_with(kSqlCommandNameTag)) {
      commands.push_back({std::string(line.substr(kSqlCommandNameTag.size())), {}});
      firstLineOfStatement = true;
    } else if (!commands.empty()) {
      // Joined with nothing between, the lines of a statement written on several lines would
      // run words together ("name" and "FROM x" into "nameFROM x").
      if (!firstLineOfStatement) commands.back().command.push_back('\n');
      commands.back().command.append(line);
      firstLineOfStatement = false;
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
    AppendWithCrLf(bytes, command.command);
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
