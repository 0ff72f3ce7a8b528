/*
 * Checks where a password comes from: the environment variable if it is set, otherwise a prompt,
 * asked twice for a new password and once for an existing one. The prompt is a function handed in
 * by the test, so no terminal is needed. The variable is shared by the tests, so each starts by
 * removing it.
 */
#include "arserverctl/password_source.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>

namespace arserverctl {
namespace {

// Answers the prompts with the lines given, in order, and keeps the prompts asked.
struct ScriptedPerson {
  std::deque<std::optional<std::string>> answers;
  std::vector<std::string> prompts;

  // The prompter keeps a pointer to this object, so the object must outlive it; both the prompts
  // asked and the answers left can be read afterwards.
  Prompter Ask() {
    return [this](const std::string& prompt) {
      prompts.push_back(prompt);
      // Running out of answers looks the same as having nobody to ask, so a prompt too many gives
      // no password.
      if (answers.empty()) return std::optional<std::string>();
      auto answer = answers.front();
      answers.pop_front();
      return answer;
    };
  }
};

constexpr const char* kVariable = "VELTRANE_TEST_PASSWORD";

TEST(PasswordSource, ANewPasswordIsTypedTwiceTheSameAndNeverEmpty) {
  unsetenv(kVariable);
  struct Case {
    std::deque<std::optional<std::string>> typed;
    std::optional<std::string> password;
    const char* problem;
  };
  const Case cases[] = {
      {{"s3cret", "s3cret"}, "s3cret", ""},
      {{"s3cret", "secret"}, std::nullopt, "the two passwords of Boss differ"},
      {{"", ""}, std::nullopt, "the password of Boss must not be empty"},
      {{std::nullopt},
       std::nullopt,
       "set VELTRANE_TEST_PASSWORD or run on a terminal for the password of Boss"},
  };
  for (const Case& c : cases) {
    // The answers are copied into a person because asking takes them off the queue and the cases
    // are constant.
    ScriptedPerson person{c.typed, {}};
    const PasswordRead read = ReadNewPassword(kVariable, "Boss", person.Ask());
    EXPECT_EQ(read.password, c.password);
    // A successful read must leave the problem empty, as the first case shows.
    EXPECT_EQ(read.problem, c.problem);
  }
  ScriptedPerson twice{{"x", "x"}, {}};
  ReadNewPassword(kVariable, "Boss", twice.Ask());
  EXPECT_EQ(twice.prompts,
            (std::vector<std::string>{"New password of Boss: ", "The same again: "}));
}

TEST(PasswordSource, AnExistingUsersPasswordIsAskedOnceAndTheVariableComesFirst) {
  unsetenv(kVariable);
  ScriptedPerson once{{"typed"}, {}};
  EXPECT_EQ(ReadPassword(kVariable, "Boss", once.Ask()).password, "typed");
  EXPECT_EQ(once.prompts, (std::vector<std::string>{"Password of Boss: "}));

  setenv(kVariable, "given", 1);
  // This person has no answers, and any prompt would be kept in the list checked below.
  ScriptedPerson nobody{{}, {}};
  EXPECT_EQ(ReadPassword(kVariable, "Boss", nobody.Ask()).password, "given");
  EXPECT_EQ(ReadNewPassword(kVariable, "Boss", nobody.Ask()).password, "given");
  EXPECT_TRUE(nobody.prompts.empty());
  // Empty is not the same as unset: the variable still comes first, and its empty value is refused
  // without a prompt.
  setenv(kVariable, "", 1);
  EXPECT_EQ(ReadNewPassword(kVariable, "Boss", nobody.Ask()).problem,
            "the password of Boss must not be empty");
  unsetenv(kVariable);
}

}  // namespace
}  // namespace arserverctl
