// What a call sees of changes that another program made to the server file since the call
// before: the program is arserverctl, run as a process of its own between two calls. And a
// server opened ahead of its first call answers that call as one the call opened itself.

#include "arapi/server_session.h"

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "arapi/ar_operations.h"
#include "arvocab/ar_errors.h"
#include "support/sample_definitions.h"
#include "support/test_server.h"

extern char** environ;

namespace {

using namespace arapi;
using namespace veltrane::testing;

// Runs arserverctl with the arguments (and the password it reads, when given); its exit code.
int RunOtherProgram(std::vector<std::string> arguments, const std::string& password = {}) {
  arguments.insert(arguments.begin(), VELTRANE_ARSERVERCTL);
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  if (!password.empty()) setenv("VELTRANE_PASSWORD", password.c_str(), 1);
  pid_t child = 0;
  const int spawned = posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ);
  unsetenv("VELTRANE_PASSWORD");
  if (spawned != 0) return -1;
  int status = 0;
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

class ServerSessionTest : public SampleServerTest {
 protected:
  void SetUp() override {
    SampleServerTest::SetUp();
    m_store.reset();  // only the API and the other program have the file open
  }

  // The first cells of the rows of a statement, as the administrator reads them.
  std::vector<std::string> Names(const std::string& sql) {
    ARValueListList rows;
    ARStatusList status;
    ARGetListSQL(&m_admin, sql, 0, &rows, nullptr, &status);
    EXPECT_TRUE(status.empty()) << sql;
    std::vector<std::string> names;
    for (const ARValueList& row : rows.valueListList) names.push_back(row.valueList[0].charVal);
    return names;
  }

  // A definition of the server as text, changed by replacing one text with another.
  std::string ChangedDefinition(std::uint32_t type, const std::string& name,
                                const std::string& from, const std::string& to) {
    ARStructItemList items;
    items.structItemList.push_back({type, name});
    std::string text;
    ARStatusList status;
    EXPECT_EQ(ARExport(&m_admin, &items, nullptr, 0, 0, nullptr, &text, &status), AR_RETURN_OK);
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
  }

  // Has the other program import the text.
  void ImportElsewhere(const std::string& text) {
    const auto file = m_servers.Path() / "changed.def";
    std::ofstream(file, std::ios::binary) << text;
    ASSERT_EQ(RunOtherProgram({"import", "hd", file.string()}), 0);
  }

