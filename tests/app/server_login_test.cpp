/*
 * Tests the way from typed login data to a proved server connection. The first tests take the
 * helpers alone: filling the control record, reading the port text and wiping passwords. The
 * fixture then runs LogIn and VerifyLogin against test servers that the whole suite shares, while
 * a scripted user interface records the messages and status lists a person would see. A login that
 * succeeds must show nothing, and a refused one must end in exactly one error message, with a
 * status list before it only where the case names a message number.
 */
#include "app/server_login.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "arapi/server_session.h"
#include "arvocab/ar_errors.h"
#include "common/password_wipe.h"
#include "common/ui_port.h"
#include "support/sample_definitions.h"
#include "support/scripted_ui.h"
#include "support/test_server.h"

namespace veltrane {
namespace {

using testing::kTestAdministrator;
using testing::kTestAdministratorPassword;

TEST(ServerLogin, ControlRecordHoldsTheCutNamesAndNothingElse) {
  // All three are longer than their fields (254, 30 and 64 characters of text), so each has to be
  // cut and still leave room for its closing zero.
  const std::string user(300, 'u');
  const std::string password(40, 'p');
  const std::string server(70, 's');
  arapi::ARControlStruct control;
  // What an earlier attempt left.
  std::fill_n(reinterpret_cast<unsigned char*>(&control), sizeof control, 0xAB);
  FillLoginControl(control, user, password, server);

  EXPECT_EQ(control.cacheId, 0);
  EXPECT_EQ(std::string(control.user), user.substr(0, 254));
  EXPECT_EQ(std::string(control.password), password.substr(0, 30));
  EXPECT_EQ(std::string(control.server), server.substr(0, 64));
  const auto* bytes = reinterpret_cast<const unsigned char*>(&control);
  // The byte layout of the record: where each field starts, its full width, and the text it can
  // hold without the closing zero. The user field covers bytes 8 to 262, so the password starts at
  // 263.
  const struct {
    std::size_t offset, width, text;
  } fields[] = {{8, 255, 254}, {263, 31, 30}, {2576, 65, 64}};
  // Each byte outside the three texts must be zero, closing zeros included: byte 262 ends the
  // user, 293 the password, 2640 the server. A byte still holding 0xAB would be a leftover of the
  // earlier content.
  for (std::size_t at = 0; at < sizeof control; ++at) {
    bool inText = false;
    for (const auto& field : fields) inText |= at >= field.offset && at < field.offset + field.text;
    if (!inText) {
      EXPECT_EQ(bytes[at], 0) << "byte " << at;
    }
  }
}

TEST(ServerLogin, PortTextReadsAsADecimalNumber) {
  // Leading blanks and a sign are taken and reading stops at the first character that is no digit,
  // so "2000 x" gives 2000. Text without a number gives 0, and a number too large for an int stops
  // at INT_MAX.
  const struct {
    const char* text;
    int port;
  } cases[] = {{"", 0},    {"0", 0},   {"2000", 2000}, {" 2000", 2000},         {"2000 x", 2000},
               {"-5", -5}, {"abc", 0}, {"+80", 80},    {"99999999999", INT_MAX}};
  for (const auto& c : cases) EXPECT_EQ(LoginPort(c.text), c.port) << c.text;
}

TEST(ServerLogin, WipingLeavesNoCharacterBehind) {
  std::string text = "a rather long password, longer than the short-string buffer";
  // Taken before the wipe, since the string is empty afterwards. The loop below looks at the same
  // storage, so it holds only as long as WipeText keeps the buffer.
  const char* data = text.data();
  const std::size_t size = text.size();
  WipeText(text);
  EXPECT_TRUE(text.empty());
  for (std::size_t i = 0; i < size; ++i) EXPECT_EQ(data[i], '\0');

  arapi::ARControlStruct control = testing::AdministratorControl("demo");
  WipePassword(control);
  // The whole field is looked at, not just the part up to the first zero, while the user name must
  // survive.
  for (const char c : control.password) EXPECT_EQ(c, '\0');
  EXPECT_EQ(std::string(control.user), kTestAdministrator);
}

// Runs logins against three servers: "plain" has the sample definitions and no port set, "ported"
// has them and port 2000, and "empty" has no definitions. They are built once for the suite, so a
// test must not change them. Each test gets a user interface of its own.
class LogInTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    s_servers = new testing::TestServerDirectory;
    testing::StoreSamples(*s_servers->CreateServer("plain"));
    auto ported = s_servers->CreateServer("ported");
    testing::StoreSamples(*ported);
    ASSERT_TRUE(ported->SetPort(2000));
    s_servers->CreateServer("empty");
  }
  static void TearDownTestSuite() {
    delete s_servers;
    s_servers = nullptr;
  }

  testing::ScriptedUi m_ui;
  // Declared after m_ui because it refers to it: members are destroyed in reverse order, so this
  // one goes before the interface it was given.
  ScopedUi m_installed{m_ui};
  static testing::TestServerDirectory* s_servers;
};

testing::TestServerDirectory* LogInTest::s_servers = nullptr;

