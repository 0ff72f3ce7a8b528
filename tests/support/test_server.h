#pragma once
// Stand-in servers for tests: a server directory in a temporary folder (VELTRANE_SERVER_DIR
// points at it while the object lives), new servers with a known administrator and user, the
// demo server, and control records that log in to them.

#include <memory>
#include <string>

#include "arvocab/ar_types.h"
#include "arserver/server_store.h"
#include "support/temp_folder.h"

namespace veltrane::testing {

inline constexpr const char* kTestAdministrator = "Demo";
inline constexpr const char* kTestAdministratorPassword = "demo-password";
inline constexpr const char* kTestUser = "Support";
inline constexpr const char* kTestUserPassword = "support-password";

class TestServerDirectory {
 public:
  TestServerDirectory();
  ~TestServerDirectory();
  TestServerDirectory(const TestServerDirectory&) = delete;
  TestServerDirectory& operator=(const TestServerDirectory&) = delete;

  const std::filesystem::path& Path() const { return m_folder.Path(); }
  /// The file of a server of this directory.
  std::string ServerFile(const std::string& server) const;

  /// A new server holding only the test administrator (Administrator group) and the test user
  /// (Submitter); fails the test when it cannot be made.
  std::unique_ptr<arserver::ServerStore> CreateServer(const std::string& server);
  /// The demo server built from the repository's demo/ folder with the test passwords.
  void BuildDemoServer(const std::string& server = "demo");

 private:
  TempFolder m_folder;
};

/// A control record for a server, user and password, as the login fills it.
arapi::ARControlStruct ControlFor(const std::string& server, const std::string& user,
                                  const std::string& password);
/// The test administrator's and the test user's control records.
arapi::ARControlStruct AdministratorControl(const std::string& server);
arapi::ARControlStruct UserControl(const std::string& server);

}  // namespace veltrane::testing
