/*
 * Checks the text form of stored SQL commands from both ends. ParseSqlCommands turns bytes into
 * name and statement pairs, and FormatSqlCommands turns the pairs back into one tagged name line
 * and one statement line each, ended by CR LF. LoadSqlCommands and SaveSqlCommands do the same
 * through a path. Reading accepts more than writing produces, so a round trip keeps the bytes just
 * for text already in the written form.
 */
#include "serverwindow/sql_commands_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/temp_folder.h"

namespace veltrane {
namespace {

using Commands = std::vector<SqlCommand>;

TEST(SqlCommandsFile, ReadAndWrittenByteForByte) {
  // An empty name and an empty statement both survive the round trip, as do quotes, SQL wildcards
  // and non-ASCII letters, which are neither escaped nor re-encoded.
  const std::string bytes =
      "[SQL_COMMAND_NAME]Forms\r\nSELECT name FROM arschema\r\n"
      "[SQL_COMMAND_NAME]\r\nSELECT 1 FROM arschema\r\n"
      "[SQL_COMMAND_NAME]Nothing yet\r\n\r\n"
      "[SQL_COMMAND_NAME]Größe 'x' %_\r\nSELECT name FROM field WHERE fieldName = 'Größe'\r\n";
  const Commands commands = ParseSqlCommands(bytes);
  EXPECT_EQ(commands,
            (Commands{{"Forms", "SELECT name FROM arschema"},
                      {"", "SELECT 1 FROM arschema"},
                      {"Nothing yet", ""},
                      {"Größe 'x' %_", "SELECT name FROM field WHERE fieldName = 'Größe'"}}));
  EXPECT_EQ(FormatSqlCommands(commands), bytes);
  EXPECT_EQ(FormatSqlCommands({}), "");
}

TEST(SqlCommandsFile, ReadingToleratesWhatOtherEditorsWrite) {
  const struct {
    const char* text;
    Commands commands;
  } cases[] = {
      {"", {}},
      {"SELECT lost\r\nnot a name\r\n", {}},
      // LF alone, no line end at the close, a tag in lower case is no name line.
      {"[SQL_COMMAND_NAME]a\nSELECT 1\n[sql_command_name]b\n[SQL_COMMAND_NAME]c\nx",
       {{"a", "SELECT 1[sql_command_name]b"}, {"c", "x"}}},
      // The lines of a statement are joined with nothing between.
      {"[SQL_COMMAND_NAME]long\r\nSELECT name, \r\nschemaId\r\n FROM arschema\r\n",
       {{"long", "SELECT name, schemaId FROM arschema"}}},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseSqlCommands(c.text), c.commands) << c.text;
}

TEST(SqlCommandsFile, LineBreaksInNamesAndStatementsKeepTheFileInShape) {
  // CR LF counts as one break and becomes one blank: "FROM b\r\nWHERE c" is written as "FROM b
  // WHERE c". A break left in would be dropped on reading and join two words.
  const Commands commands{{"two\nlines", "SELECT a\nFROM b\r\nWHERE c"}, {"next", "SELECT 2"}};
  const std::string bytes = FormatSqlCommands(commands);
  EXPECT_EQ(bytes,
            "[SQL_COMMAND_NAME]two lines\r\nSELECT a FROM b WHERE c\r\n"
            "[SQL_COMMAND_NAME]next\r\nSELECT 2\r\n");
  EXPECT_EQ(ParseSqlCommands(bytes),
            (Commands{{"two lines", "SELECT a FROM b WHERE c"}, {"next", "SELECT 2"}}));
}

TEST(SqlCommandsFile, MissingDamagedAndUnwritableFiles) {
  testing::TempFolder folder;
  const std::string path = folder.File("VLTSQL.ini");
  EXPECT_TRUE(LoadSqlCommands(path).empty());
  const Commands commands{{"Forms", "SELECT name FROM arschema"}};
  ASSERT_TRUE(SaveSqlCommands(path, commands));
  EXPECT_EQ(LoadSqlCommands(path), commands);
  // Deleted meanwhile: saving writes it again.
  std::filesystem::remove(path);
  ASSERT_TRUE(SaveSqlCommands(path, commands));
  EXPECT_EQ(testing::ReadFileBytes(path), FormatSqlCommands(commands));

  // A directory under the file's name exists but cannot be read as a file; it loads as an empty
  // list, just as a missing file does.
  const std::string folderInstead = folder.File("folder.ini");
  std::filesystem::create_directory(folderInstead);
  EXPECT_TRUE(LoadSqlCommands(folderInstead).empty());
  // Saving does not create the parent folder; it reports false.
  EXPECT_FALSE(SaveSqlCommands(folder.File("no such folder/VLTSQL.ini"), commands));
}

}  // namespace
}  // namespace veltrane
