#pragma once
// A fresh folder for one test, removed with everything in it afterwards.

#include <filesystem>
#include <string>

namespace veltrane::testing {

class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return m_path; }
  /// The path of a file inside the folder.
  std::string File(const std::string& name) const { return (m_path / name).string(); }

 private:
  std::filesystem::path m_path;
};

/// The whole content of a file as bytes; empty when it cannot be read.
std::string ReadFileBytes(const std::string& path);
/// Writes bytes to a file, replacing it.
void WriteFileBytes(const std::string& path, const std::string& bytes);

/// The repository's top folder (for demo/ and test data).
std::filesystem::path SourceDir();

}  // namespace veltrane::testing
