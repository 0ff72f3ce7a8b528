#include "htmldoc/page_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "exports/file_replace.h"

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

// The first c in [from, end), or null.
const char* Find(const char* from, const char* end, char c) {
  return static_cast<const char*>(std::memchr(from, c, static_cast<std::size_t>(end - from)));
}

std::string ErrorText(int error) { return error != 0 ? std::strerror(error) : "write error"; }

// The error of the call that just failed; EIO when it set none.
int LastError() { return errno != 0 ? errno : EIO; }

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

ExportFolder::ExportFolder(std::string folder, PageTemporaries temporaries)
    : m_path(std::move(folder)) {
#ifdef O_TMPFILE
  // A file without a name is named through its entry under /proc, so it needs /proc.
  m_unnamed = temporaries == PageTemporaries::Unnamed && ::access("/proc/self/fd", X_OK) == 0;
#else
  (void)temporaries;
#endif
  errno = 0;
  m_directory = ::open(m_path.empty() ? "." : m_path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (m_directory < 0) {
    m_directoryError = LastError();
    return;
  }
  m_listed = ListFolder();
}

ExportFolder::~ExportFolder() {
  if (m_directory >= 0) ::close(m_directory);
}

bool ExportFolder::ListFolder() {
  // A description of its own, so that reading the folder moves no offset the pages share.
  const int listing = ::openat(m_directory, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (listing < 0) return false;
  DIR* entries = ::fdopendir(listing);
  if (entries == nullptr) {
    ::close(listing);
    return false;
  }
  bool complete = true;
  for (;;) {
    errno = 0;
    const dirent* entry = ::readdir(entries);
    if (entry == nullptr) {
      complete = errno == 0;
      break;
    }
    const std::string_view name = entry->d_name;
    if (name != "." && name != "..") m_there.emplace(name);
  }
  ::closedir(entries);
  if (!complete) m_there.clear();
  return complete;
}

bool ExportFolder::HasPage(std::string_view page) const {
  if (m_written.find(page) != m_written.end() || m_there.find(page) != m_there.end()) return true;
  // A folder that could not be listed (one that may be written but not read) is asked page by
  // page.
  return !m_listed && FileExists(FileOf(page)) == 1;
}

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
  for (const auto& [page, name] : m_written) ::unlinkat(m_directory, page.c_str(), 0);
  m_tally.pagesWritten -= static_cast<int>(m_written.size());
  m_written.clear();
}

PageFile::PageFile(ExportFolder& folder, std::string page, std::string objectName)
    : m_folder(folder), m_page(std::move(page)), m_objectName(std::move(objectName)) {
  if (!OpenUnnamed()) OpenNamed();
  if (m_file < 0) {
    m_folder.m_tally.pagesFailed.push_back(m_page + ": " + ErrorText(errno));
    return;
  }
  m_folder.m_open.push_back(m_page);
}

bool PageFile::OpenUnnamed() {
#ifdef O_TMPFILE
  if (!m_folder.m_unnamed || m_folder.m_directory < 0) return false;
  errno = 0;
  m_file = ::openat(m_folder.m_directory, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
  if (m_file >= 0) {
    m_unnamed = true;
    return true;
  }
  // A file system without such files says so once; the export then names its files.
  if (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL) m_folder.m_unnamed = false;
#endif
  return false;
}

void PageFile::OpenNamed() {
  errno = m_folder.m_directoryError;
  for (int attempt = 0; attempt < 8 && m_file < 0 && m_folder.m_directory >= 0; ++attempt) {
    m_temporary = TemporaryName();
    errno = 0;
    // Made only when nothing of the name is there, so no other file is ever written over and
    // no link is followed.
    m_file = ::openat(m_folder.m_directory, m_temporary.c_str(),
                      O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (m_file < 0 && errno != EEXIST) break;
  }
  if (m_file < 0) m_temporary.clear();
}

PageFile::~PageFile() { Discard(); }

// A page's buffer grows to hold its largest write and the bytes before it; its new room is not
// cleared, as every byte of it is written before it counts.
char* PageFile::Room(std::size_t bytes) {
  if (m_capacity - m_buffered < bytes) {
    const std::size_t capacity = std::max(m_capacity * 2, m_buffered + bytes);
    auto grown = std::make_unique_for_overwrite<char[]>(capacity);
    if (m_buffered != 0) std::memcpy(grown.get(), m_buffer.get(), m_buffered);
    m_buffer = std::move(grown);
    m_capacity = capacity;
  }
  return m_buffer.get() + m_buffered;
}

// The room the text may take is reserved at once (twice its size: every byte could be a line
// feed that takes a carriage return) and the runs between line feeds are copied into it;
// counting the line feeds first would read the text twice.
void PageFile::Write(std::string_view text) {
  if (m_file < 0 || text.empty()) return;
  const char* const begin = text.data();
  const char* const end = begin + text.size();
  char* const start = Room(2 * text.size());
  char* out = start;
  for (const char* from = begin; from < end;) {
    const char* feed = Find(from, end, '\n');
    const char* runEnd = feed != nullptr ? feed : end;
    std::memcpy(out, from, static_cast<std::size_t>(runEnd - from));
    out += runEnd - from;
    if (feed == nullptr) break;
    const bool crBefore = feed > begin ? feed[-1] == '\r' : m_lastWasCr;
    if (!crBefore) *out++ = '\r';
    *out++ = '\n';
    from = feed + 1;
  }
  m_buffered += static_cast<std::size_t>(out - start);
  m_lastWasCr = text.back() == '\r';
  if (m_buffered >= kFlushSize) Flush();
}

void PageFile::Flush() {
  if (m_error == 0 && m_buffered != 0) {
    m_error = WriteAll(m_file, std::string_view(m_buffer.get(), m_buffered));
  }
  m_buffered = 0;
}

PageFile::Outcome PageFile::Commit() {
  if (m_file < 0) return Outcome::Failed;
  Flush();
  if (m_unnamed) return NameUnnamed();
  errno = 0;
  // Some file systems report a failed write only when the file is closed.
  const int closed = ::close(m_file);
  m_file = -1;
  if (closed != 0 && m_error == 0) m_error = LastError();
  if (m_error != 0) return Fail(ErrorText(m_error));
  return Place();
}

PageFile::Outcome PageFile::NameUnnamed() {
  if (m_error != 0) return Fail(ErrorText(m_error));
  // The link takes the name only where nothing has it, in one step, and never follows a link
  // of the folder: what it follows is this process's own open file.
  char self[48];
  std::snprintf(self, sizeof self, "/proc/self/fd/%d", m_file);
  errno = 0;
  if (::linkat(AT_FDCWD, self, m_folder.m_directory, m_page.c_str(), AT_SYMLINK_FOLLOW) != 0) {
    const int error = LastError();
    return error == EEXIST ? Taken() : Fail(ErrorText(error));
  }
  errno = 0;
  const int closed = ::close(m_file);
  m_file = -1;
  if (closed != 0) {
    // The page is ours, named a moment ago, and may not be whole.
    const std::string reason = ErrorText(LastError());
    ::unlinkat(m_folder.m_directory, m_page.c_str(), 0);
    return Fail(reason);
  }
  return Placed();
}

PageFile::Outcome PageFile::Place() {
  const int directory = m_folder.m_directory;
#ifdef RENAME_NOREPLACE
  // The page moves into place only when no file of its name is there, in one step.
  errno = 0;
  if (::renameat2(directory, m_temporary.c_str(), directory, m_page.c_str(), RENAME_NOREPLACE) ==
      0) {
    m_temporary.clear();
    return Placed();
  }
  if (errno == EEXIST) return Taken();
    // Other file systems than the common ones may not know the flag; they go the other way.
#endif
  // A hard link puts the page in place only when no file of its name is there, in one step;
  // where the file system has no hard links, the test and the rename follow one another.
  errno = 0;
  if (::linkat(directory, m_temporary.c_str(), directory, m_page.c_str(), 0) == 0) return Placed();
  if (errno == EEXIST) return Taken();
  struct stat there {};
  if (::fstatat(directory, m_page.c_str(), &there, AT_SYMLINK_NOFOLLOW) == 0) return Taken();
  errno = 0;
  if (::renameat(directory, m_temporary.c_str(), directory, m_page.c_str()) != 0) {
    return Fail(ErrorText(LastError()));
  }
  m_temporary.clear();
  return Placed();
}

PageFile::Outcome PageFile::Placed() {
  Discard();  // the temporary file is gone, or is the page's second name
  m_folder.m_written.emplace(m_page, m_objectName);
  ++m_folder.m_tally.pagesWritten;
  return Outcome::Written;
}

PageFile::Outcome PageFile::Taken() {
  Discard();
  m_folder.m_there.insert(m_page);
  m_folder.m_tally.pagesExisting.push_back(m_page);
  return Outcome::Existed;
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
  if (m_file >= 0) {
    ::close(m_file);
    m_file = -1;
  }
  m_buffered = 0;
  if (!m_temporary.empty()) {
    ::unlinkat(m_folder.m_directory, m_temporary.c_str(), 0);
    m_temporary.clear();
  }
}

}  // namespace veltrane
