// The "layers" test: every include under a source tree against the table of allowed includes.
// Usage: layers_check <src folder> <table file>. Lists each include that breaks the table and
// exits with 1 when there is one, 2 when the table cannot be read.

#include <fstream>
#include <iostream>
#include <sstream>

#include "include_rules.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: layers_check <src folder> <table file>\n";
    return 2;
  }
  std::ifstream table(argv[2]);
  std::ostringstream text;
  text << table.rdbuf();
  std::string error;
  const auto rules = veltrane::layers::ParseIncludeRules(text.str(), &error);
  if (!table || !rules) {
    std::cerr << argv[2] << ": " << (table ? error : "cannot be read") << "\n";
    return 2;
  }
  const auto violations = veltrane::layers::FindViolations(argv[1], *rules);
  for (const auto& violation : violations) {
    std::cerr << violation.file << ":" << violation.line << ": may not include "
              << violation.included << "/\n";
  }
  if (violations.empty()) std::cout << "Every include keeps to its layer.\n";
  return violations.empty() ? 0 : 1;
}
