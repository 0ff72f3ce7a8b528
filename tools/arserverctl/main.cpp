// arserverctl: creates and maintains stand-in AR System servers.

#include <cstdio>

int main(int argc, char** argv) {
  (void)argv;
  if (argc < 2) {
    std::fputs("usage: arserverctl <command> [arguments]\n", stderr);
    return 2;
  }
  std::fputs("arserverctl: unknown command\n", stderr);
  return 2;
}
