#include <iostream>
#include <string>
#include <vector>

#include "app/ui/veltrane_app.h"

wxIMPLEMENT_APP_NO_MAIN(veltrane::CVeltraneApp);

// --help and --version are answered before the toolkit starts, so they need no display.
int main(int argc, char** argv) {
  const std::vector<std::string> words(argv + 1, argv + argc);
  if (const auto answer = veltrane::AnswerCommandLine(words)) {
    std::cout << answer->text << std::flush;
    return answer->exitStatus;
  }
  return wxEntry(argc, argv);
}
