/*
 * Pins the texts, exit statuses and output streams of the answers the program gives on the command
 * line, without starting it.
 */
#include "app/program_command_line.h"

#include <gtest/gtest.h>

namespace veltrane {
namespace {

TEST(ProgramCommandLine, TheAnswersTexts) {
  EXPECT_EQ(ProgramVersion(), "Veltrane 8.0 (Build - 120510-8)\n");
  // rfind from position 0 can match only at the start, so this says that the usage begins with its
  // one-line form.
  EXPECT_EQ(ProgramUsage().rfind(ProgramUsageLine(), 0), 0u);
  EXPECT_EQ(HelpAnswer().text, ProgramUsage());
  EXPECT_EQ(HelpAnswer().exitStatus, 0);
  EXPECT_FALSE(VersionAnswer().toStandardError);
  const CommandLineAnswer refused = RefusedAnswer("Unknown long option 'bogus'\n");
  EXPECT_EQ(refused.text, "veltrane: Unknown long option 'bogus'\n" + ProgramUsageLine() +
                              "Run \"veltrane --help\" for more.\n");
  EXPECT_EQ(refused.exitStatus, 2);
  EXPECT_TRUE(refused.toStandardError);
}

}  // namespace
}  // namespace veltrane
