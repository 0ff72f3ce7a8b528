#pragma once
// "VLTSQL.ini": the SQL commands the person keeps by name. Two lines per command, CR LF line
// ends, in list order:
//   [SQL_COMMAND_NAME]name
//   command
// There is no header and no count; no commands give an empty file.

#include <string>
#include <string_view>
#include <vector>

namespace veltrane {

/// One saved command: its name (may be empty) and its statement (may be empty).
struct SqlCommand {
  std::string name;
  std::string command;
  bool operator==(const SqlCommand&) const = default;
};

/// The tag that starts a command's name line.
inline constexpr std::string_view kSqlCommandNameTag = "[SQL_COMMAND_NAME]";

/// The file's path: "VLTSQL.ini" in the per-user data folder.
std::string SqlCommandsFilePath();

/// The commands of a file's text (LF or CR LF line ends). Each line that starts with the tag
/// (exactly, upper case) starts a command named by the rest of the line; every other line
/// belongs to the statement of the command before it, appended with nothing between the lines.
/// Lines before the first name line are dropped.
std::vector<SqlCommand> ParseSqlCommands(std::string_view text);

/// The file's bytes for the commands, in order: "[SQL_COMMAND_NAME]name" and the statement,
/// each line ended by CR LF. A line break in a name or a statement would start a line of its
/// own, so it is written as a blank.
std::string FormatSqlCommands(const std::vector<SqlCommand>& commands);

/// The commands of the file at path; none when it is missing or cannot be read (a folder, a
/// pipe or a device in its place included).
std::vector<SqlCommand> LoadSqlCommands(const std::string& path);

/// Writes the commands to the file at path; false, with the file as it was, when it cannot be
/// written.
bool SaveSqlCommands(const std::string& path, const std::vector<SqlCommand>& commands);

}  // namespace veltrane
