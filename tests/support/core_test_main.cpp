// The main of every core test program: the environment the tests are written for (UTC, a UTF-8
// locale, the source folder, the build's HTML support files, cheap password hashes for the
// servers they make), whether CTest or a person starts the program, and then GoogleTest.

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "arserver/user_directory.h"

extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1:halt_on_error=1"; }

int main(int argc, char** argv) {
  setenv("TZ", "UTC", 1);
  tzset();
  setenv("LC_ALL", "C.UTF-8", 1);
  setenv("LANG", "C.UTF-8", 1);
  setenv("VELTRANE_SOURCE_DIR", VELTRANE_SOURCE_DIR, 0);
  setenv("VELTRANE_HTML_DIR", VELTRANE_HTML_DIR, 0);
  setenv(arserver::kPasswordHashCostSetting, "minimal", 0);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
