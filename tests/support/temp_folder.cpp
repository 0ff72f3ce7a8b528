/*
 * Gives a test a folder of its own on disk, reads and writes whole files as bytes, and finds the
 * source tree.
 */
#include "support/temp_folder.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace veltrane::testing {

TempFolder::TempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "veltrane-test-XXXXXX").string();
  // mkdtemp creates the folder and replaces the six X's in place, so the pattern must be a
  // writable string; afterwards it holds the real name.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create a temp folder");
  m_path = pattern;
}

TempFolder::~TempFolder() {
  std::error_code error;
  // The overload with an error code reports a failed removal without throwing, which a destructor
  // must not do.
  std::filesystem::remove_all(m_path, error);
}

std::string ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void WriteFileBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

std::filesystem::path SourceDir() {
  if (const char* dir = std::getenv("VELTRANE_SOURCE_DIR")) return dir;
  return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();
}

}  // namespace veltrane::testing
