/*
 * Runs Chromium through the shell to turn a page on disk into a PNG, and counts it as done only
 * when the exit status is zero and the picture exists. The page's path is escaped twice, byte by
 * byte for the URL and then as a whole for the shell.
 */
#include "support/browser_screenshots.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "htmldoc/html_text.h"
#include "support/temp_folder.h"

namespace veltrane::gui {
namespace {

// Within single quotes the shell takes everything but a single quote literally, so a quote closes
// the string, adds an escaped one and opens it again: a'b becomes 'a'\''b'.
std::string ShellQuoted(const std::string& text) {
  std::string quoted = "'";
  for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

}  // namespace

bool SaveBrowserScreenshot(const std::string& pagePath, const std::string& name) {
  const char* shots = std::getenv("VELTRANE_SCREENSHOTS");
  testing::TempFolder scratch;
  // Without the variable the picture lands in scratch and goes when this function returns.
  const std::filesystem::path folder = shots != nullptr ? shots : scratch.Path().string();
  std::filesystem::create_directories(folder);
  const std::string picture = (folder / (name + ".png")).string();
  // A picture left by an earlier run would otherwise pass the check for existence below.
  std::filesystem::remove(picture);
  const std::string profile = (scratch.Path() / "profile").string();
  // The page's path as a file URL: every byte that is not plain goes as %XX.
  const std::string path = std::filesystem::absolute(pagePath).string();
  std::string url = "file://";
  for (std::size_t at = 0; at < path.size(); ++at) {
    url += path[at] == '/' ? std::string("/") : PageHref(path.substr(at, 1));
  }
  const std::string command =
      "chromium --headless --no-sandbox --disable-gpu --disable-background-networking "
      "--disable-component-update --disable-sync --no-first-run --user-data-dir=" +
      ShellQuoted(profile) + " --window-size=1280,1024 --screenshot=" + ShellQuoted(picture) + " " +
      ShellQuoted(url) + " >/dev/null 2>&1";
  const int result = std::system(command.c_str());
  if (result != 0 || !std::filesystem::exists(picture)) {
    ADD_FAILURE() << "chromium took no screenshot of " << pagePath << " (exit " << result << ")";
    return false;
  }
  return true;
}

}  // namespace veltrane::gui
