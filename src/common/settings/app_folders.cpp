#include "common/settings/app_folders.h"

#include <filesystem>
#include <system_error>

#include "arapi/server_directory.h"

namespace veltrane {
namespace {

std::string g_startFolder;
std::string g_userDataFolder;
std::string g_programFolder;

std::string WithSlash(std::string path) {
  if (path.empty() || path.back() != '/') path += '/';
  return path;
}

// Enters the folder, or creates it when it cannot be entered (the current directory then
// stays where it was).
void EnterOrCreate(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::current_path(folder, error);
  if (error) std::filesystem::create_directory(folder, error);
}

}  // namespace

const std::string& StartFolder() { return g_startFolder; }

const std::string& UserDataFolder() { return g_userDataFolder; }

const std::string& ProgramFolder() { return g_programFolder; }

void InitStartFolder() {
  std::error_code error;
  g_startFolder = WithSlash(std::filesystem::current_path(error).string());
}

void InitProgramFolder(const std::string& executablePath) {
  const std::filesystem::path folder = std::filesystem::path(executablePath).parent_path();
  g_programFolder = folder.empty() ? std::string() : WithSlash(folder.string());
}

std::string LocalAppDataFolder() { return arapi::UserDataHome().string(); }

void InitUserDataFolder() {
  const std::filesystem::path base = LocalAppDataFolder();
  // On Windows the shell's folder always exists; a fresh Linux account may not have it yet.
  std::error_code error;
  std::filesystem::create_directories(base, error);
  const std::filesystem::path vendor = base / kVendorFolder;
  EnterOrCreate(vendor);
  const std::filesystem::path program = vendor / kProgramFolder;
  EnterOrCreate(program);
  g_userDataFolder = WithSlash(program.string());
}

}  // namespace veltrane
