#include "htmldoc/page_files.h"

#include <fcntl.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace veltrane {
namespace {

// The pages are written through a buffer of this size.
constexpr std::size_t kFlushSize = 64 * 1024;

// A name for a temporary file that no other export of this or another program run picks.
std::string TemporaryName() {
  static std::atomic<unsigned> counter{0};
  const auto clock =
      static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count());
  char name[64];
  std::snprintf(name, sizeof name, ".~vlt%llx-%x.part", clock & 0xFFFFFFFFFFull,
                counter.fetch_add(1));
  return name;
}

std::string ErrorText(int error) { return error != 0 ? std::strerror(error) : "write error"; }

}  // namespace

int FileExists(const std::string& path) {
  std::error_code error;
  return std::filesystem::exists(std::filesystem::symlink_status(path, error)) ? 1 : 0;
}

int IsNameInList(const std::vector<std::string>& names, std::string_view name) {
  for (const std::string& candidate : names) {
    if (candidate == name) return 1;
  }
  return 0;
}

ExportFolder::ExportFolder(std::string folder) : m_path(std::move(folder)) {}

bool ExportFolder::CanLink(std::string_view page) const {
  for (const std::string& open : m_open) {
    if (open == page) return true;
  }
  return HasPage(page);
}

bool ExportFolder::FoundExisting(const std::string& page, std::string_view objectName) {
  if (!HasPage(page)) return false;
  const auto written = m_written.find(page);
  if (written == m_written.end()) {
    m_tally.pagesExisting.push_back(page);
  } else if (!objectName.empty() && !written->second.empty() && written->second != objectName) {
    m_tally.namesSharing.push_back("\"" + written->second + "\" and \"" + std::string(objectName) +
                                   "\"");
  }
  return true;
}

void ExportFolder::RemoveWrittenPages() {
  for (const auto& [page, name] : m_written) {
    std::error_code ignored;
    std::filesystem::remove(FileOf(page), ignored);
  }
  m_tally.pagesWritten -= static_cast<int>(m_written.size());
  m_written.clear();
}

PageFile::PageFile(ExportFolder& folder, std::string page, std::string objectName)
    : m_folder(folder), m_page(std::move(page)), m_objectName(std::move(objectName)) {
  for (int attempt = 0; attempt < 8 && !m_file; ++attempt) {
    m_temporary = m_folder.FileOf(TemporaryName());
    errno = 0;
    // Made only when no file of the name is there, so no other file is ever written over.
    m_file.reset(std::fopen(m_temporary.c_str(), "wbx"));
    if (!m_file && errno != EEXIST) break;
  }
  if (!m_file) {
    m_folder.m_tally.pagesFailed.push_back(m_page + ": " + ErrorText(errno));
    m_temporary.clear();
    return;
  }
  // The page is buffered here, and goes to the file in large pieces.
  std::setvbuf(m_file.get(), nullptr, _IONBF, 0);
  m_folder.m_open.push_back(m_page);
}

PageFile::~PageFile() { Discard(); }

void PageFile::Write(std::string_view text) {
  if (!m_file || text.empty()) return;
  // Whole runs without a line feed are copied at once; only a line feed costs a look back.
  std::size_t from = 0;
  for (std::size_t at = text.find('\n'); at != std::string_view::npos;
       at = text.find('\n', at + 1)) {
    const bool crBefore = at > 0 ? text[at - 1] == '\r' : m_lastWasCr;
    m_buffer.append(text.data() + from, at - from);
    if (!crBefore) m_buffer += '\r';
    m_buffer += '\n';
    from = at + 1;
  }
  m_buffer.append(text.data() + from, text.size() - from);
  m_lastWasCr = text.back() == '\r';
  if (m_buffer.size() >= kFlushSize) {
    errno = 0;
    if (std::fwrite(m_buffer.data(), 1, m_buffer.size(), m_file.get()) != m_buffer.size() &&
        m_error == 0) {
      m_error = errno != 0 ? errno : EIO;
    }
    m_buffer.clear();
  }
}

PageFile::Outcome PageFile::Commit() {
  if (!m_file) return Outcome::Failed;
  errno = 0;
  if (!m_buffer.empty() &&
      std::fwrite(m_buffer.data(), 1, m_buffer.size(), m_file.get()) != m_buffer.size() &&
      m_error == 0) {
    m_error = errno != 0 ? errno : EIO;
  }
  m_buffer.clear();
  errno = 0;
  const int closed = std::fclose(m_file.release());
  if (closed != 0 && m_error == 0) m_error = errno != 0 ? errno : EIO;
  if (m_error != 0) return Fail(ErrorText(m_error));

  const std::string target = m_folder.FileOf(m_page);
#ifdef RENAME_NOREPLACE
  // The page moves into place only when no file of its name is there, in one step.
  if (::renameat2(AT_FDCWD, m_temporary.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) {
    m_temporary.clear();
    return Placed();
  }
  if (errno == EEXIST) {
    Discard();
    m_folder.m_tally.pagesExisting.push_back(m_page);
    return Outcome::Existed;
  }
  // Other file systems than the common ones may not know the flag; they go the other way.
#endif
  // A hard link puts the page in place only when no file of its name is there, in one step;
  // where the file system has no hard links, the test and the rename follow one another.
  std::error_code error;
  std::filesystem::create_hard_link(m_temporary, target, error);
  if (!error) return Placed();
  if (FileExists(target)) {
    Discard();
    m_folder.m_tally.pagesExisting.push_back(m_page);
    return Outcome::Existed;
  }
  error.clear();
  std::filesystem::rename(m_temporary, target, error);
  if (error) return Fail(error.message());
  m_temporary.clear();
  return Placed();
}

PageFile::Outcome PageFile::Placed() {
  Discard();  // the temporary file is gone, or is the page's second name
  m_folder.m_written.emplace(m_page, m_objectName);
  ++m_folder.m_tally.pagesWritten;
  return Outcome::Written;
}

PageFile::Outcome PageFile::Fail(const std::string& reason) {
  Discard();
  m_folder.m_tally.pagesFailed.push_back(m_page + ": " + reason);
  return Outcome::Failed;
}

void PageFile::Discard() {
  std::vector<std::string>& open = m_folder.m_open;
  for (auto at = open.begin(); at != open.end(); ++at) {
    if (*at == m_page) {
      open.erase(at);
      break;
    }
  }
  m_file.reset();
  m_buffer.clear();
  if (!m_temporary.empty()) {
    std::error_code ignored;
    std::filesystem::remove(m_temporary, ignored);
    m_temporary.clear();
  }
}

}  // namespace veltrane
