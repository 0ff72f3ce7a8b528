/*
 * Checks which folder and which file path the server lookup gives for set, empty, relative and
 * missing environment variables. ScopedVariable changes the environment of the whole process and
 * its destructor undoes the change, so nested scopes unwind in reverse order. The loop covers
 * XDG_DATA_HOME with the folder variable unset; the last lines set that variable and expect its
 * value to win.
 */
#include "arapi/server_directory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

// Sets an environment variable for one test and puts back what it was.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const char* value) : m_name(name) {
    // The old value is copied into a string because the pointer from getenv may no longer be valid
    // after setenv or unsetenv.
    if (const char* old = std::getenv(name)) m_old = old;
    if (value != nullptr) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedVariable() {
    if (m_old) {
      setenv(m_name, m_old->c_str(), 1);
    } else {
      unsetenv(m_name);
    }
  }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  // Only the pointer is kept, so the name must outlive the object; string literals and constants
  // do.
  const char* m_name;
  std::optional<std::string> m_old;
};

TEST(ServerDirectory, FollowsTheXdgRulesAndTheServerFolderVariable) {
  const ScopedVariable home("HOME", "/home/someone");
  const ScopedVariable folder(arapi::kServerDirectoryVariable, nullptr);
  struct Case {
    const char* xdg;
    const char* servers;
  };
  const Case cases[] = {
      {"/data", "/data/Veltrane/servers"},
      {nullptr, "/home/someone/.local/share/Veltrane/servers"},
      {"", "/home/someone/.local/share/Veltrane/servers"},
      // A relative XDG_DATA_HOME is not valid and is ignored, as by the program's settings.
      {"relative/data", "/home/someone/.local/share/Veltrane/servers"},
  };
  for (const Case& c : cases) {
    // Restored at the end of each pass, so no case sees the value of the case before.
    const ScopedVariable xdg("XDG_DATA_HOME", c.xdg);
    EXPECT_EQ(arapi::ServerDirectory().string(), c.servers) << (c.xdg ? c.xdg : "(unset)");
  }
  const ScopedVariable xdg("XDG_DATA_HOME", "relative/data");
  const ScopedVariable servers(arapi::kServerDirectoryVariable, "/srv/ar");
  EXPECT_EQ(arapi::ServerDirectory().string(), "/srv/ar");
  EXPECT_EQ(arapi::ServerFilePath("demo")->string(), "/srv/ar/demo.db");
}

}  // namespace