  ARControlStruct m_admin = AdministratorControl("hd");
};

TEST_F(ServerSessionTest, AnActiveLinkAddedByAnotherProgramIsListedByTheNextCall) {
  const std::string list = "SELECT name FROM actlink ORDER BY name";
  ASSERT_EQ(Names(list), (std::vector<std::string>{"Both Forms", "Ticket Submit"}));
  ImportElsewhere(ChangedDefinition(AR_STRUCT_ITEM_ACTIVE_LINK, "Ticket Submit", "Ticket Submit",
                                    "Added Elsewhere"));
  EXPECT_EQ(Names(list),
            (std::vector<std::string>{"Added Elsewhere", "Both Forms", "Ticket Submit"}));
}

TEST_F(ServerSessionTest, AFieldRenamedByAnotherProgramShowsInTheNextQualification) {
  const std::string command =
      "Application-Format-Qual 'Ticket' " +
      Names("SELECT queryShort FROM actlink WHERE name = 'Ticket Submit'").at(0);
  int returnStatus = 0;
  std::string text;
  ARStatusList status;
  ASSERT_EQ(ARExecuteProcess(&m_admin, command, &returnStatus, &text, &status), AR_RETURN_OK);
  EXPECT_NE(text.find("'Status'"), std::string::npos) << text;
  ImportElsewhere(
      ChangedDefinition(AR_STRUCT_ITEM_SCHEMA, "Ticket", "name : Status\n", "name : State\n"));
  ASSERT_EQ(ARExecuteProcess(&m_admin, command, &returnStatus, &text, &status), AR_RETURN_OK);
  EXPECT_NE(text.find("'State'"), std::string::npos) << text;
}

TEST_F(ServerSessionTest, APasswordChangedByAnotherProgramIsCheckedByTheNextCall) {
  ARControlStruct user = UserControl("hd");
  ARGroupInfoList groups;
  ARStatusList status;
  ASSERT_EQ(ARGetListGroup(&user, nullptr, nullptr, &groups, &status), AR_RETURN_OK);
  ASSERT_EQ(RunOtherProgram({"user", "hd", kTestUser, "--group", "Submitter"}, "changed"), 0);
  EXPECT_EQ(ARGetListGroup(&user, nullptr, nullptr, &groups, &status), AR_RETURN_ERROR);
  EXPECT_TRUE(HasARError(status, ARError::LoginFailed));
  ARControlStruct changed = ControlFor("hd", kTestUser, "changed");
  EXPECT_EQ(ARGetListGroup(&changed, nullptr, nullptr, &groups, &status), AR_RETURN_OK);
}

TEST_F(ServerSessionTest, AServerMadeAnewByAnotherProgramIsTheOneTheNextCallReads) {
  const std::string forms = "SELECT name FROM arschema ORDER BY name";
  ASSERT_FALSE(Names(forms).empty());
  for (const char* suffix : {"", "-wal", "-shm"}) {
    std::filesystem::remove(m_servers.ServerFile("hd") + suffix);
  }
  ASSERT_EQ(
      RunOtherProgram({"create", "hd", "--admin", kTestAdministrator}, kTestAdministratorPassword),
      0);
  EXPECT_TRUE(Names(forms).empty());
}

// A search runs its calls in a batch: commits of other programs still show at the next call.
TEST_F(ServerSessionTest, InABatchAnActiveLinkAddedByAnotherProgramIsListedByTheNextCall) {
  const ServerCallBatch batch;
  const std::string list = "SELECT name FROM actlink ORDER BY name";
  ASSERT_EQ(Names(list), (std::vector<std::string>{"Both Forms", "Ticket Submit"}));
  ImportElsewhere(ChangedDefinition(AR_STRUCT_ITEM_ACTIVE_LINK, "Ticket Submit", "Ticket Submit",
                                    "Added Elsewhere"));
  EXPECT_EQ(Names(list),
            (std::vector<std::string>{"Added Elsewhere", "Both Forms", "Ticket Submit"}));
}

// A batch takes a login its calls proved without digesting the password again, but only for the
// very same control record: a password changed by another program, another password and another
// user are each checked at the next call.
TEST_F(ServerSessionTest, InABatchEachCallChecksTheLoginItGives) {
  const ServerCallBatch batch;
  ARControlStruct user = UserControl("hd");
  ARGroupInfoList groups;
  ARStatusList status;
  ASSERT_EQ(ARGetListGroup(&user, nullptr, nullptr, &groups, &status), AR_RETURN_OK);
  ARControlStruct wrong = ControlFor("hd", kTestUser, "not the password");
  EXPECT_EQ(ARGetListGroup(&wrong, nullptr, nullptr, &groups, &status), AR_RETURN_ERROR);
  EXPECT_TRUE(HasARError(status, ARError::LoginFailed));
  ARControlStruct stranger = ControlFor("hd", "Nobody", kTestUserPassword);
  EXPECT_EQ(ARGetListGroup(&stranger, nullptr, nullptr, &groups, &status), AR_RETURN_ERROR);
  EXPECT_TRUE(HasARError(status, ARError::LoginFailed));
  ASSERT_EQ(ARGetListGroup(&user, nullptr, nullptr, &groups, &status), AR_RETURN_OK);
  // Only administrators run direct SQL: the user's proved login does not stand for one.
  ARValueListList rows;
  EXPECT_EQ(ARGetListSQL(&user, "SELECT name FROM arschema", 0, &rows, nullptr, &status),
            AR_RETURN_ERROR);
  EXPECT_TRUE(HasARError(status, ARError::SqlNotAllowed));
  ASSERT_EQ(RunOtherProgram({"user", "hd", kTestUser, "--group", "Submitter"}, "changed"), 0);
  EXPECT_EQ(ARGetListGroup(&user, nullptr, nullptr, &groups, &status), AR_RETURN_ERROR);
  EXPECT_TRUE(HasARError(status, ARError::LoginFailed));
  ARControlStruct changed = ControlFor("hd", kTestUser, "changed");
  EXPECT_EQ(ARGetListGroup(&changed, nullptr, nullptr, &groups, &status), AR_RETURN_OK);
}

// A batch reads the one file it began with; the first call after it reads the file made anew.
TEST_F(ServerSessionTest, ABatchReadsItsFileToTheEndAndTheNextCallReadsTheNewOne) {
  const std::string forms = "SELECT name FROM arschema ORDER BY name";
  std::vector<std::string> before;
  {
    const ServerCallBatch batch;
    before = Names(forms);
    ASSERT_FALSE(before.empty());
    for (const char* suffix : {"", "-wal", "-shm"}) {
      std::filesystem::remove(m_servers.ServerFile("hd") + suffix);
    }
    ASSERT_EQ(RunOtherProgram({"create", "hd", "--admin", kTestAdministrator},
                              kTestAdministratorPassword),
              0);
    const ServerCallBatch nested;
    EXPECT_EQ(Names(forms), before);
  }
  EXPECT_TRUE(Names(forms).empty());
}

TEST_F(ServerSessionTest, AServerRemovedBeforeABatchIsMissingInIt) {
  ASSERT_FALSE(Names("SELECT name FROM arschema").empty());
  for (const char* suffix : {"", "-wal", "-shm"}) {
    std::filesystem::remove(m_servers.ServerFile("hd") + suffix);
  }
  const ServerCallBatch batch;
  ARValueListList rows;
  ARStatusList status;
  EXPECT_EQ(ARGetListSQL(&m_admin, "SELECT name FROM arschema", 0, &rows, nullptr, &status),
            AR_RETURN_ERROR);
  EXPECT_TRUE(HasARError(status, ARError::Network));
}

// What the administrator's statement came to: its messages and its rows.
struct CallAnswer {
  ARStatusList status;
  ARValueListList rows;
  bool operator==(const CallAnswer&) const = default;
};

CallAnswer AskServer(const std::string& server, const std::string& password) {
  CallAnswer answer;
  ARControlStruct control = ControlFor(server, kTestAdministrator, password);
  ARGetListSQL(&control, "SELECT name FROM arschema ORDER BY name", 0, &answer.rows, nullptr,
               &answer.status);
  return answer;
}

// Opened ahead or by the call itself, a server gives the same answer, its failures with the
// same messages: the open that failed ahead is made again by the call, which says why.
TEST_F(ServerSessionTest, AServerOpenedAheadAnswersAsOneTheCallOpens) {
  std::ofstream(m_servers.ServerFile("text")) << "not a database, only words\n";
  std::ofstream(m_servers.ServerFile("empty")).close();
  std::filesystem::create_directory(m_servers.ServerFile("folder"));
  struct Case {
    const char* server;
    const char* password;
    ARError error;  // Network for none: the answer has rows
  };
  const Case cases[] = {
      {"hd", kTestAdministratorPassword, ARError::Network},
      {"hd", "not the password", ARError::LoginFailed},
      {"missing", kTestAdministratorPassword, ARError::Network},
      {"text", kTestAdministratorPassword, ARError::NotAServer},
      {"empty", kTestAdministratorPassword, ARError::NotAServer},
      {"folder", kTestAdministratorPassword, ARError::ServerUnreadable},
      {"no/server", kTestAdministratorPassword, ARError::Network},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.server) + " with " + c.password);
    ResetServerSessions();
    const CallAnswer opened = AskServer(c.server, c.password);
    ResetServerSessions();
    PrepareServerSession(c.server);
    PrepareServerSession(c.server);  // once is enough: the second finds it under way or open
    const CallAnswer ahead = AskServer(c.server, c.password);
    EXPECT_EQ(ahead, opened);
    if (c.password == std::string(kTestAdministratorPassword) && std::string(c.server) == "hd") {
      EXPECT_TRUE(ahead.status.empty());
      EXPECT_FALSE(ahead.rows.valueListList.empty());
    } else {
      EXPECT_TRUE(HasARError(ahead.status, c.error));
      EXPECT_TRUE(ahead.rows.valueListList.empty());
    }
  }
}

