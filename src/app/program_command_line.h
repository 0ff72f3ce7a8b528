#pragma once
// What veltrane makes of its command line before any window: --help and --version print and
// end the program, as other programs do; every other word goes on to the toolkit (which takes
// its own options such as --display).

#include <optional>
#include <string>
#include <vector>

namespace veltrane {

/// What to print and the exit status when the command line asks for no window.
struct CommandLineAnswer {
  std::string text;
  int exitStatus = 0;
};

/// The answer to --help (-h) or --version (-V) anywhere among the words after the program
/// name; no value when the program is to start.
std::optional<CommandLineAnswer> AnswerCommandLine(const std::vector<std::string>& words);

/// The usage text that --help prints.
std::string ProgramUsage();
/// The version line that --version prints.
std::string ProgramVersion();

}  // namespace veltrane
