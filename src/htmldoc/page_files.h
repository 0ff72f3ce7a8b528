#pragma once
// The files of an HTML export: what is already in the folder, and pages written whole or not at
// all. A page goes to a temporary file in its folder (one without a name where the file system
// has such files) and gets its name only when it is complete, and never over a file that is
// there: an existing page is never overwritten, and a failed or cancelled page leaves nothing
// behind.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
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

/// How the pages of an export are kept until they are complete.
enum class PageTemporaries {
  /// Files without a name in the folder, named when complete: a page that fails, or a program
  /// that ends before the page is complete, leaves nothing, and the folder holds no file but the
  /// pages. Where the file system has no such files, the export takes named ones by itself.
  Unnamed,
  /// Files of short names of their own beside the pages, renamed when complete.
  Named,
};

/// The folder an export writes into, and what it wrote there. The folder is opened and listed
/// once, when the export starts; whether a page is there is answered from that listing and the
/// pages this export wrote, without asking the file system again. A name that another program
/// takes later is still never written over: a page only ever moves into place where nothing of
/// its name is.
class ExportFolder {
 public:
  /// folder ends in "/". When it cannot be opened, every page fails with the reason.
  explicit ExportFolder(std::string folder, PageTemporaries temporaries = PageTemporaries::Unnamed);
  ~ExportFolder();
  ExportFolder(const ExportFolder&) = delete;
  ExportFolder& operator=(const ExportFolder&) = delete;

  const std::string& Path() const { return m_path; }
  /// The path of a page of the folder.
  std::string FileOf(std::string_view page) const { return m_path + std::string(page); }
  /// Whether the page is in the folder: it was there when the export started, this export wrote
  /// it, or a page of the name could not be placed as something else had taken the name. A
  /// folder that could not be listed is asked page by page.
  bool HasPage(std::string_view page) const;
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

  // Hashes and compares names as views, so that a look-up builds no string.
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const {
      return std::hash<std::string_view>()(name);
    }
  };
  using NameSet = std::unordered_set<std::string, NameHash, std::equal_to<>>;

  /// Reads the names of the folder into m_there; false when it could not be read to the end.
  bool ListFolder();

  std::string m_path;
  int m_directory = -1;      // the folder, opened once: every page is made and moved relative to it
  int m_directoryError = 0;  // why it could not be opened
  bool m_listed = false;     // whether m_there holds every name the folder had at the start
  bool m_unnamed = false;    // whether pages are begun as files without a name
  NameSet m_there;           // names in the folder at the start, and names found taken since
  std::unordered_map<std::string, std::string, NameHash, std::equal_to<>>
      m_written;                    // page, the object it shows
  std::vector<std::string> m_open;  // pages whose files are being written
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

  bool IsOpen() const { return m_file >= 0; }
  const std::string& Page() const { return m_page; }

  /// Appends text; its line feeds are stored as CR LF.
  void Write(std::string_view text);

  enum class Outcome { Written, Existed, Failed };
  /// Moves the finished page into place, unless a file of its name is there (Existed) or the
  /// page could not be written whole (Failed, counted with the reason). Afterwards the page is
  /// closed.
  Outcome Commit();

 private:
  /// Begins the page as a file without a name; false where the folder's file system has none.
  bool OpenUnnamed();
  /// Begins the page as a file of a temporary name of its own.
  void OpenNamed();
  /// Writes the buffer to the file; the first error is kept.
  void Flush();
  /// Gives the complete file without a name the page's name, where nothing has the name.
  Outcome NameUnnamed();
  /// Moves the complete temporary file to the page's name, where nothing of the name is.
  Outcome Place();
  void Discard();
  Outcome Fail(const std::string& reason);
  /// The page is in place: counted as written.
  Outcome Placed();
  /// Something else has the page's name: it stays, and the page is counted as existing.
  Outcome Taken();

  ExportFolder& m_folder;
  std::string m_page;
  std::string m_objectName;
  std::string m_temporary;  // the temporary file's name in the folder, while it is there
  int m_file = -1;
  bool m_unnamed = false;  // whether the file has no name yet
  /// Room for at least bytes more in the buffer.
  char* Room(std::size_t bytes);

  std::unique_ptr<char[]> m_buffer;  // the page's bytes not yet written, uninitialized beyond
  std::size_t m_buffered = 0;
  std::size_t m_capacity = 0;
  bool m_lastWasCr = false;
  int m_error = 0;
};

}  // namespace veltrane
