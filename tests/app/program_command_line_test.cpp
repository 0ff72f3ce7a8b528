#include "app/program_command_line.h"

#include <gtest/gtest.h>

namespace veltrane {
namespace {

TEST(ProgramCommandLine, HelpAndVersionAnswerEverythingElseStartsTheProgram) {
  struct Case {
    std::vector<std::string> words;
    std::optional<std::string> text;
  };
  const Case cases[] = {
      {{}, std::nullopt},
      {{"--display=:1"}, std::nullopt},  // the toolkit's own
      {{"--help"}, ProgramUsage()},
      {{"-h"}, ProgramUsage()},
      {{"--sync", "--version"}, ProgramVersion()},
      {{"-V"}, ProgramVersion()},
      {{"--", "--help"}, std::nullopt},
  };
  for (const Case& c : cases) {
    const auto answer = AnswerCommandLine(c.words);
    ASSERT_EQ(answer.has_value(), c.text.has_value());
    if (answer) {
      EXPECT_EQ(answer->text, *c.text);
      EXPECT_EQ(answer->exitStatus, 0);
    }
  }
  EXPECT_EQ(ProgramVersion(), "Veltrane 8.0 (Build - 120510-8)\n");
  EXPECT_EQ(ProgramUsage().rfind("usage: veltrane", 0), 0u);
}

}  // namespace
}  // namespace veltrane
