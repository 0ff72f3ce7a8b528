/*
 * Checks the commands that turn a stored qualification back into readable text. Most tests parse a
 * text with the fixture's catalog, encode the record, append it to a command line and compare the
 * reply of RunProcessCommand with the text they started from. The remaining ones feed in command
 * lines that cannot be read and check the position and the reason. Because the parser and the
 * encoder prepare the input, a fault in either shows up here as well.
 */
#include "arserver/process_commands.h"

#include <gtest/gtest.h>

#include "expression_fixture.h"
#include "arvocab/ar_quoting.h"

namespace arserver {
namespace {

using testing::kHelpDesk;
using testing::kQuotedForm;
using testing::kWorklog;

// What the program does with a reply to Application-Format-Qual(-Filter): every "$\" becomes
// "$".
std::string AsTheProgramReadsIt(const std::string& reply) {
  std::string text;
  for (std::size_t i = 0; i < reply.size(); ++i) {
    text += reply[i];
    // The backslash is skipped only when it follows a dollar directly, so the reply "$\\" (a
    // dollar and two backslashes) reads as "$\": the first backslash is dropped and the second is
    // kept.
    if (reply[i] == '$' && i + 1 < reply.size() && reply[i + 1] == '\\') ++i;
  }
  return text;
}

class ProcessCommands : public ::testing::Test {
 protected:
  // A helper that returns a value cannot use ASSERT_TRUE, which needs a void function. A failed
  // parse is therefore only recorded, and an empty qualification stands in so that the optional is
  // not dereferenced while empty.
  std::string Encoded(std::string_view text, const std::string& form) const {
    const auto parsed = ParseQualification(text, form, m_catalog);
    EXPECT_TRUE(parsed) << parsed.error.reason;
    return EncodeQualification(parsed.value.value_or(arapi::ARQualifierStruct{}));
  }
  std::string EncodedJoin(std::string_view text) const {
    const auto parsed = ParseJoinQualification(text, kHelpDesk, kWorklog, m_catalog);
    EXPECT_TRUE(parsed) << parsed.error.reason;
    return EncodeQualification(parsed.value.value_or(arapi::ARQualifierStruct{}));
  }
  ProcessResult Run(const std::string& command) const {
    return RunProcessCommand(command, m_catalog);
  }

