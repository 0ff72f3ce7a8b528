/*
 * Checks the two CSV writers and the export steps around them. ResultsCsvText and ListCsvText both
 * write an upper-cased header and the selected rows with quoted cells, but the first leaves out
 * hidden columns and turns line breaks into spaces, while the second keeps both and cuts long
 * cells. The export functions check for rows, ask for a file name, write the file and report the
 * outcome. ScriptedUi supplies the dialog answers and records the requests and messages.
 */
#include "exports/csv_export.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/list/list_model.h"
#include "common/messages.h"
#include "support/full_disk.h"
#include "support/scripted_ui.h"
#include "support/temp_folder.h"

namespace veltrane {
namespace {

// Three columns "Name", "Id", "Note"; rows selected as given.
void Fill(ListModel& list, const std::vector<std::vector<std::string>>& rows,
          const std::vector<int>& selected) {
  for (const char* caption : {"Name", "Id", "Note"}) list.AddColumn(caption);
  for (const auto& row : rows) list.AppendRow(row);
  for (int row : selected) list.SetSelected(row, true);
}

TEST(CsvTextTest, EdgeCasesOfTheTwoWriters) {
  // ListCsvText cuts a cell at 1,023 characters, counted as letters and not as UTF-8 bytes: of the
  // third cell, ü and 1,022 times y remain, which is 1,024 bytes. ResultsCsvText keeps the whole
  // cell.
  const std::string long1500(1500, 'x');
  const struct {
    const char* what;
    std::vector<std::vector<std::string>> rows;
    // The rows are selected in this order; {2, 0} still comes out as row 0, then row 2.
    std::vector<int> selected;
    bool hideMiddle;
    std::string results;
    std::string other;
  } cases[] = {
      {"selected rows in list order, quotes doubled",
       {{"a\"b", "1", "x"}, {"c", "2", "y"}, {"d", "3", "z"}},
       {2, 0},
       false,
       "\"NAME\",\"ID\",\"NOTE\"\r\n\"a\"\"b\",\"1\",\"x\"\r\n\"d\",\"3\",\"z\"\r\n",
       "\"NAME\",\"ID\",\"NOTE\"\r\n\"a\"\"b\",\"1\",\"x\"\r\n\"d\",\"3\",\"z\"\r\n"},
      {"a hidden middle column",
       {{"a", "1", "x"}},
       {0},
       true,
       "\"NAME\",\"NOTE\"\r\n\"a\",\"x\"\r\n",
       "\"NAME\",\"ID\",\"NOTE\"\r\n\"a\",\"1\",\"x\"\r\n"},
      {"line breaks inside a cell",
       {{"two\r\nlines", "1", "a\nb"}},
       {0},
       false,
       "\"NAME\",\"ID\",\"NOTE\"\r\n\"two lines\",\"1\",\"a b\"\r\n",
       "\"NAME\",\"ID\",\"NOTE\"\r\n\"two\r\nlines\",\"1\",\"a\nb\"\r\n"},
      {"a cell of 1,500 characters",
       {{long1500, "1", "ü" + std::string(1500, 'y')}},
       {0},
       false,
       "\"NAME\",\"ID\",\"NOTE\"\r\n\"" + long1500 + "\",\"1\",\"ü" + std::string(1500, 'y') +
           "\"\r\n",
       "\"NAME\",\"ID\",\"NOTE\"\r\n\"" + std::string(1023, 'x') + "\",\"1\",\"ü" +
           std::string(1022, 'y') + "\"\r\n"},
      {"no row selected",
       {{"a", "1", "x"}},
       {},
       false,
       "\"NAME\",\"ID\",\"NOTE\"\r\n",
       "\"NAME\",\"ID\",\"NOTE\"\r\n"},
  };
  for (const auto& c : cases) {
    ListModel list;
    Fill(list, c.rows, c.selected);
    // Column 1 is hidden after the rows are filled in, so its cells exist and ListCsvText can
    // still write them.
    if (c.hideMiddle) list.SetColumnHidden(1, true);
    EXPECT_EQ(ResultsCsvText(list), c.results) << c.what;
    EXPECT_EQ(ListCsvText(list), c.other) << c.what;
  }
}

// A column dragged as narrow as the list allows counts as hidden, as the tip says.
TEST(CsvTextTest, AColumnDraggedShutIsLeftOutOfTheResults) {
  const std::string two = "\"NAME\",\"NOTE\"\r\n\"a\",\"x\"\r\n";
  const std::string three = "\"NAME\",\"ID\",\"NOTE\"\r\n\"a\",\"1\",\"x\"\r\n";
  const struct {
    int width;
    // The references stay valid because both strings are declared before the table and outlive it.
    const std::string& results;
  } cases[] = {{0, two}, {kNarrowestShownColumn, two}, {kNarrowestShownColumn + 1, three}};
  for (const auto& c : cases) {
    ListModel list;
    Fill(list, {{"a", "1", "x"}}, {0});
    // The bound is inclusive: at kNarrowestShownColumn the column is still left out of the
    // results, and at one more it is written. ListCsvText ignores the width.
    list.SetColumnWidth(1, c.width);
    EXPECT_EQ(ResultsCsvText(list), c.results) << c.width;
    EXPECT_EQ(ListCsvText(list), three) << c.width;
  }
}

TEST(CsvTextTest, OneColumnAndUpperCasedCaptions) {
  ListModel list;
  list.AddColumn("Modified by");
  list.AppendRow({"one, with a comma"});
  list.SetSelected(0, true);
  // The comma needs no escape, since the quotes around the cell keep it in one column.
  EXPECT_EQ(ResultsCsvText(list), "\"MODIFIED BY\"\r\n\"one, with a comma\"\r\n");
}

class CsvExportTest : public ::testing::Test {
 protected:
  // The order of these members matters: ui is built before installed, which takes it, and is
  // destroyed after it.
  testing::ScriptedUi ui;
  ScopedUi installed{ui};
  testing::TempFolder folder;
  ListModel list;
};

TEST_F(CsvExportTest, WritesTheChosenFileAndSaysSo) {
  Fill(list, {{"a", "1", "x"}}, {0});
  const std::string path = folder.File("Forms.csv");
  ui.saveFileAnswers.push_back(path);
  ExportResultsToCSV(list, "Forms.csv");
  ASSERT_EQ(ui.saveRequests.size(), 1u);
  EXPECT_EQ(ui.saveRequests[0].defaultName, "Forms.csv");
  EXPECT_EQ(ui.saveRequests[0].defaultExtension, ".csv");
  EXPECT_EQ(ui.saveRequests[0].filter, "csv files (*.csv)|*.csv||");
  // Reading the file back as bytes shows that the CR LF line ends reach the disk unchanged.
  EXPECT_EQ(testing::ReadFileBytes(path), ResultsCsvText(list));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_TRUE(ui.messages[0].plain);
  EXPECT_EQ(ui.messages[0].text, "Export complete.\nThe file is \"" + path + "\".");
  EXPECT_FALSE(ui.busy);
  // One entry in the folder: no temporary file is left beside the export.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

TEST_F(CsvExportTest, AnEmptyListOrACancelledDialogWritesNothing) {
  // A column but no rows: the export stops with an error before the file dialog is opened.
  list.AddColumn("Name");
  ExportListToCSV(list, "SearchResults.csv");
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, kNoItemsToExport);
  EXPECT_TRUE(ui.messages[0].isError);
  EXPECT_TRUE(ui.saveRequests.empty());

  ui.ClearRecords();
  list.AppendRow({"a"});
  // nullopt is the answer of a cancelled dialog, which ends the export without a message.
  ui.saveFileAnswers.push_back(std::nullopt);
  ExportListToCSV(list, "SearchResults.csv");
  EXPECT_EQ(ui.saveRequests.size(), 1u);
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

TEST_F(CsvExportTest, AFileThatCannotBeWrittenIsNamedAndTheOldOneKept) {
  Fill(list, {{"a", "1", "x"}}, {0});
  // A folder that does not exist, and a disk that fills up while the file is written: the
  // reason is told, the existing file stays.
  const std::string missing = folder.File("no such folder/Forms.csv");
  const std::string kept = folder.File("Kept.csv");
  testing::WriteFileBytes(kept, "old bytes");
  for (const std::string& path : {missing, kept}) {
    ui.ClearRecords();
    ui.saveFileAnswers.push_back(path);
    {
      // The inner block limits the full disk to the export itself, so it is over before the checks
      // and the next pass.
      testing::FullDisk full;
      ExportResultsToCSV(list, "Forms.csv");
    }
    ASSERT_EQ(ui.messages.size(), 1u) << path;
    EXPECT_TRUE(ui.messages[0].isError);
    EXPECT_NE(ui.messages[0].text.find("\"" + path + "\""), std::string::npos);
    // The same phrase is expected for both paths, although a file existed before at just one of
    // them.
    EXPECT_NE(ui.messages[0].text.find("left as it was"), std::string::npos);
  }
  EXPECT_EQ(testing::ReadFileBytes(kept), "old bytes");
  EXPECT_FALSE(std::filesystem::exists(missing));
}

}  // namespace
}  // namespace veltrane
