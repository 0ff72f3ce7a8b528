/*
 * Creates a server file and fills it in a fixed order: groups, definition files, then the two
 * users. The first step that fails ends the run and leaves its error in status. A half-filled file
 * is deleted once its store is closed.
 */
#include "arserver/demo_server.h"

#include <sodium.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

#include "arvocab/ar_errors.h"
#include "arserver/definition_text.h"
#include "arserver/server_store.h"
#include "arserver/user_directory.h"

namespace arserver {
namespace {

using arapi::ARError;

struct DemoGroup {
  std::int32_t id;
  const char* name;
  std::uint32_t type;
};
constexpr DemoGroup kDemoGroups[] = {
    {1000, "Help Desk Staff", arapi::AR_GROUP_TYPE_CHANGE},
    {1001, "Help Desk Managers", arapi::AR_GROUP_TYPE_CHANGE},
    {1002, "Customers", arapi::AR_GROUP_TYPE_VIEW},
};

// Sorted because a directory is iterated in no set order. A folder that cannot be opened only sets
// ec and gives an empty list, which Fill reports.
std::vector<std::filesystem::path> DefinitionFiles(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    if (entry.path().extension() == ".def") files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

bool Fill(ServerStore& store, const std::filesystem::path& demoFolder,
          const DemoPasswords& passwords, arapi::ARStatusList* status) {
  const auto files = DefinitionFiles(demoFolder);
  if (files.empty()) {
    arapi::AddARError(status, ARError::DefinitionBad,
                      "no definition files in " + demoFolder.string());
    return false;
  }
  for (const auto& group : kDemoGroups) {
    if (!AddGroup(store.Db(), group.id, group.name, group.type, status)) return false;
  }
  for (const auto& file : files) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // An empty file sets the fail bit of text, not of in, so it goes on to the import as empty
    // text.
    if (!in) {
      arapi::AddARError(status, ARError::DefinitionBad, file.string() + " cannot be read");
      return false;
    }
    if (!ImportDefinitionText(store.Db(), text.str(), status)) {
      // Puts the file's name before the import's own text, as in "forms.def, ..."; the import's
      // error must be the last in status.
      auto& entry = status->statusList.back();
      entry.appendedText = file.filename().string() + ", " + entry.appendedText.value_or("");
      return false;
    }
  }
  return PutUser(store.Db(), kDemoAdministrator, passwords.administrator,
                 {"Administrator", "Help Desk Managers"}, status) &&
         PutUser(store.Db(), kDemoUser, passwords.user, {"Help Desk Staff", "Submitter"}, status);
}

}  // namespace

bool BuildDemoServer(const std::filesystem::path& serverFile,
                     const std::filesystem::path& demoFolder, const DemoPasswords& passwords,
                     arapi::ARStatusList* status) {
  auto store = ServerStore::Create(serverFile.string(), status);
  // Returns ahead of the clean-up below, which would delete a file that was already there.
  if (!store) return false;
  if (Fill(*store, demoFolder, passwords, status)) return true;
  // The store lets go of the database before its file and SQLite's -wal and -shm companions are
  // removed.
  store.reset();
  std::error_code ec;
  for (const char* suffix : {"", "-wal", "-shm"}) {
    std::filesystem::remove(serverFile.string() + suffix, ec);
  }
  return false;
}

std::string MakeUpPassword() {
  static const char kAlphabet[] = "abcdefghijkmnpqrstuvwxyzABCDEFGHJKLMNPQRSTUVWXYZ23456789";
  if (sodium_init() < 0) return {};
  std::string password;
  for (int i = 0; i < 16; ++i) {
    // sizeof also counts the closing NUL, so 57 - 1 = 56 gives indexes 0 to 55, each equally
    // likely.
    password += kAlphabet[randombytes_uniform(sizeof kAlphabet - 1)];
  }
  return password;
}

}  // namespace arserver
