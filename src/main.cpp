#include <iostream>

#include "app/ui/assertion_handler.h"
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
#ifdef NDEBUG
  // A build for users logs a failed toolkit assertion and goes on; a developer's build keeps
  // the toolkit's box, and the tests make every assertion a failure of their own.
  veltrane::InstallAssertionLog();
#endif
  return wxEntry(argc, argv);
}
