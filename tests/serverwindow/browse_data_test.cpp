/*
 * Checks the data browser's list: its columns, the text of its cells, its count line and what it
 * shows when the server refuses. The fixture starts a test server and imports one form with two
 * entries, described as definition text by the helpers at the top. A test then calls LoadColumns,
 * which reads the form, before Search, which fills the rows under those columns. Errors go to the
 * scripted UI as status lists. The last tests need no server and check plain texts and the shared
 * sort state.
 */
#include "serverwindow/browse_data.h"

#include <gtest/gtest.h>

#include "arapi/ar_operations.h"
#include "common/ui_port.h"
#include "details/details_request.h"
#include "support/scripted_ui.h"
#include "support/test_server.h"

namespace veltrane {
namespace {

// Builds the definition of one field. The limit text goes inside the field's limit block, so it
// has to bring its own indentation and line ends.
std::string Field(std::uint32_t id, const std::string& name, int dataType, const std::string& label,
                  const std::string& limit = {}) {
  std::string text = "  begin field\n    id : " + std::to_string(id) + "\n    name : " + name +
                     "\n    data type : " + std::to_string(dataType) + "\n    entry mode : 1\n";
  text +=
      "    begin limit\n      data type : " + std::to_string(dataType) + "\n" + limit + "    end\n";
  // Without a label the whole display block is left out, which gives the field no label in view
  // 536870912, the form's default view.
  if (!label.empty()) {
    text +=
        "    begin display\n      view : 536870912\n      property : 20 4:" + label + "\n    end\n";
  }
  return text + "  end\n";
}

// A form whose results list holds a field of every data type that has a value, a selection
// with labels for 0 and 1 only, and a field without a label in the default view.
std::string EveryTypeDefinitions() {
  std::string text = "begin form\n  name : It's Every Type\n  type : 1\n";
  // Eleven fields, 536870913 to 536870923, become the columns; fields 1 and 8 stay outside the
  // list.
  for (std::uint32_t id = 536870913; id <= 536870923; ++id) {
    text += "  begin results list field\n    field : " + std::to_string(id) + "\n  end\n";
  }
  text += "  default view : Main\n  begin view\n    id : 536870912\n    name : Main\n  end\n";
  text += Field(1, "Request ID", 4, "Request ID") + Field(8, "Short Description", 4, "Summary");
  text += Field(536870913, "Count", 2, "Count") + Field(536870914, "Ratio", 3, "Ratio") +
          Field(536870915, "Name", 4, "Name") + Field(536870916, "Log", 5, "Log") +
          Field(536870917, "State", 6, "State",
                "      begin selection\n        label : New\n      end\n"
                "      begin selection\n        label : Done\n        number : 1\n      end\n") +
          Field(536870918, "When", 7, "When") + Field(536870919, "Amount", 10, "Amount") +
          Field(536870920, "Price", 12, "Price") + Field(536870921, "Day", 13, "Day") +
          Field(536870922, "Start", 14, "Start") + Field(536870923, "Unlabelled", 4, "");
  text += "end\n";
  // The doubled backslashes put the characters \x04 into the definition text itself, and the
  // import turns them into control characters. The second entry sets only the description and a
  // State of 7, which has no label, so its other columns are null.
  text +=
      "begin entry\n  form : It's Every Type\n  value : 8 : first\n"
      "  value : 536870913 : -42\n  value : 536870914 : 4.5\n  value : 536870915 : O'Brien "
      "\"100%\"\n  value : 536870916 : 1700003600\\x04Demo\\x04Called.\\x03\n"
      "  value : 536870917 : 1\n  value : 536870918 : 1700000000\n"
      "  value : 536870919 : -12.50\n  value : 536870920 : 49.90 EUR\n"
      "  value : 536870921 : 2460269\n  value : 536870922 : 34200\n"
      "  value : 536870923 : plain\nend\n"
      "begin entry\n  form : It's Every Type\n  value : 8 : second\n"
      "  value : 536870917 : 7\nend\n";
  return text;
}

// Each test gets its own server with the form already imported, and a request that names it.
class BrowseDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The server has to exist before the import below can reach it by the name browse.
    m_store = m_servers.CreateServer("browse");
    arapi::ARControlStruct control = testing::AdministratorControl("browse");
    arapi::ARStatusList status;
    // On failure the first status message is added, with a guard for an empty list.
    ASSERT_EQ(arapi::ARImport(&control, EveryTypeDefinitions(), &status), arapi::AR_RETURN_OK)
        << (status.empty() ? "" : status.statusList.front().appendedText.value_or(""));
    m_request.control = control;
    m_request.objectName = "It's Every Type";
  }

