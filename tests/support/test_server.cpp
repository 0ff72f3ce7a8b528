/*
 * Gives a test a server directory of its own by pointing the environment variable at a temporary
 * folder, and fills it with servers whose users and passwords are known. The control records made
 * at the end carry those same names and passwords, so they log in to servers made by CreateServer.
 * The variable belongs to the whole process, so two of these directories must not live at the same
 * time.
 */
#include "support/test_server.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "arapi/server_directory.h"
#include "arapi/server_session.h"
#include "arserver/demo_server.h"
#include "arserver/user_directory.h"

namespace veltrane::testing {

TestServerDirectory::TestServerDirectory() {
  setenv(arapi::kServerDirectoryVariable, m_folder.Path().c_str(), 1);
  arapi::ResetServerSessions();
}

TestServerDirectory::~TestServerDirectory() {
  // The body of the destructor runs before m_folder is destroyed, so the sessions are reset while
  // the server files still exist.
  arapi::ResetServerSessions();
  unsetenv(arapi::kServerDirectoryVariable);
}

std::string TestServerDirectory::ServerFile(const std::string& server) const {
  return (m_folder.Path() / (server + ".db")).string();
}

std::unique_ptr<arserver::ServerStore> TestServerDirectory::CreateServer(
    const std::string& server) {
  arapi::ARStatusList status;
  auto store = arserver::ServerStore::Create(ServerFile(server), &status);
  // The ASSERT macros need a function that returns void, so a failure is noted with EXPECT and the
  // null store is returned by hand.
  EXPECT_TRUE(store != nullptr);
  if (store == nullptr) return nullptr;
  EXPECT_TRUE(arserver::PutUser(store->Db(), kTestAdministrator, kTestAdministratorPassword,
                                {"Administrator"}, &status));
  EXPECT_TRUE(arserver::PutUser(store->Db(), kTestUser, kTestUserPassword, {"Submitter"}, &status));
  EXPECT_TRUE(status.empty());
  return store;
}

void TestServerDirectory::BuildDemoServer(const std::string& server) {
  arapi::ARStatusList status;
  const bool built =
      arserver::BuildDemoServer(ServerFile(server), SourceDir() / "demo",
                                {kTestAdministratorPassword, kTestUserPassword}, &status);
  // ASSERT leaves just this function, so the calling test runs on after a failed build. The first
  // status entry is read when there is one, to show the reason.
  ASSERT_TRUE(built) << (status.empty() ? std::string()
                                        : status.statusList.front().appendedText.value_or(""));
}

arapi::ARControlStruct ControlFor(const std::string& server, const std::string& user,
                                  const std::string& password) {
  arapi::ARControlStruct control;
  arapi::SetControlText(control.user, user);
  arapi::SetControlText(control.password, password);
  arapi::SetControlText(control.server, server);
  return control;
}

arapi::ARControlStruct AdministratorControl(const std::string& server) {
  return ControlFor(server, kTestAdministrator, kTestAdministratorPassword);
}

arapi::ARControlStruct UserControl(const std::string& server) {
  return ControlFor(server, kTestUser, kTestUserPassword);
}

}  // namespace veltrane::testing
