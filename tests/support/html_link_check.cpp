/*
 * Finds links in the HTML pages of one folder that lead to no file in it. ForEachLink reads each
 * page, Hrefs cuts the link values out of its text, and BrokenLinks turns a value into a file name
 * with FileOfHref and looks for that file. Subfolders are not entered, and links with a scheme are
 * not checked. AllLinksResolve wraps the outcome for use in an assertion.
 */
#include "support/html_link_check.h"

#include <fstream>
#include <iterator>

namespace veltrane::testing {
namespace {

std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The href values of a page, as written (entity references and %XX kept).
std::vector<std::string> Hrefs(const std::string& page) {
  std::vector<std::string> hrefs;
  const std::string key = "href=\"";
  for (std::size_t at = page.find(key); at != std::string::npos; at = page.find(key, at)) {
    at += key.size();
    const std::size_t end = page.find('"', at);
    // A value without its closing quote ends the search; the links before it are kept.
    if (end == std::string::npos) break;
    hrefs.push_back(page.substr(at, end - at));
    at = end;
  }
  return hrefs;
}

// The file name an href names: "&amp;" back to "&", %XX decoded, the anchor cut off.
std::string FileOfHref(std::string href) {
  for (std::size_t at = href.find("&amp;"); at != std::string::npos; at = href.find("&amp;", at)) {
    href.replace(at, 5, 1, '&');
    // Stepping past the new "&" makes sure that text is decoded once: "&amp;amp;" becomes "&amp;"
    // and stays so.
    ++at;
  }
  // The anchor is cut before %XX is decoded, so a %23 in a file name stays part of the name.
  href = href.substr(0, href.find('#'));
  std::string file;
  for (std::size_t i = 0; i < href.size(); ++i) {
    if (href[i] == '%' && i + 2 < href.size()) {
      file += static_cast<char>(std::stoi(href.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      file += href[i];
    }
  }
  return file;
}

// A colon before the first slash, or with no slash at all, marks a scheme: "mailto:x" has one,
// "a/b:c" has none.
bool HasScheme(const std::string& href) {
  const std::size_t colon = href.find(':');
  return colon != std::string::npos && href.find('/') > colon;
}

template <class Each>
void ForEachLink(const std::filesystem::path& folder, Each each) {
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name.size() <= 5 || !name.ends_with(".html")) continue;
    for (const std::string& href : Hrefs(ReadAll(entry.path()))) each(name, href);
  }
}

}  // namespace

std::vector<std::string> BrokenLinks(const std::filesystem::path& folder, bool withSupportFiles) {
  std::vector<std::string> broken;
  ForEachLink(folder, [&](const std::string& page, const std::string& href) {
    if (HasScheme(href)) return;
    if (!withSupportFiles && href == "veltrane.css") return;
    const std::string file = FileOfHref(href);
    // A bare anchor such as "#top" leaves an empty name and is listed as broken, and so is a name
    // that leads into another folder.
    if (file.empty() || file.find('/') != std::string::npos ||
        !std::filesystem::is_regular_file(folder / file)) {
      broken.push_back(page + ": " + href);
    }
  });
  return broken;
}

// Includes the links that BrokenLinks passes over, such as those with a scheme.
std::size_t LinkCount(const std::filesystem::path& folder) {
  std::size_t count = 0;
  ForEachLink(folder, [&](const std::string&, const std::string&) { ++count; });
  return count;
}

::testing::AssertionResult AllLinksResolve(const std::filesystem::path& folder,
                                           bool withSupportFiles) {
  const std::vector<std::string> broken = BrokenLinks(folder, withSupportFiles);
  if (broken.empty()) return ::testing::AssertionSuccess();
  auto failure = ::testing::AssertionFailure();
  failure << broken.size() << " links name no file of " << folder.string() << ":";
  // At most 20 links are listed; the number in the line above still counts all of them.
  for (std::size_t i = 0; i < broken.size() && i < 20; ++i) failure << "\n  " << broken[i];
  return failure;
}

}  // namespace veltrane::testing
