/*
 * Builds the text, exit status and stream choice for a command line that opens no window. Nothing
 * here prints or ends the program: that is left to whoever receives the CommandLineAnswer.
 */
#include "app/program_command_line.h"

#include "common/application_info.h"

namespace veltrane {

std::string ProgramUsageLine() {
  return "usage: veltrane [--help] [--version] [--display=DISPLAY]\n";
}

std::string ProgramUsage() {
  // Begins with ProgramUsageLine, so that the help and a refusal show the same usage line.
  return ProgramUsageLine() +
         "Starts Veltrane, the workbench for AR System servers: log in to a server, search its\n"
         "objects and open their details.\n"
         "  -h, --help     print this text and end\n"
         "  -V, --version  print the version and end\n"
         "The toolkit's own --display=DISPLAY, --name=NAME, --class=CLASS, --gtk-module=MODULES\n"
         "and --g-fatal-warnings are taken too.\n"
         "Settings live in $XDG_DATA_HOME/Veltrane/Veltrane8 (by default\n"
         "~/.local/share/Veltrane/Veltrane8); the stand-in servers in $VELTRANE_SERVER_DIR (by\n"
         "default $XDG_DATA_HOME/Veltrane/servers).\n";
}

std::string ProgramVersion() { return std::string(kAppTitle) + " (" + kAboutBuild + ")\n"; }

CommandLineAnswer HelpAnswer() { return {ProgramUsage(), 0, false}; }

CommandLineAnswer VersionAnswer() { return {ProgramVersion(), 0, false}; }

CommandLineAnswer RefusedAnswer(const std::string& problem) {
  // Line breaks and blanks at the end of problem are cut, so that the usage line follows without a
  // gap: "Unknown long option 'bogus'\n" becomes "veltrane: Unknown long option 'bogus'" and one
  // line break.
  std::string reason = problem;
  while (!reason.empty() && (reason.back() == '\n' || reason.back() == ' ')) reason.pop_back();
  return {"veltrane: " + reason + "\n" + ProgramUsageLine() + "Run \"veltrane --help\" for more.\n",
          2, true};
}

}  // namespace veltrane
