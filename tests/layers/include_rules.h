#pragma once
// The walls between the program's layers: which folder of src/ may include which, read from a
// table file, and the includes of a source tree that break them.

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace veltrane::layers {

struct IncludeRules {
  std::map<std::string, std::set<std::string>> allowed;  ///< folder -> folders it may include
  std::set<std::string> everything;                      ///< folders that may include any folder
  std::set<std::string> privateFolders;                  ///< folders no other folder may include
};

/// Reads the table's text; none and the reason (with its line) when a line cannot be read.
std::optional<IncludeRules> ParseIncludeRules(const std::string& text, std::string* error);

/// Whether a file in folder may include a header of target.
bool MayInclude(const IncludeRules& rules, const std::string& folder, const std::string& target);

/// One include that breaks the rules.
struct Violation {
  std::string file;  ///< relative to the tree's root
  int line = 0;
  std::string included;
  bool operator==(const Violation&) const = default;
};

/// Every #include "x/..." of the .h and .cpp files under root that its folder may not include,
/// by file and line.
std::vector<Violation> FindViolations(const std::filesystem::path& root, const IncludeRules& rules);

}  // namespace veltrane::layers