// The file at the server's path is the one read, whether it was made anew before the open
// ahead, during it or after it.
TEST_F(ServerSessionTest, AServerMadeAnewWhileOpenedAheadIsTheOneTheCallReads) {
  ResetServerSessions();
  PrepareServerSession("hd");
  for (const char* suffix : {"", "-wal", "-shm"}) {
    std::filesystem::remove(m_servers.ServerFile("hd") + suffix);
  }
  ASSERT_EQ(
      RunOtherProgram({"create", "hd", "--admin", kTestAdministrator}, kTestAdministratorPassword),
      0);
  const CallAnswer answer = AskServer("hd", kTestAdministratorPassword);
  EXPECT_TRUE(answer.status.empty());
  EXPECT_TRUE(answer.rows.valueListList.empty());
}

// Closing the servers waits for those being opened ahead; the next call opens its own.
TEST_F(ServerSessionTest, ServersClosedWhileOneIsOpenedAheadOpenAgainAtTheNextCall) {
  ResetServerSessions();
  PrepareServerSession("hd");
  ResetServerSessions();
  for (const char* suffix : {"", "-wal", "-shm"}) {
    std::filesystem::remove(m_servers.ServerFile("hd") + suffix);
  }
  EXPECT_TRUE(HasARError(AskServer("hd", kTestAdministratorPassword).status, ARError::Network));
}

}  // namespace