  testing::TestServerDirectory m_servers;
  // Declared after m_servers, so the store is destroyed before the directory it came from.
  std::unique_ptr<arserver::ServerStore> m_store;
  testing::ScriptedUi m_ui;
  ScopedUi m_installed{m_ui};
  DetailsRequest m_request;
};

TEST_F(BrowseDataTest, ColumnsAreTheResultsListLabelledInTheDefaultView) {
  BrowseData browser;
  browser.LoadColumns(m_request);
  const ListModel& list = browser.List();
  std::vector<std::string> captions;
  for (int column = 0; column < list.ColumnCount(); ++column) {
    captions.push_back(list.Column(column).caption);
  }
  EXPECT_EQ(captions, (std::vector<std::string>{"Count", "Ratio", "Name", "Log", "State", "When",
                                                "Amount", "Price", "Day", "Start", ""}));
  // Index 4 is State, counted from zero in the order of the results list.
  EXPECT_EQ(browser.Columns()[4].dataType, arapi::AR_DATA_TYPE_ENUM);
  // The date and time fields (When, Day, Start) sort by their time.
  constexpr int T = kSortText, D = kSortDateTime;
  // One sort kind for each column: positions 5, 8 and 9 are When, Day and Start.
  EXPECT_EQ(browser.SortKinds(), (std::vector<int>{T, T, T, T, T, D, T, T, D, D, T}));
  EXPECT_TRUE(m_ui.statusLists.empty());
}

TEST_F(BrowseDataTest, EveryDataTypeAsText) {
  BrowseData browser;
  browser.LoadColumns(m_request);
  browser.Search("");
  EXPECT_TRUE(m_ui.statusLists.empty());
  // The search must have taken back the busy state by the time it returns.
  EXPECT_FALSE(m_ui.busy);
  const ListModel& list = browser.List();
  ASSERT_EQ(list.RowCount(), 2);
  // 1700000000 seconds after the start of 1970 is 22:13:20 on 14 November 2023 in UTC, Julian day
  // 2460269 is 20 November 2023, and 34200 seconds after midnight is 9:30. State 1 shows its label
  // Done. The Log literal is split after \x04 because the D and C that follow would otherwise be
  // read as further hex digits.
  EXPECT_EQ(list.RowCells(0),
            (std::vector<std::string>{"-42", "4.5", "O'Brien \"100%\"",
                                      "1700003600\x04"
                                      "Demo\x04"
                                      "Called.\x03",
                                      "Done", "2023/11/14 10:13:20 PM", "-12.50", "49.90 EUR",
                                      "2023/11/20", "09:30:00 AM", "plain"}));
  // Nulls are empty; a selection value without a label shows its number.
  EXPECT_EQ(list.RowCells(1),
            (std::vector<std::string>{"", "", "", "", "7", "", "", "", "", "", ""}));
  // The search time differs from run to run, so only the beginning is compared: rfind with
  // position 0 can match nowhere else.
  EXPECT_EQ(browser.CountLine().rfind("2 entries returned with a search time of ", 0), 0u)
      << browser.CountLine();
}

TEST_F(BrowseDataTest, QualificationsNarrowTheSearch) {
  BrowseData browser;
  browser.LoadColumns(m_request);
  // The label Done stands for the value 1 in the comparison, and -42 is below 0, so only the first
  // entry meets both conditions.
  browser.Search("'State' = \"Done\" AND 'Count' < 0");
  // The streamed message is evaluated only when the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(m_ui.statusLists.empty()) << m_ui.statusLists.front();
  ASSERT_EQ(browser.List().RowCount(), 1);
  EXPECT_EQ(browser.List().CellText(0, 2), "O'Brien \"100%\"");
  EXPECT_EQ(browser.CountLine().rfind("1 entry returned with a search time of ", 0), 0u);

  // The search can use a field that is no column. The entry found is the second, recognised by its
  // State 7.
  browser.Search("'Short Description' LIKE \"sec%\"");
  ASSERT_EQ(browser.List().RowCount(), 1);
  EXPECT_EQ(browser.List().CellText(0, 4), "7");
  browser.Search("'Count' = 5");
  // The row of the search before must be gone, as each search replaces the list.
  EXPECT_EQ(browser.List().RowCount(), 0);
  EXPECT_EQ(browser.CountLine().rfind("0 entries returned", 0), 0u);
}

