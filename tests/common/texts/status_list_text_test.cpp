/*
 * Checks how a status list becomes text: one block per reported entry, joined in list order, each
 * carrying the same additional information. The first entry is reported whatever its type, later
 * ones depending on theirs. ShowStatusList hands that text to the installed Ui and empties the
 * list.
 */
#include "common/texts/status_list_text.h"

#include <gtest/gtest.h>

#include "support/scripted_ui.h"

namespace veltrane {
namespace {

using arapi::ARStatusList;
using arapi::ARStatusStruct;

const std::string kDashes(89, '-');

// Builds the expected block independently of the code under test: lines end in CR LF, a row of 89
// dashes stands at both ends, and the information line is left out when info is empty.
std::string Block(const std::string& type, int number, const std::string& text,
                  const std::string& appended, const std::string& info) {
  std::string block = "\r\n" + kDashes + "\r\nMESSAGE_TYPE - " + type + "\r\nMESSAGE_NUMBER - " +
                      std::to_string(number) + "\r\nMESSAGE_TEXT - " + text +
                      "\r\nAPPENDED_TEXT - " + appended + "\r\n";
  if (!info.empty()) block += "ADDITIONAL INFORMATION - " + info + "\r\n";
  return block + kDashes + "\r\n";
}

TEST(StatusListText, FirstEntryAlwaysLaterOnesOnlyWhenSerious) {
  ARStatusList status;
  // Entries 2 and 4, a warning and an OK, are dropped. A missing text shows as "(null)", and
  // percent signs, quotes and braces come through unchanged, so no text may be used as a format
  // string.
  status.statusList = {{arapi::AR_RETURN_WARNING, 1, "first", "a"},
                       {arapi::AR_RETURN_WARNING, 2, "second", "b"},
                       {arapi::AR_RETURN_ERROR, 3, "third", std::nullopt},
                       {arapi::AR_RETURN_OK, 4, "fourth", "d"},
                       {arapi::AR_RETURN_FATAL, 5, std::nullopt, "100% 'quoted' {braces}"}};
  const std::string sql = "SELECT name FROM arschema WHERE name LIKE '%x%'";
  EXPECT_EQ(StatusListText(status, sql),
            Block("WARNING", 1, "first", "a", sql) + Block("ERROR", 3, "third", "(null)", sql) +
                Block("FATAL", 5, "(null)", "100% 'quoted' {braces}", sql));
}

TEST(StatusListText, TypesWithoutANameKeepTheNameBeforeAndNoInformationNoLine) {
  ARStatusList status;
  status.statusList = {{9, 66, "odd", "x"}};
  EXPECT_EQ(StatusListText(status, ""), Block("", 66, "odd", "x", ""));
  // The second entry, of type 7, leaves no block.
  status.statusList = {{arapi::AR_RETURN_BAD_STATUS, 1, "a", "b"}, {7, 2, "c", "d"}};
  EXPECT_EQ(StatusListText(status, ""), Block("BAD STATUS", 1, "a", "b", ""));
  EXPECT_EQ(StatusListText(ARStatusList{}, "info"), "");
  const std::string longText(60000, 'x');  // no cut
  status.statusList = {{arapi::AR_RETURN_ERROR, 1, longText, ""}};
  EXPECT_NE(StatusListText(status, "").find(longText), std::string::npos);
}

TEST(StatusListText, ShowingReleasesTheList) {
  testing::ScriptedUi ui;
  // Declared after ui so that it is destroyed first, while ui still exists.
  ScopedUi installed(ui);
  ARStatusList status;
  status.statusList = {{arapi::AR_RETURN_ERROR, 302, "Entry does not exist", std::nullopt}};
  ShowStatusList(status, "ARGetActiveLink");
  EXPECT_TRUE(status.empty());
  ASSERT_EQ(ui.statusLists.size(), 1u);
  EXPECT_EQ(ui.statusLists[0],
            Block("ERROR", 302, "Entry does not exist", "(null)", "ARGetActiveLink"));
}

}  // namespace
}  // namespace veltrane
