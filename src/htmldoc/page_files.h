#pragma once
// The files of an HTML export: what is already in the folder, and pages written whole or not at
// all. A page goes to a temporary file beside its place and is moved into place only when it is
// complete, and never over a file that is there: an existing page is never overwritten, and a
// failed or cancelled page leaves nothing behind.

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace veltrane {

/// 1 when a file or folder exists at path (of any length), else 0.
int FileExists(const std::string& path);

/// 1 when one of names equals name exactly (case-sensitive), else 0.
int IsNameInList(const std::vector<std::string>& names, std::string_view name);

/// What one export did to its folder, for the message at its end.
struct ExportTally {
  int pagesWritten = 0;
  std::vector<std::string> pagesExisting;  ///< pages found in the folder and left as they were
  std::vector<std::string> pagesFailed;    ///< "page: reason" of pages that could not be written
  std::vector<std::string> namesMissing;   ///< names the server no longer has
  std::vector<std::string> namesSharing;   ///< "A" and "B" of two names that share one page
  std::string serverFailure;               ///< why the server could not give the objects
  std::string groupsFailure;               ///< why the server's groups could not be read
  bool cancelled = false;                  ///< the person pressed Cancel: nothing stays
  bool stopped = false;                    ///< the person pressed Stop: what was written stays
  std::vector<std::string> supportFailed;  ///< support files that could not be copied
  std::vector<std::string> supportKept;    ///< support files of the folder's own, kept as they are
};

/// The folder an export writes into, and what it wrote there.
class ExportFolder {
 public:
  /// folder ends in "/".
  explicit ExportFolder(std::string folder);

  const std::string& Path() const { return m_path; }
  /// The path of a page of the folder.
  std::string FileOf(std::string_view page) const { return m_path + std::string(page); }
  /// Whether the page is in the folder.
  bool HasPage(std::string_view page) const { return FileExists(FileOf(page)) == 1; }
  /// Whether a page may link the page: it is in the folder or being written into it now (a
  /// form's page is written while the lists of its objects are).
  bool CanLink(std::string_view page) const;
  /// Whether the page is in the folder, which leaves it as it is; one this export did not write
  /// itself is noted in the tally, and so is one it wrote for another object name (two names
  /// whose safe names are alike share one page).
  bool FoundExisting(const std::string& page, std::string_view objectName = {});

  ExportTally& Tally() { return m_tally; }
  const ExportTally& Tally() const { return m_tally; }

  /// Removes every page this object wrote (the person cancelled the export).
  void RemoveWrittenPages();

 private:
  friend class PageFile;
  std::string m_path;
  std::unordered_map<std::string, std::string> m_written;  // page, the object it shows
  std::vector<std::string> m_open;                         // pages whose files are being written
  ExportTally m_tally;
};

/// One page being written into an export folder.
class PageFile {
 public:
  /// Starts the page (of the object objectName, when it shows one); when its temporary file
  /// cannot be made, IsOpen is false and the failure is counted in the folder's tally.
  PageFile(ExportFolder& folder, std::string page, std::string objectName = {});
  /// A page that was not committed leaves nothing behind.
  ~PageFile();
  PageFile(const PageFile&) = delete;
  PageFile& operator=(const PageFile&) = delete;

  bool IsOpen() const { return m_file != nullptr; }
  const std::string& Page() const { return m_page; }

  /// Appends text; its line feeds are stored as CR LF.
  void Write(std::string_view text);

  enum class Outcome { Written, Existed, Failed };
  /// Moves the finished page into place, unless a file of its name is there (Existed) or the
  /// page could not be written whole (Failed, counted with the reason). Afterwards the page is
  /// closed.
  Outcome Commit();

 private:
  void Discard();
  Outcome Fail(const std::string& reason);
  /// The page is in place: counted as written.
  Outcome Placed();

  struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
  };

  ExportFolder& m_folder;
  std::string m_page;
  std::string m_objectName;
  std::string m_temporary;
  std::unique_ptr<std::FILE, FileCloser> m_file;
  std::string m_buffer;
  bool m_lastWasCr = false;
  int m_error = 0;
};

}  // namespace veltrane
