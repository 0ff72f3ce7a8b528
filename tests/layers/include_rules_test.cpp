/*
 * Runs the include rules on a small table and on source trees written to a temporary folder. The
 * table goes through ParseIncludeRules first, so the tests of MayInclude and FindViolations rest
 * on the parser too.
 */
#include "include_rules.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/temp_folder.h"

namespace veltrane::layers {
namespace {

const char* kRules = R"(# a small table
low:
mid: low
top: mid low
shell: *
.: shell/ui
private: shell
)";

// If the table is refused, the error is reported and empty rules are returned, so the calling test
// can go on without touching an empty optional.
IncludeRules Rules() {
  std::string error;
  auto rules = ParseIncludeRules(kRules, &error);
  EXPECT_TRUE(rules) << error;
  return rules.value_or(IncludeRules{});
}

TEST(IncludeRules, TheTableDecidesAndUiFoldersSeeTheUiBelow) {
  const IncludeRules rules = Rules();
  const struct {
    const char* folder;
    const char* target;
    bool allowed;
  } cases[] = {
      {"mid", "low", true},          {"low", "mid", false},
      {"mid", "mid", true},          {"mid", "top", false},
      {"mid/ui", "mid", true},       {"mid/ui", "low/ui", true},
      {"mid/ui", "low", true},       {"mid/ui", "top/ui", false},
      {"low", "low/ui", false},      {"mid/ui", "common/ui", true},
      {"shell", "top", true},        {"shell/ui", "shell", true},
      {"top", "shell", false},       {"top/ui", "shell/ui", false},
      {".", "shell/ui", true},       {".", "top", false},
      {"unlisted", "low", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MayInclude(rules, c.folder, c.target), c.allowed) << c.folder << " -> " << c.target;
  }
}

TEST(IncludeRules, ALineWithoutAFolderIsRefused) {
  std::string error;
  EXPECT_FALSE(ParseIncludeRules("low:\nno colon here\n", &error));
  EXPECT_EQ(error, "line 2: no \"folder:\"");
}

TEST(IncludeRules, AForbiddenIncludeInATreeIsFoundWithItsLine) {
  testing::TempFolder tree;
  const auto write = [&](const std::string& file, const std::string& text) {
    std::filesystem::create_directories((tree.Path() / file).parent_path());
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // tree is read.
    std::ofstream(tree.Path() / file) << text;
  };
  write("low/a.h", "#pragma once\n#include <vector>\n");
  write("mid/b.cpp", "#include \"mid/b.h\"\n#include \"low/a.h\"\n");
  write("mid/ui/c.cpp", "#include \"low/a.h\"\n#include \"mid/b.h\"\n");
  EXPECT_TRUE(FindViolations(tree.Path(), Rules()).empty());

  // The forbidden include is indented and follows a blank line, which shows that blank lines count
  // and leading spaces do not hide it.
  write("low/d.cpp", "#include \"low/a.h\"\n\n  #include \"mid/b.h\"\n");
  // There is no shell/f.h in the tree; the text of the include is enough to judge it.
  write("top/e.cpp", "#include \"shell/f.h\"\n");
  const std::vector<Violation> expected = {{"low/d.cpp", 3, "mid"}, {"top/e.cpp", 1, "shell"}};
  EXPECT_EQ(FindViolations(tree.Path(), Rules()), expected);
}

}  // namespace
}  // namespace veltrane::layers
