/*
 * Finds installed data by taking the folder of the running executable and appending a relative
 * path fixed at build time. Each call looks at the disk again, and a failed step gives no value.
 */
#include "arserver/installed_files.h"

#include <system_error>

namespace arserver {
namespace {

std::optional<std::filesystem::path> ProgramFolder() {
  std::error_code error;
  // This link exists on Linux; where it can't be read, the error code turns the failure into no
  // value instead of an exception.
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error || program.empty()) return std::nullopt;
  return program.parent_path();
}

std::optional<std::filesystem::path> ExistingFolder(const std::filesystem::path& folder) {
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error)) return std::nullopt;
  // Folds ".." by text alone, so "/opt/x/bin/../share" becomes "/opt/x/share".
  return folder.lexically_normal();
}

}  // namespace

std::optional<std::filesystem::path> InstalledDataFolder() {
  const auto programs = ProgramFolder();
  if (!programs) return std::nullopt;
  return ExistingFolder(*programs / VELTRANE_DATA_FROM_BINDIR);
}

std::optional<std::filesystem::path> InstalledDemoFolder() {
  const auto data = InstalledDataFolder();
  if (!data) return std::nullopt;
  return ExistingFolder(*data / "demo");
}

}  // namespace arserver
