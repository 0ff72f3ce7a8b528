#pragma once
// The texts of veltrane's own command line: --help and --version print and end the program, as
// other programs do, and any other option or word is refused with the usage line. The toolkit
// reads the command line (see app/ui/program_arguments.h).

#include <string>

namespace veltrane {

/// What to print, where, and the exit status when the command line asks for no window.
struct CommandLineAnswer {
  std::string text;
  int exitStatus = 0;
  bool toStandardError = false;
};

/// The usage text that --help prints.
std::string ProgramUsage();
/// The usage line alone, which a refused command line prints.
std::string ProgramUsageLine();
/// The version line that --version prints.
std::string ProgramVersion();

/// The answer to --help and to --version.
CommandLineAnswer HelpAnswer();
CommandLineAnswer VersionAnswer();
/// The answer to a command line the program does not take: problem (as the parser words it,
/// such as "Unknown long option 'bogus'"), the usage line and a pointer to --help, on the
/// standard error, with status 2.
CommandLineAnswer RefusedAnswer(const std::string& problem);

}  // namespace veltrane
