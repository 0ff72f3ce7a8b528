/*
 * Takes field reference hits through the results list into the two export formats. The first test
 * fills a list by hand to check how selected rows become definition pairs; the fixture runs a
 * search, shows its hits in the list, and its tests export them as CSV or as definitions. What is
 * exported starts from the selection, so the tests select rows and queue the save dialog's answer
 * before they call the export. The files are read back as bytes, because line ends are part of the
 * comparison.
 */
#include "references/field_ref_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "common/list/list_helpers.h"
#include "common/messages.h"
#include "exports/csv_export.h"
#include "exports/definition_export.h"
#include "references/field_ref_search.h"
#include "references/field_ref_subject.h"
#include "support/field_ref_fixture.h"
#include "support/scripted_ui.h"
#include "support/temp_folder.h"

namespace veltrane {
namespace {

using testing::FieldRefFixtureTest;

std::vector<std::string> PairTexts(const DefinitionPairs& pairs) {
  // objectTypes and objectNames are parallel: one index gives the type and the name of the same
  // object.
  std::vector<std::string> texts;
  for (std::size_t i = 0; i < pairs.Size(); ++i) {
    texts.push_back(pairs.objectTypes[i] + ": " + pairs.objectNames[i]);
  }
  return texts;
}

// The lines of a text that open an object (a top-level "begin ...").
std::vector<std::string> ObjectLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    // Nested blocks are indented, so matching at the start of the line leaves them out. getline
    // cuts at the line feed, so lines of a CRLF file keep their carriage return.
    if (line.rfind("begin ", 0) == 0) lines.push_back(line);
  }
  return lines;
}

TEST(FieldRefWindow, TheDefinitionExportOffersEachSelectedObjectOnceInListOrder) {
  ListModel results;
  InitResults(results);
  for (const auto& row :
       std::vector<std::vector<std::string>>{{"Filter", "F", "Runif"},
                                             {"Active Link", "A", "Runif"},
                                             {"Active Link", "Unselected", "Runif"},
                                             {"Active Link", "A", "If Action 1: Message"},
                                             {"Escalation", "F", "Runif"},
                                             {"Menu", "M", "Qualification"}}) {
    results.AppendRow(row);
  }
  EXPECT_EQ(FieldRefDefinitionPairs(results).Size(), 0u);
  // Row 2 stays unselected and must not appear. Row 3 is the second hit on A and adds no pair, so
  // five selected rows give four pairs.
  for (const int row : {0, 1, 3, 4, 5}) results.SetSelected(row, true);
  // A filter and an escalation of one name are two objects; two hits on A are one.
  EXPECT_EQ(PairTexts(FieldRefDefinitionPairs(results)),
            (std::vector<std::string>{"Filter: F", "Active Link: A", "Escalation: F", "Menu: M"}));
}

class FieldRefExportTest : public FieldRefFixtureTest {
 protected:
  void SetUp() override {
    FieldRefChecks every;
    every.fill(true);
    const FieldRefHits hits =
        SearchFieldReferences(control, FieldRefSubject("FR Ticket", "Owner", "12"), every, nullptr);
    InitResults(results);
    ShowResults(hits, results);
    // Drops what the search itself recorded, so that the tests can expect exactly one save request
    // and one message from their export.
    ui.ClearRecords();
  }

  testing::ScriptedUi ui;
  // Declared after ui, which it refers to: members are built in this order and destroyed in
  // reverse.
  ScopedUi installed{ui};
  testing::TempFolder folder;
  arapi::ARControlStruct control = testing::AdministratorControl(testing::kFieldRefServer);
  ListModel results;
};

TEST_F(FieldRefExportTest, TheSelectedHitsGoToACsvFileWithEveryColumn) {
  ASSERT_GT(results.RowCount(), 2);
  SelectAllRows(results);
  // Row 1 is left out to show that the file follows the selection and not the whole list.
  results.SetSelected(1, false);
  const std::string path = folder.File("hits.csv");
  ui.saveFileAnswers.push_back(path);
  ExportListToCSV(results, kFieldRefCsvFile);
  ASSERT_EQ(ui.saveRequests.size(), 1u);
  EXPECT_EQ(ui.saveRequests[0].defaultName, "FieldReferenceResults.csv");
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, FileExportedText(path));

  std::string expected = "\"OBJECT TYPE\",\"OBJECT NAME\",\"RESULT\"\r\n";
  // Builds the expected bytes cell by cell without doubling quotes, which holds as long as no cell
  // of these results contains one.
  for (const int row : results.SelectedRows()) {
    const auto cell = [&](int column) { return std::string(results.CellText(row, column)); };
    for (int column = 0; column < 3; ++column) {
      expected += column == 0 ? "\"" : ",\"";
      expected += cell(column);
      expected += '"';
    }
    expected += "\r\n";
  }
  EXPECT_EQ(testing::ReadFileBytes(path), expected);
  // The expected text comes from the same list as the file, so a wrong list would go unnoticed;
  // this fixed row checks the list itself.
  EXPECT_NE(expected.find("\r\n\"Active Link\",\"FR Moves\",\"If Action 1: Set Fields "
                          "(Qualification)\"\r\n"),
            std::string::npos);
}

TEST_F(FieldRefExportTest, TheSelectedHitsObjectsGoToADefinitionFileOnceEach) {
  SelectAllRows(results);
  const DefinitionPairs pairs = FieldRefDefinitionPairs(results);
  // Field 12 has several hits in one object, FR Moves for example, so having fewer pairs than rows
  // shows that they were merged.
  ASSERT_LT(pairs.Size(), static_cast<std::size_t>(results.RowCount()));
  // The rows of the Export to Definition File dialog, as it lists the pairs.
  ListModel rows;
  rows.AddColumn("Object Type");
  rows.AddColumn("Object Name");
  for (std::size_t i = 0; i < pairs.Size(); ++i) {
    rows.AppendRow({pairs.objectTypes[i], pairs.objectNames[i]});
  }
  const std::string path = folder.File("hits.def");
  ui.saveFileAnswers.push_back(path);
  ExportDefinitions(rows, kFieldRefDefinitionFile, control);
  ASSERT_EQ(ui.saveRequests.size(), 1u);
  EXPECT_EQ(ui.saveRequests[0].defaultName, "FieldReferenceResults.def");
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, FileExportedText(path));

  const std::string text = testing::ReadFileBytes(path);
  const std::vector<std::string> objects = ObjectLines(text);
  EXPECT_EQ(objects.size(), pairs.Size());
  for (const char* kind : {"active link", "filter", "escalation", "menu"}) {
    EXPECT_NE(std::find(objects.begin(), objects.end(), std::string("begin ") + kind + "\r"),
              objects.end())
        << kind;
  }
  EXPECT_NE(text.find("begin active link\r\n  name : FR Moves\r\n"), std::string::npos);
  EXPECT_NE(text.find("begin escalation\r\n  name : FR Escalation\r\n"), std::string::npos);
  EXPECT_NE(text.find("begin menu\r\n  name : FR Owners\r\n"), std::string::npos);
}

}  // namespace
}  // namespace veltrane
