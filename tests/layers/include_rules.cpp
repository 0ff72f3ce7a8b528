/*
 * Reads the table of allowed includes and applies it to a source tree. Files and include paths are
 * both reduced to a folder name by FolderOf, so MayInclude compares like with like. The ui part of
 * a folder has no row of its own in use: it takes the row of its core folder and gains some rights
 * on top. FindViolations passes each quoted include with a folder to MayInclude and collects the
 * refusals.
 */
#include "include_rules.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace veltrane::layers {
namespace {

// Also strips the carriage return, so a table with Windows line ends reads the same. A text of
// blanks alone returns early, since substr would throw on the position npos.
std::string Trim(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

bool IsUi(const std::string& folder) {
  return folder.size() > 3 && folder.compare(folder.size() - 3, 3, "/ui") == 0;
}

std::string CoreOf(const std::string& folder) {
  return IsUi(folder) ? folder.substr(0, folder.size() - 3) : folder;
}

// The folder a path inside src/ belongs to: its first component, with "/ui" when the second is
// "ui"; "." for a file at the top.
std::string FolderOf(const std::filesystem::path& relative) {
  std::vector<std::string> parts;
  // Only the parts before the file name count, and folders below the second level are ignored:
  // "common/ui/x.h" and "common/ui/deep/x.h" both give "common/ui".
  for (const auto& part : relative.parent_path()) parts.push_back(part.string());
  if (parts.empty()) return ".";
  if (parts.size() > 1 && parts[1] == "ui") return parts[0] + "/ui";
  return parts[0];
}

// The folder an include names: "common/ui/x.h" -> "common/ui", "loaders/x.h" -> "loaders".
std::optional<std::string> IncludedFolder(const std::string& line) {
  const std::string directive = "#include \"";
  const auto start = line.find_first_not_of(" \t");
  // The npos test has to come first, because compare throws when its position lies beyond the
  // text. Includes in angle brackets do not match and give no folder.
  if (start == std::string::npos || line.compare(start, directive.size(), directive) != 0) {
    return std::nullopt;
  }
  const std::string rest = line.substr(start + directive.size());
  const auto close = rest.find('"');
  if (close == std::string::npos) return std::nullopt;
  const std::filesystem::path path(rest.substr(0, close));
  if (!path.has_parent_path()) return std::nullopt;  // a header beside the file
  return FolderOf(path);
}

}  // namespace

// The first unreadable line refuses the whole table, so no half-read rules are returned. The error
// pointer may be null.
std::optional<IncludeRules> ParseIncludeRules(const std::string& text, std::string* error) {
  IncludeRules rules;
  std::istringstream lines(text);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    // Without a "#" find gives npos and substr keeps the whole line. Lines holding just a comment
    // become empty and are skipped, but they are still counted for the error text.
    line = Trim(line.substr(0, line.find('#')));
    if (line.empty()) continue;
    const auto colon = line.find(':');
    if (colon == std::string::npos || Trim(line.substr(0, colon)).empty()) {
      if (error != nullptr) *error = "line " + std::to_string(number) + ": no \"folder:\"";
      return std::nullopt;
    }
    const std::string folder = Trim(line.substr(0, colon));
    std::istringstream words(line.substr(colon + 1));
    // Creates the row even when no word follows, and adds to it when the same folder has a second
    // line.
    std::set<std::string>& allowed = rules.allowed[folder];
    for (std::string word; words >> word;) {
      // "private" is a keyword in the place of a folder: the words after it are the private
      // folders themselves.
      if (folder == "private") {
        rules.privateFolders.insert(word);
      } else if (word == "*") {
        rules.everything.insert(folder);
      } else {
        allowed.insert(word);
      }
    }
  }
  // The loop made a row for the keyword as well; it must not remain as if it were a folder.
  rules.allowed.erase("private");
  return rules;
}

bool MayInclude(const IncludeRules& rules, const std::string& folder, const std::string& target) {
  if (target == folder) return true;
  const std::string core = CoreOf(folder);
  // "mid/ui" is looked up as "mid". A folder without a row gets the empty set and may then include
  // little beyond itself.
  const auto found = rules.allowed.find(folder == "." ? folder : core);
  const std::set<std::string> none;
  const std::set<std::string>& allowed = found == rules.allowed.end() ? none : found->second;
  // A private folder (the shell) is included only by itself and by folders that name it.
  if (rules.privateFolders.contains(target)) {
    return core == CoreOf(target) || allowed.contains(target);
  }
  if (rules.everything.contains(core)) return true;
  // A folder that is not a ui folder needs the exact name in its row, so "low" may not include
  // even its own "low/ui" unless it is listed.
  if (!IsUi(folder)) return allowed.contains(target);
  if (target == core || target == "common/ui" || allowed.contains(target)) return true;
  // The ui part may use the ui part of each folder its core may use: "mid: low" lets "mid/ui"
  // include "low/ui".
  return IsUi(target) && allowed.contains(CoreOf(target));
}

std::vector<Violation> FindViolations(const std::filesystem::path& root, const IncludeRules& rules) {
  std::vector<Violation> violations;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    const auto extension = entry.path().extension();
    if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
    const auto relative = std::filesystem::relative(entry.path(), root);
    const std::string folder = FolderOf(relative);
    std::ifstream in(entry.path());
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
      const auto included = IncludedFolder(line);
      if (included && !MayInclude(rules, folder, *included)) {
        violations.push_back({relative.generic_string(), number, *included});
      }
    }
  }
  // The directory iterator promises no order, so sorting is what makes the result the same from
  // run to run.
  std::sort(violations.begin(), violations.end(), [](const Violation& a, const Violation& b) {
    return a.file != b.file ? a.file < b.file : a.line < b.line;
  });
  return violations;
}

}  // namespace veltrane::layers
