#include "htmldoc/support_files.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "common/app_folders.h"
#include "common/file_replace.h"

namespace veltrane {
namespace {

std::string WithSlash(std::string path) {
  if (!path.empty() && path.back() != '/') path += '/';
  return path;
}

bool HoldsStyleSheet(const std::string& folder) {
  std::error_code error;
  return !folder.empty() && std::filesystem::is_regular_file(folder + "veltrane.css", error);
}

}  // namespace

std::optional<std::string> HtmlSupportFolder() {
  if (const char* named = std::getenv(kSupportFolderVariable); named != nullptr && *named != 0) {
    return WithSlash(named);
  }
  std::vector<std::string> candidates;
  if (!ProgramFolder().empty()) candidates.push_back(ProgramFolder() + "../share/veltrane/html/");
  candidates.push_back(StartFolder());
  for (const std::string& folder : candidates) {
    if (HoldsStyleSheet(folder)) return folder;
  }
  return std::nullopt;
}

std::vector<std::string> CopySupportFiles(const std::string& from, const std::string& folder) {
  std::vector<std::string> failed;
  for (const char* name : kSupportFiles) {
    std::ifstream source(from + name, std::ios::binary);
    if (!source) {
      failed.push_back(std::string(name) + ": not found in " + from);
      continue;
    }
    const std::string bytes((std::istreambuf_iterator<char>(source)),
                            std::istreambuf_iterator<char>());
    if (source.bad()) {
      failed.push_back(std::string(name) + ": cannot be read in " + from);
    } else if (!ReplaceFile(folder + name, bytes)) {
      failed.push_back(std::string(name) + ": cannot be written in " + folder);
    }
  }
  return failed;
}

std::vector<std::string> CopyHTMLSupportFiles(const std::string& folder) {
  const std::optional<std::string> from = HtmlSupportFolder();
  if (!from) {
    std::vector<std::string> failed;
    for (const char* name : kSupportFiles) {
      failed.push_back(std::string(name) + ": not installed with the program");
    }
    return failed;
  }
  return CopySupportFiles(*from, folder);
}

}  // namespace veltrane
