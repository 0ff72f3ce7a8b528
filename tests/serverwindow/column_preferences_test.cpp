#include "serverwindow/column_preferences.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/odd_files.h"
#include "support/scripted_ui.h"
#include "support/temp_folder.h"

namespace veltrane {
namespace {

using testing::ReadFileBytes;
using testing::WriteFileBytes;

std::string Golden() {
  return ReadFileBytes((testing::SourceDir() / "tests/serverwindow/data/VLTColumns.ini").string());
}

class ColumnPreferencesTest : public ::testing::Test {
 protected:
  testing::TempFolder folder;
  testing::ScriptedUi ui;
  ScopedUi installed{ui};
  std::string path = folder.File(kColumnSettingsFile);
  std::vector<CVeltraneColumns> table;
};

TEST_F(ColumnPreferencesTest, DefaultFileIsTheGoldenBytes) {
  ASSERT_EQ(Golden().size(), 2323u);
  EXPECT_EQ(ColumnSettingsBytes(DefaultColumnTable()), Golden());
  // The first record: "ID" of Forms, column 1, visible.
  EXPECT_EQ(Golden().substr(0, 15), std::string("\x02ID\0\0\0\0\x01\0\0\0\x01\0\0\0", 15));
}

TEST_F(ColumnPreferencesTest, MissingFileGivesTheDefaultsAndWritesThem) {
  EXPECT_EQ(LoadColumnSettingsFrom(path, table), 0);
  EXPECT_EQ(table, DefaultColumnTable());
  EXPECT_EQ(ReadFileBytes(path), Golden());
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(ColumnPreferencesTest, SavedChangesReadBack) {
  table = DefaultColumnTable();
  table[5].visible = 0;
  ASSERT_EQ(SaveColumnSettingsTo(path, table), 1);
  std::vector<CVeltraneColumns> read;
  EXPECT_EQ(LoadColumnSettingsFrom(path, read), 1);
  EXPECT_EQ(read, table);
  EXPECT_FALSE(std::filesystem::exists(path + ".part"));
}

TEST_F(ColumnPreferencesTest, ShortFileKeepsWhatWasReadAndCompletesTheRest) {
  std::vector<CVeltraneColumns> saved = DefaultColumnTable();
  for (auto& entry : saved) entry.visible = 0;
  const std::string bytes = ColumnSettingsBytes(saved);
  // 50 whole records and part of the 51st.
  std::size_t cut = 0;
  for (int i = 0; i < 50; ++i) cut += 1 + saved[i].caption.size() + 12;
  WriteFileBytes(path, bytes.substr(0, cut + 3));

  EXPECT_EQ(LoadColumnSettingsFrom(path, table), 0);
  ASSERT_EQ(table.size(), 106u);
  for (int i = 0; i < 106; ++i) EXPECT_EQ(table[i].visible, i < 50 ? 0 : 1) << i;
  EXPECT_EQ(table[77], DefaultColumnTable()[77]);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_TRUE(ui.messages[0].isError);
  EXPECT_NE(ui.messages[0].text.find("50 of 106"), std::string::npos) << ui.messages[0].text;
  EXPECT_EQ(ReadFileBytes(path).size(), cut + 3);  // left as it was
}

// A folder, a pipe or a device in the file's place: the defaults, an error box naming the
// file, and nothing written, at once.
TEST_F(ColumnPreferencesTest, SomethingOtherThanAFileGivesTheDefaultsAndStaysAsItIs) {
  for (const testing::OddFile kind : testing::OddFiles()) {
    testing::TempFolder place;
    const std::string odd = place.File(kColumnSettingsFile);
    testing::MakeOddFile(odd, kind);
    ui.messages.clear();
    table.clear();
    EXPECT_EQ(LoadColumnSettingsFrom(odd, table), 0) << testing::OddFileName(kind);
    EXPECT_EQ(table, DefaultColumnTable());
    ASSERT_EQ(ui.messages.size(), 1u) << testing::OddFileName(kind);
    EXPECT_TRUE(ui.messages[0].isError);
    EXPECT_NE(ui.messages[0].text.find(kColumnSettingsFile), std::string::npos);
    EXPECT_TRUE(testing::IsOddFile(odd, kind)) << testing::OddFileName(kind);
    EXPECT_EQ(SaveColumnSettingsTo(odd, table), kind == testing::OddFile::Folder ? 0 : 1);
  }
}

TEST_F(ColumnPreferencesTest, RecordsAfterThe106thAreIgnored) {
  WriteFileBytes(path, Golden() + std::string("\x03"
                                              "Odd\x05\0\0\0\x09\0\0\0\0\0\0\0",
                                              16));
  EXPECT_EQ(LoadColumnSettingsFrom(path, table), 1);
  EXPECT_EQ(table, DefaultColumnTable());
  EXPECT_EQ(ColumnSettingsBytes(table), Golden());
}

TEST_F(ColumnPreferencesTest, UnwritableFileIsSkippedSilently) {
  const std::string missingFolder = folder.File("no/such/folder/VLTColumns.ini");
  EXPECT_EQ(ResetColumnSettingsTo(missingFolder, table), 0);
  EXPECT_EQ(table, DefaultColumnTable());
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(ColumnPreferencesTest, VisibilityOfPairs) {
  ColumnTable() = DefaultColumnTable();
  ColumnTable()[ColumnRunOf(ObjectType::Fields).first + 6].visible = 0;  // Fields "Menu"
  struct Case {
    int type, column, visible;
  };
  const Case cases[] = {
      {0, 0, 1},               // the name of forms: always shown, not in the table
      {10, 7, 0},              // switched off
      {10, 8, 1}, {12, 0, 1},  // the workflow type of messages is in the table
      {14, 3, 1},              // SQL Results have no entries
      {99, 1, 1}, {-1, 1, 1},
  };
  // Numbers outside the types, as a damaged file could hold them, are no type's columns.
  for (const Case& c : cases) {
    EXPECT_EQ(IsColumnVisible(static_cast<ObjectType>(c.type), c.column), c.visible) << c.type;
  }
  EXPECT_EQ(HiddenColumnsOf(ObjectType::Fields), std::vector<int>{7});
  EXPECT_TRUE(HiddenColumnsOf(ObjectType::Forms).empty());

  // A hand-edited file that repeats a column: the first entry decides, for the list and the
  // loaders alike.
  CVeltraneColumns& repeated = ColumnTable()[ColumnRunOf(ObjectType::Fields).first + 9];
  repeated.columnId = 8;
  repeated.visible = 0;
  EXPECT_EQ(IsColumnVisible(ObjectType::Fields, 8), 1);
  EXPECT_EQ(HiddenColumnsOf(ObjectType::Fields), std::vector<int>{7});
  ColumnTable()[ColumnRunOf(ObjectType::Fields).first + 6].visible = 1;
  ColumnTable()[ColumnRunOf(ObjectType::Fields).first + 7].visible = 0;  // "Form", column 8
  EXPECT_EQ(IsColumnVisible(ObjectType::Fields, 8), 0);
  EXPECT_EQ(HiddenColumnsOf(ObjectType::Fields), std::vector<int>{8});
  ColumnTable().clear();
}

TEST_F(ColumnPreferencesTest, RunsOfTheDialog) {
  EXPECT_EQ(ColumnRunOf(ObjectType::Forms).first, 0);
  EXPECT_EQ(ColumnRunOf(ObjectType::Forms).count, 8);
  EXPECT_EQ(ColumnRunOf(ObjectType::Fields).first, 77);
  EXPECT_EQ(ColumnRunOf(ObjectType::Fields).count, 11);
  EXPECT_EQ(ColumnRunOf(ObjectType::Notifications).first, 99);
  EXPECT_EQ(ColumnRunOf(ObjectType::Notifications).count, 7);
  EXPECT_EQ(ColumnRunOf(ObjectType::SqlResults).count, 0);
}

}  // namespace
}  // namespace veltrane
