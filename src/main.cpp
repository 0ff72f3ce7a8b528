#include <iostream>

#include "app/ui/program_arguments.h"
#include "app/ui/veltrane_app.h"

wxIMPLEMENT_APP_NO_MAIN(veltrane::CVeltraneApp);

// The command line is read before the toolkit starts, so that --help, --version and a refused
// command line need no display.
int main(int argc, char** argv) {
  if (const auto answer = veltrane::ReadProgramArguments(argc, argv)) {
    (answer->toStandardError ? std::cerr : std::cout) << answer->text << std::flush;
    return answer->exitStatus;
  }
  return wxEntry(argc, argv);
}
