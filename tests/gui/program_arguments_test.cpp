// veltrane's command line as the toolkit's parser reads it, before the toolkit starts.

#include "app/ui/program_arguments.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace veltrane {
namespace {

// Runs a table of command lines through ReadProgramArguments and checks whether the program starts
// or which status, stream and first line it answers with. Read builds a C-style argv: the program
// name goes in front, and a closing null pointer is left out of the count. The pointers lead into
// the strings of words, so they are taken only after the insert, which moves those strings.
std::optional<CommandLineAnswer> Read(std::vector<std::string> words) {
  words.insert(words.begin(), "veltrane");
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  return ReadProgramArguments(static_cast<int>(words.size()), argv.data());
}

TEST(ProgramArguments, HelpVersionTheToolkitsOptionsAndWhatIsRefused) {
  struct Case {
    std::vector<std::string> words;
    std::optional<int> status;  ///< none: the program starts
    std::string firstLine;
  };
  const Case cases[] = {
      {{}, std::nullopt, ""},
      {{"--display=:1"}, std::nullopt, ""},  // the toolkit's own
      {{"--display", ":1", "--name", "vt", "--class=Vt", "--g-fatal-warnings"}, std::nullopt, ""},
      {{"--help"}, 0, "usage: veltrane"},
      {{"-h"}, 0, "usage: veltrane"},
      {{"--version"}, 0, "Veltrane 8.0"},
      {{"-V"}, 0, "Veltrane 8.0"},
      {{"--bogus"}, 2, "veltrane: Unknown long option 'bogus'"},
      {{"-x"}, 2, "veltrane: Unknown option 'x'"},
      {{"file.txt"}, 2, "veltrane: Unexpected parameter 'file.txt'"},
      {{"--", "--help"}, 2, "veltrane: Unexpected parameter '--help'"},
      {{"--display"}, 2, "veltrane: Option 'display' requires a value."},
  };
  for (const Case& c : cases) {
    const auto answer = Read(c.words);
    const std::string shown = c.words.empty() ? "(none)" : c.words.front();
    ASSERT_EQ(answer.has_value(), c.status.has_value()) << shown;
    // Both optionals agree by now, so this skips the cases that start the program and lets the
    // checks below dereference the status.
    if (!answer) continue;
    EXPECT_EQ(answer->exitStatus, *c.status) << shown;
    EXPECT_EQ(answer->toStandardError, *c.status != 0) << shown;
    // Searching backwards from position 0 can match only at the start, so the first line may go on
    // after the expected words.
    EXPECT_EQ(answer->text.substr(0, answer->text.find('\n')).rfind(c.firstLine, 0), 0u)
        << answer->text;
    if (*c.status == 2) {
      EXPECT_NE(answer->text.find(ProgramUsageLine()), std::string::npos) << answer->text;
    }
  }
}

}  // namespace
}  // namespace veltrane