TEST_F(BrowseDataTest, AQualificationTheServerCannotReadShowsItsMessage) {
  BrowseData browser;
  browser.LoadColumns(m_request);
  // Fills the list first, so the checks below show that the failed search clears the old rows and
  // the count line.
  browser.Search("");
  ASSERT_EQ(browser.List().RowCount(), 2);
  browser.Search("'No Such Field' = 1");
  ASSERT_EQ(m_ui.statusLists.size(), 1u);
  EXPECT_NE(m_ui.statusLists[0].find("ARLoadARQualifierStruct"), std::string::npos);
  EXPECT_EQ(browser.List().RowCount(), 0);
  EXPECT_EQ(browser.CountLine(), "");
  EXPECT_FALSE(m_ui.busy);
}

TEST_F(BrowseDataTest, TheServersLimitOfEntriesIsShownAndWhatCameBackListed) {
  // One entry is allowed while two match: the message appears, yet the one that came back is
  // listed and counted as 1 of 2.
  ASSERT_TRUE(m_store->SetMaxEntries(1));
  BrowseData browser;
  browser.LoadColumns(m_request);
  browser.Search("");
  ASSERT_EQ(m_ui.statusLists.size(), 1u);
  EXPECT_NE(m_ui.statusLists[0].find("ARGetListEntry"), std::string::npos);
  EXPECT_EQ(browser.List().RowCount(), 1);
  EXPECT_EQ(browser.CountLine().rfind("1 of 2 entries returned with a search time of ", 0), 0u)
      << browser.CountLine();
}

TEST_F(BrowseDataTest, AFormTheServerDoesNotHave) {
  // Changed before LoadColumns, which is where the missing form is noticed; it leaves no columns
  // and shows one status list.
  m_request.objectName = "Gone";
  BrowseData browser;
  browser.LoadColumns(m_request);
  EXPECT_EQ(browser.List().ColumnCount(), 0);
  ASSERT_EQ(m_ui.statusLists.size(), 1u);
  EXPECT_NE(m_ui.statusLists[0].find("ARGetSchema"), std::string::npos);
}

TEST(BrowseDataTexts, CountLines) {
  // The arguments are the entries matched, the entries returned and the milliseconds taken. 1500
  // milliseconds split into 1 second and 500 milliseconds, and a count of one takes the singular.
  EXPECT_EQ(EntriesReturnedText(1, 1, 1500),
            "1 entry returned with a search time of 0 hours, 0 minutes, 1 second and 500 "
            "milliseconds   [1500 Milliseconds Total]");
  // Here fewer came back than matched, so both numbers are named; substr cuts the text off before
  // the time.
  EXPECT_EQ(EntriesReturnedText(5000, 2000, 0).substr(0, 44),
            "2000 of 5000 entries returned with a search ");
  EXPECT_EQ(EntriesReturnedText(0, 0, 0).substr(0, 19), "0 entries returned ");
  EXPECT_EQ(EntriesReturnedText(3, 3, 0).substr(0, 19), "3 entries returned ");
  // The quote in the form's name is doubled to keep it inside the SQL literal.
  EXPECT_EQ(SelectionLabelsSql("It's", 7),
            "SELECT a.value, a.enumId FROM field_enum_values a, arschema b WHERE b.name = "
            "'It''s' AND a.schemaId = b.schemaId AND a.fieldId = 7 ORDER BY a.enumId");
}

TEST(BrowseDataTexts, SortStateIsSharedAndStartsOnColumnZeroAscending) {
  SortState& state = BrowseDataSortState();
  // Comparing addresses shows that both calls give the same object, not equal copies.
  EXPECT_EQ(&state, &BrowseDataSortState());
  // As the state is shared, these starting values hold only while no earlier test in the same
  // process has changed the sorting.
  EXPECT_EQ(state.column, 0);
  EXPECT_TRUE(state.ascending);
}

}  // namespace
}  // namespace veltrane