  veltrane::testing::MemoryFieldCatalog m_catalog = testing::ExpressionCatalog();
};

TEST_F(ProcessCommands, EachCommandAnswersWithTheReadableQualification) {
  struct Case {
    std::string command;
    std::string reply;
  };
  const std::string plain = R"('Status' = "New" AND ('Priority' > 2 OR 'Urgent' = 1))";
  const std::string filter = R"('TR.Status' != 'DB.Status' AND 'DB.Priority' = $USER$)";
  const std::string join = R"('Help Desk'.'Request ID' = 'Worklog'.'Incident')";
  // The form name decides how field ids are written: the record holds id 7 for 'Status', and under
  // a form the catalog does not know the reply falls back to '7'. A command that stops after the
  // form names, with or without a trailing blank, counts as an empty qualification and succeeds
  // with an empty reply.
  const Case cases[] = {
      {"Application-Format-Qual 'Help Desk' " + Encoded(plain, kHelpDesk), plain},
      {"Application-Format-Qual-Filter 'Help Desk' " + Encoded(filter, kHelpDesk), filter},
      {"Application-Format-Qual-SField 'Help Desk' 'Worklog' " + EncodedJoin(join), join},
      {"Application-Format-Qual " + arapi::QuoteProcessArgument(kQuotedForm) + " " +
           Encoded("'Note' = \"it's\"", kQuotedForm),
       "'Note' = \"it's\""},
      {"Application-Format-Qual 'Help Desk'", ""},
      {"Application-Format-Qual 'Help Desk' ", ""},
      {"Application-Format-Qual-SField 'Help Desk' 'Worklog'", ""},
      {"Application-Format-Qual 'Unknown Form' " + Encoded("'Status' = 1", kHelpDesk), "'7' = 1"},
  };
  for (const Case& c : cases) {
    const ProcessResult result = Run(c.command);
    ASSERT_TRUE(result.ok) << c.command << ": " << result.error.reason;
    EXPECT_EQ(result.text, c.reply) << c.command;
  }
}

TEST_F(ProcessCommands, QuotingDoublesInnerQuotes) {
  EXPECT_EQ(arapi::QuoteProcessArgument("Help Desk"), "'Help Desk'");
  EXPECT_EQ(arapi::QuoteProcessArgument("O'Brien's Desk"), "'O''Brien''s Desk'");
  EXPECT_EQ(arapi::QuoteProcessArgument("''"), "''''''");
  EXPECT_EQ(arapi::QuoteProcessArgument(""), "''");
}

TEST_F(ProcessCommands, QualificationsOfAnyLengthAreFormatted) {
  // A balanced tree of 4,096 comparisons with long texts: about 300 KB stored.
  std::vector<std::string> level;
  for (int i = 0; i < 4096; ++i) {
    level.push_back("'Short Description' = \"" + std::to_string(i) + std::string(50, 'x') + "\"");
  }
  // Each round pairs neighbours, so 4,096 texts shrink to one in 12 rounds. The starting count
  // must stay a power of two: an odd level would make level[i + 1] read past its end.
  while (level.size() > 1) {
    std::vector<std::string> next;
    for (std::size_t i = 0; i < level.size(); i += 2) {
      next.push_back("(" + level[i] + " OR " + level[i + 1] + ")");
    }
    level = std::move(next);
  }
  const auto qualifier = ParseQualification(level[0], kHelpDesk, m_catalog);
  ASSERT_TRUE(qualifier);
  const std::string command =
      "Application-Format-Qual 'Help Desk' " + EncodeQualification(*qualifier.value);
  ASSERT_GT(command.size(), 100000u);
  const ProcessResult result = Run(command);
  ASSERT_TRUE(result.ok) << result.error.reason;
  EXPECT_EQ(result.text, FormatQualification(*qualifier.value, kHelpDesk, m_catalog));
}

TEST_F(ProcessCommands, DollarBackslashSurvivesTheProgramsReading) {
  const std::string text = R"('Cost $\' = "C:\$\x$\\" AND $Short Description$ = "$\")";
  const std::string encoded = Encoded(text, kHelpDesk);
  // The reply must differ from the text, because a plain "$\" would lose its backslash in the
  // program's reading. After that reading it must equal the text again.
  for (const char* name : {"Application-Format-Qual", "Application-Format-Qual-Filter"}) {
    const ProcessResult result = Run(std::string(name) + " 'Help Desk' " + encoded);
    ASSERT_TRUE(result.ok) << result.error.reason;
    EXPECT_NE(result.text, text);
    EXPECT_EQ(AsTheProgramReadsIt(result.text), text);
  }
  // The SField command is held to the opposite rule: its reply carries "$\" exactly as it stands
  // in the text.
  const std::string join = R"('Help Desk'.'Cost $\' = "$\")";
  const ProcessResult result =
      Run("Application-Format-Qual-SField 'Help Desk' 'Worklog' " + EncodedJoin(join));
  ASSERT_TRUE(result.ok) << result.error.reason;
  EXPECT_EQ(result.text, join);
}

TEST_F(ProcessCommands, MalformedCommandsFailWithAReason) {
  using Case = testing::FailureCase;
  // Positions count from 1 over the whole command, not over the stored form alone. Without a form
  // suffix the command word takes 23 characters and 'Help Desk' fills 25 to 35, so the stored form
  // starts at 37. An unclosed quote at position 13 of the stored form is thus reported at 36 + 13
  // = 49. Where something is absent, the position is one past the end, such as 24 after the bare
  // command word.
  const Case cases[] = {
      {"", 1, "unknown process command ''"},
      {"Application-Format-Qualification 'Help Desk' 0", 1,
       "unknown process command 'Application-Format-Qualification'"},
      {"application-format-qual 'Help Desk' 0", 1, "unknown process command"},
      {"Application-Format-Qual", 24, "expected a blank and the form name"},
      {"Application-Format-Qual Help Desk 0", 25, "the form name must be between single quotes"},
      {"Application-Format-Qual 'Help Desk 0", 25, "missing closing quote of the form name"},
      {"Application-Format-Qual 'O'Brien's Desk' 0", 28,
       "unexpected text after the form name (a single quote inside a name is written twice)"},
      {"Application-Format-Qual 'Help Desk'  0", 37, "the stored qualification cannot be read"},
      {"Application-Format-Qual 'Help Desk' 9", 37,
       "the stored qualification cannot be read: unknown operation 9"},
      {"Application-Format-Qual 'Help Desk' 4\\1\\1\\7\\2\\4\\\"New", 49,
       "missing closing double quote"},
      {"Application-Format-Qual-SField 'Help Desk'", 43,
       "expected a blank and the secondary form name"},
      {"Application-Format-Qual-SField 'Help Desk' 0", 44,
       "the secondary form name must be between single quotes"},
  };
  for (const Case& c : cases) {
    const ProcessResult result = Run(c.input);
    EXPECT_TRUE(testing::FailsWith(result.ok, result.error, c.position, c.reason)) << c.input;
    // A failed command must not hand back part of a reply beside its error.
    EXPECT_TRUE(result.text.empty());
  }
}

}  // namespace
}  // namespace arserver
