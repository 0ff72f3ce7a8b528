/*
 * Checks how a list of words is split into a command, its positional words and its options, using
 * a small table of commands in place of the tool's own. Nothing is run: ReadCommandLine returns a
 * kind, and the test reads either the arguments or the problem text that go with it.
 */
#include "arserverctl/command_line.h"

#include <gtest/gtest.h>

namespace arserverctl {
namespace {

// A row holds the name, the least and the most words after it, the options it knows and the usage
// shown in a refusal. A most of -1 sets no upper limit.
const std::vector<CommandSpec> kCommands = {
    {"create", 1, 1, {"admin", "port"}, "<server> --admin <user>"},
    {"import", 2, -1, {}, "<server> <file.def>..."},
    {"sql", 2, 2, {"user"}, "<server> --user <user> <statement>"},
};

TEST(CommandLine, CommandsWordsAndOptionsOfBothForms) {
  const CommandLine line = ReadCommandLine(
      {"create", "--admin=Boss", "hd", "--port", "2020", "--admin", "Other"}, kCommands);
  ASSERT_EQ(line.kind, CommandLine::Kind::Run) << line.problem;
  EXPECT_EQ(line.command->name, "create");
  // The command name stays in front as word 0, so the server is word 1.
  EXPECT_EQ(line.arguments.positional, (std::vector<std::string>{"create", "hd"}));
  // --admin is given twice, once in each form. All keeps both in the order given, while Option
  // answers with the last one.
  EXPECT_EQ(line.arguments.All("admin"), (std::vector<std::string>{"Boss", "Other"}));
  EXPECT_EQ(line.arguments.Option("admin"), "Other");
  EXPECT_EQ(line.arguments.Option("port"), "2020");
  EXPECT_EQ(line.arguments.Option("missing"), std::nullopt);

  // "--" ends the options; "=" may stand in a value.
  const CommandLine sql =
      ReadCommandLine({"sql", "--user=a=b", "hd", "--", "--not an option"}, kCommands);
  ASSERT_EQ(sql.kind, CommandLine::Kind::Run) << sql.problem;
  // The value starts after the first "=", so the second one is part of it.
  EXPECT_EQ(sql.arguments.Option("user"), "a=b");
  EXPECT_EQ(sql.arguments.positional.back(), "--not an option");
  // A single "-" is an ordinary word and not an option. "import" also shows the open upper limit
  // with four words after its name.
  EXPECT_EQ(ReadCommandLine({"import", "hd", "a.def", "b.def", "-"}, kCommands).kind,
            CommandLine::Kind::Run);
}

TEST(CommandLine, HelpVersionAndWhatIsRefused) {
  EXPECT_EQ(ReadCommandLine({"--help"}, kCommands).kind, CommandLine::Kind::Help);
  EXPECT_EQ(ReadCommandLine({"create", "hd", "-h"}, kCommands).kind, CommandLine::Kind::Help);
  EXPECT_EQ(ReadCommandLine({"--version"}, kCommands).kind, CommandLine::Kind::Version);
  EXPECT_EQ(ReadCommandLine({"-V"}, kCommands).kind, CommandLine::Kind::Version);
  // After "--" the word is the statement, not a request for help.
  const CommandLine statement = ReadCommandLine({"sql", "hd", "--", "--help"}, kCommands);
  EXPECT_EQ(statement.kind, CommandLine::Kind::Run);
  EXPECT_EQ(statement.arguments.positional.back(), "--help");
  struct Case {
    std::vector<std::string> args;
    const char* problem;
  };
  // The option is named without its value whether it was written "--colour red" or "--colour=red".
  // Word counts are reported together with the usage of the command, so those texts follow the
  // table above.
  const Case cases[] = {
      {{}, "no command given"},
      {{"fly", "hd"}, "unknown command \"fly\""},
      {{"--admin", "Boss", "create", "hd"}, "an option comes before the command: --admin"},
      {{"create", "hd", "--colour", "red"}, "unknown option --colour of \"create\""},
      {{"create", "hd", "--colour=red"}, "unknown option --colour of \"create\""},
      {{"create", "hd", "-x"}, "unknown option -x of \"create\""},
      {{"create", "hd", "--admin"}, "--admin needs a value"},
      {{"create", "hd", "extra", "--admin", "Boss"},
       "too many words (\"extra\"): create <server> --admin <user>"},
      {{"create"}, "too few words: create <server> --admin <user>"},
      {{"import", "hd"}, "too few words: import <server> <file.def>..."},
  };
  for (const Case& c : cases) {
    const CommandLine line = ReadCommandLine(c.args, kCommands);
    EXPECT_EQ(line.kind, CommandLine::Kind::Bad);
    // The problem is compared as a whole, because the tool prints it to the user as it stands.
    EXPECT_EQ(line.problem, c.problem);
  }
}

}  // namespace
}  // namespace arserverctl
