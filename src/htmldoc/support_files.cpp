/*
 * Finds the folder that holds the style sheet and pictures and copies them beside an export's
 * pages. CopyHTMLSupportFiles gets the source from HtmlSupportFolder and hands it to
 * CopySupportFiles, which handles each file by itself: a failure is noted with its reason and the
 * loop goes on to the next.
 */
#include "htmldoc/support_files.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "common/settings/app_folders.h"
#include "common/settings/settings_file.h"
#include "exports/file_replace.h"

namespace veltrane {
namespace {

std::string WithSlash(std::string path) {
  if (!path.empty() && path.back() != '/') path += '/';
  return path;
}

// The file name is appended directly, so folder must end in "/". An empty folder is refused, as
// the name alone would be looked up in the current directory. The error_code overload makes an
// unreadable path count as no instead of throwing.
bool HoldsStyleSheet(const std::string& folder) {
  std::error_code error;
  return !folder.empty() && std::filesystem::is_regular_file(folder + "veltrane.css", error);
}

}  // namespace

std::optional<std::string> HtmlSupportFolder() {
  // An empty variable counts as unset. A named folder is returned without looking for the style
  // sheet in it, so a wrong path shows up as failed copies and not as a fall back to the
  // candidates below.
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

SupportFilesCopy CopySupportFiles(const std::string& from, const std::string& folder) {
  SupportFilesCopy copy;
  for (const char* name : kSupportFiles) {
    const SettingsFileRead source = ReadSettingsFile(from + name);
    if (source.state == SettingsFileState::Missing) {
      copy.failed.push_back(std::string(name) + ": not found in " + from);
      continue;
    }
    if (source.state == SettingsFileState::Damaged) {
      copy.failed.push_back(std::string(name) + ": " + source.reason + " in " + from);
      continue;
    }
    const FileWriteResult written = WriteNewFile(folder + name, source.bytes);
    if (written.existed) {
      // Read with the same guards, and no further than ours: a pipe or a huge file under the
      // name differs without being read through.
      const SettingsFileRead there = ReadSettingsFile(folder + name, source.bytes.size());
      // A second export into the same folder finds equal files here and reports nothing.
      if (there.state != SettingsFileState::Read || there.bytes != source.bytes) {
        copy.kept.push_back(name);
      }
    } else if (!written.written) {
      copy.failed.push_back(std::string(name) + ": cannot be written in " + folder + " (" +
                            written.reason + ")");
    }
  }
  return copy;
}

SupportFilesCopy CopyHTMLSupportFiles(const std::string& folder) {
  const std::optional<std::string> from = HtmlSupportFolder();
  if (!from) {
    SupportFilesCopy copy;
    for (const char* name : kSupportFiles) {
      copy.failed.push_back(std::string(name) + ": not installed with the program");
    }
    return copy;
  }
  return CopySupportFiles(*from, folder);
}

}  // namespace veltrane
