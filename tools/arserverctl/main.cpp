// arserverctl: creates and maintains stand-in AR System servers.

#include <iostream>
#include <string>
#include <vector>

#include "arserverctl/arserverctl_commands.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return arserverctl::Run(args, std::cout, std::cerr);
}