TEST_F(LogInTest, ProvedLoginsGiveTheConnection) {
  const struct {
    const char* what;
    DefaultServer account;
    int controlPort;
  } cases[] = {
      {"no port", {"ported", "", "ignored"}, 0},
      {"port 0", {"ported", "0", ""}, 0},
      {"the server's port", {"ported", "2000", ""}, 2000},
      {"any port of a server without one", {"plain", "", ""}, 0},
  };
  for (const auto& c : cases) {
    // All cases use the same recorder, so what an earlier login showed must go before the next one
    // is judged.
    m_ui.ClearRecords();
    const auto connection = LogIn({c.account, kTestAdministrator, kTestAdministratorPassword});
    ASSERT_TRUE(connection.has_value()) << c.what;
    // The user comes from the request, not from the account's own user entry, which holds
    // "ignored" in the first case.
    EXPECT_EQ(std::string(connection->control.user), kTestAdministrator) << c.what;
    EXPECT_EQ(std::string(connection->control.password), kTestAdministratorPassword) << c.what;
    EXPECT_EQ(std::string(connection->control.server), c.account.server) << c.what;
    EXPECT_EQ(arapi::ControlPort(connection->control), c.controlPort) << c.what;
    EXPECT_TRUE(connection->status.empty()) << c.what;
    EXPECT_EQ(connection->userName, kTestAdministrator) << c.what;
    EXPECT_EQ(connection->serverName, c.account.server) << c.what;
    // The connection keeps the port as it was typed, while the control record holds the number:
    // "0" stays "0" here, and both "" and "0" give 0 there.
    EXPECT_EQ(connection->port, c.account.port) << c.what;
    EXPECT_TRUE(m_ui.messages.empty()) << c.what;
    EXPECT_TRUE(m_ui.statusLists.empty()) << c.what;
    EXPECT_FALSE(m_ui.busy) << c.what;
  }
}

TEST_F(LogInTest, RefusedLoginsSayWhyAndGiveNoConnection) {
  const struct {
    const char* what;
    LoginRequest request;
    int messageNumber;  // of the status list shown first; 0 for none
    const char* message;
  } cases[] = {
      {"no default server",
       {{"", "2000", kTestAdministrator}, kTestAdministrator, kTestAdministratorPassword},
       0,
       kServerNotSelected},
      {"wrong password",
       {{"plain", "", ""}, kTestAdministrator, "not the password"},
       static_cast<int>(arapi::ARError::LoginFailed),
       kUnableToLogin},
      {"a server that does not exist",
       {{"nowhere", "", ""}, kTestAdministrator, kTestAdministratorPassword},
       static_cast<int>(arapi::ARError::Network),
       kUnableToLogin},
      {"another port than the server's",
       {{"ported", "2001", ""}, kTestAdministrator, kTestAdministratorPassword},
       static_cast<int>(arapi::ARError::Network),
       kUnableToLogin},
      {"a port the API refuses",
       {{"plain", "70000", ""}, kTestAdministrator, kTestAdministratorPassword},
       static_cast<int>(arapi::ARError::BadArgument),
       kUnableToLogin},
      {"a user who may not run SQL",
       {{"plain", "", ""}, testing::kTestUser, testing::kTestUserPassword},
       static_cast<int>(arapi::ARError::SqlNotAllowed),
       kUnableToLogin},
      {"a server without forms answers no rows",
       {{"empty", "", ""}, kTestAdministrator, kTestAdministratorPassword},
       0,
       kUnableToLogin},
      // The person's own slip: said as such, without the server's refusal of a statement.
      {"no user name", {{"plain", "", ""}, "", kTestAdministratorPassword}, 0, kUserNameNeeded},
      {"a user name of blanks", {{"plain", "", ""}, " \t", "typed-secret"}, 0, kUserNameNeeded},
  };
  for (const auto& c : cases) {
    m_ui.ClearRecords();
    EXPECT_FALSE(LogIn(c.request).has_value()) << c.what;
    if (c.messageNumber == 0) {
      EXPECT_TRUE(m_ui.statusLists.empty()) << c.what;
    } else {
      ASSERT_EQ(m_ui.statusLists.size(), 1u) << c.what;
      // Looked for by number, not by wording, so the server's text for an error may change without
      // breaking the case.
      EXPECT_NE(m_ui.statusLists[0].find("MESSAGE_NUMBER - " + std::to_string(c.messageNumber)),
                std::string::npos)
          << c.what << ": " << m_ui.statusLists[0];
    }
    ASSERT_EQ(m_ui.messages.size(), 1u) << c.what;
    EXPECT_EQ(m_ui.messages[0].text, c.message) << c.what;
    EXPECT_TRUE(m_ui.messages[0].isError) << c.what;
    EXPECT_FALSE(m_ui.busy) << c.what;
    // No password ever reaches what the person reads.
    for (const std::string& shown : m_ui.statusLists) {
      // An empty password would be found in any text, at position 0, so a case added to the table
      // needs a password that is not empty.
      EXPECT_EQ(shown.find(c.request.password), std::string::npos) << c.what << ": " << shown;
    }
    EXPECT_EQ(m_ui.messages[0].text.find(c.request.password), std::string::npos) << c.what;
  }
}

TEST_F(LogInTest, TheProvingStatementShowsWhyItFailed) {
  arapi::ARControlStruct wrong = testing::AdministratorControl("plain");
  arapi::SetControlText(wrong.password, "wrong");
  EXPECT_FALSE(VerifyLogin(wrong, {}));
  ASSERT_EQ(m_ui.statusLists.size(), 1u);
  // The statement that proves the login appears in the status list as additional information, so
  // the person can see what the server refused.
  EXPECT_NE(
      m_ui.statusLists[0].find(std::string("ADDITIONAL INFORMATION - ") + kLoginProvingStatement),
      std::string::npos);
  EXPECT_TRUE(VerifyLogin(testing::AdministratorControl("plain"), {}));
  // Still the one list from the failed attempt: a proof that succeeds shows nothing.
  EXPECT_EQ(m_ui.statusLists.size(), 1u);
}

}  // namespace
}  // namespace veltrane
