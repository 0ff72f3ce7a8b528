/*
 * Reads a profile and hands on its text only when every line passes the check. ReadProfileFile
 * loads the bytes up to a size limit and gives them to ProfileProblem, which cuts them into lines
 * for LineProblem to judge as blank, comment, group or key=value. The first fault ends the check,
 * and its reason is returned in place of the text.
 */
#include "app/profile_file.h"

#include "arvocab/ar_excerpt.h"
#include "common/settings/app_folders.h"
#include "common/settings/settings_file.h"

namespace veltrane {
namespace {

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// Whether the text is printable UTF-8 (a tab allowed) without any of the forbidden bytes.
bool Printable(std::string_view text, std::string_view forbidden) {
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x80) {
      // A multi-byte character is stepped over whole, so its later bytes are not judged on their
      // own.
      const std::size_t length = arapi::Utf8SequenceLength(text, i);
      if (length == 0) return false;
      i += length;
      continue;
    }
    if ((c < 0x20 && c != '\t') || c == 0x7f ||
        forbidden.find(static_cast<char>(c)) != forbidden.npos) {
      return false;
    }
    ++i;
  }
  return true;
}

// The characters the toolkit writes in a name without escaping it.
bool NameIsGood(std::string_view name) {
  if (name.empty()) return false;
  for (const char c : name) {
    const bool alphanumeric =
        (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    if (!alphanumeric && std::string_view("@_-.*%()").find(c) == std::string_view::npos) {
      return false;
    }
  }
  return true;
}

bool GroupNameIsGood(std::string_view name) {
  std::size_t start = 0;
  while (true) {
    const std::size_t slash = name.find('/', start);
    // Without a further slash the count is huge and substr cuts it at the end of the name. An
    // empty part is refused, so "a//b" and "a/" both fail.
    if (!NameIsGood(name.substr(start, slash - start))) return false;
    if (slash == std::string_view::npos) return true;
    start = slash + 1;
  }
}

bool ValueIsGood(std::string_view value) {
  if (!Printable(value, "")) return false;
  // The size test keeps a lone quote from counting as both the opening and the closing one.
  const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
  const std::string_view inner = quoted ? value.substr(1, value.size() - 2) : value;
  for (std::size_t i = 0; i < inner.size(); ++i) {
    if (inner[i] == '"') return false;
    if (inner[i] != '\\') continue;
    // A backslash takes the next character with it, so \" passes where a bare quote is refused. In
    // "a\" the outer quotes come off first, which leaves a backslash with nothing after it, and
    // the value is refused.
    if (++i >= inner.size()) return false;
    if (std::string_view("\\nrt\"").find(inner[i]) == std::string_view::npos) return false;
  }
  return true;
}

// Why one line is no line of a profile; empty when it is one.
std::string LineProblem(std::string_view line) {
  if (!Printable(line, "")) return "a line holds control characters or bytes that are no UTF-8";
  if (line.empty() || line.front() == ';' || line.front() == '#') return {};
  if (line.front() == '[') {
    if (line.back() != ']') return "a group line does not end with ']'";
    // A lone "[" has already failed the test for ']', so the line has at least two characters and
    // size - 2 cannot wrap.
    if (!GroupNameIsGood(line.substr(1, line.size() - 2))) return "a group name is not valid";
    return {};
  }
  // The first '=' splits the line, so a value may hold more of them: a=b=c gives the key a and the
  // value b=c.
  const std::size_t equals = line.find('=');
  if (equals == std::string_view::npos) return "a line is neither a group nor key=value";
  const std::string_view key = Trim(line.substr(0, equals));
  if (key.empty()) return "a key is empty";
  if (!NameIsGood(key)) return "a key is not valid";
  if (!ValueIsGood(Trim(line.substr(equals + 1)))) return "a value is not valid";
  return {};
}

}  // namespace

std::optional<std::string> ProfileProblem(std::string_view text) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  int number = 0;
  while (!text.empty()) {
    ++number;
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    while (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // Blank and comment lines are counted too, so the number matches the line in the file. The
    // reason is made of fixed words and quotes nothing from the file.
    const std::string problem = LineProblem(Trim(line));
    if (!problem.empty()) return "line " + std::to_string(number) + ": " + problem;
  }
  return std::nullopt;
}

ProfileRead ReadProfileFile(const std::string& path) {
  SettingsFileRead file = ReadSettingsFile(path, kMaxProfileBytes);
  ProfileRead read;
  if (file.state == SettingsFileState::Missing) return read;
  if (file.state == SettingsFileState::Damaged) {
    read.damaged = true;
    read.reason = file.reason;
    return read;
  }
  if (auto problem = ProfileProblem(file.bytes)) {
    read.damaged = true;
    read.reason = std::move(*problem);
    return read;
  }
  read.text = std::move(file.bytes);
  return read;
}

std::string ProfileFilePath() { return UserDataFolder() + kProfileFile; }

}  // namespace veltrane
