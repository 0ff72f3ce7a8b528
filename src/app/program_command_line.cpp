#include "app/program_command_line.h"

#include "common/application_info.h"

namespace veltrane {

std::string ProgramUsage() {
  return "usage: veltrane [--help] [--version]\n"
         "Starts Veltrane, the workbench for AR System servers: log in to a server, search its\n"
         "objects and open their details.\n"
         "  -h, --help     print this text and end\n"
         "  -V, --version  print the version and end\n"
         "Settings live in $XDG_DATA_HOME/Veltrane/Veltrane8 (by default\n"
         "~/.local/share/Veltrane/Veltrane8); the stand-in servers in $VELTRANE_SERVER_DIR (by\n"
         "default $XDG_DATA_HOME/Veltrane/servers).\n";
}

std::string ProgramVersion() { return std::string(kAppTitle) + " (" + kAboutBuild + ")\n"; }

std::optional<CommandLineAnswer> AnswerCommandLine(const std::vector<std::string>& words) {
  for (const std::string& word : words) {
    if (word == "--") break;
    if (word == "--help" || word == "-h") return CommandLineAnswer{ProgramUsage(), 0};
    if (word == "--version" || word == "-V") return CommandLineAnswer{ProgramVersion(), 0};
  }
  return std::nullopt;
}

}  // namespace veltrane
