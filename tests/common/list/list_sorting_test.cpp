/*
 * Checks how a list is sorted by one column: the order each sort kind gives in both directions,
 * the comparison of two cells, the reading of dates, the kind chosen for a column by its caption,
 * and the direction that clicks on columns give. The sorting cases run through a real list, filled
 * with numbered rows, sorted and read back, so they also show that a row's item data moves with
 * its text. The other tests call their function or state object directly, without a list.
 */
#include "common/list/list_sorting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/list/list_model.h"

namespace veltrane {
namespace {

// A one-column list of texts; each row's item data is its first place.
void Fill(ListModel& list, const std::vector<std::string>& texts) {
  // The numbers start at 0 on each call, so they match the row places only when the list is empty
  // beforehand.
  for (std::size_t i = 0; i < texts.size(); ++i) {
    list.AppendRow({texts[i]}, static_cast<std::int64_t>(i));
  }
}

std::vector<std::string> Sorted(const std::vector<std::string>& texts, int kind, bool ascending) {
  ListModel list;
  Fill(list, texts);
  CSortClass(list, 0).Sort(ascending, kind);
  std::vector<std::string> result;
  for (int row = 0; row < list.RowCount(); ++row) {
    // Item data leads back to the place in the input, so this fails if texts move without their
    // data. For 10, 9, 100 sorted as integers the data read 1, 0, 2 afterwards.
    EXPECT_EQ(list.CellText(row, 0), texts[static_cast<std::size_t>(list.ItemData(row))]);
    result.emplace_back(list.CellText(row, 0));
  }
  return result;
}

using Texts = std::vector<std::string>;

// Ties keep their input order in both directions: b, A, a, C sorted descending gives C, b, A, a,
// where reversing an ascending result would put a before A. Text without a number sorts where 0
// would, so x lands between -3 and 1. Unreadable dates come first ascending and last descending.
// Kinds 0 and 7 leave the rows as they were.
TEST(CSortClass, SortsByEachKindInBothDirections) {
  const struct {
    int kind;
    bool ascending;
    Texts input, expected;
  } cases[] = {
      {kSortInteger, true, {"10", "9", "100"}, {"9", "10", "100"}},
      {kSortText, true, {"10", "9", "100"}, {"10", "100", "9"}},
      {kSortInteger, false, {"10", "9", "100"}, {"100", "10", "9"}},
      {kSortInteger, true, {"x", " -3 rows", "+2", "1"}, {" -3 rows", "x", "1", "+2"}},
      {kSortInteger,
       true,
       {"99999999999999999999", "-2147483649", "2147483648"},
       {"-2147483649", "2147483648", "99999999999999999999"}},
      {kSortText, true, {"beta", "Alpha", "_x", "alpha"}, {"_x", "Alpha", "alpha", "beta"}},
      {kSortText, false, {"b", "A", "a", "C"}, {"C", "b", "A", "a"}},
      {kSortText, true, {"Émile", "ézé", "Zed", "eve"}, {"eve", "Zed", "Émile", "ézé"}},
      // Letters beyond ASCII ignore case too, whatever the locale.
      {kSortText, true, {"Éve", "émile", "Ωmega", "αlpha"}, {"émile", "Éve", "αlpha", "Ωmega"}},
      {kSortDecimal, true, {"2.5", "10", "-1e2", ".5", "abc"}, {"-1e2", "abc", ".5", "2.5", "10"}},
      {kSortDecimal, false, {"1.0", "1", "0.99"}, {"1.0", "1", "0.99"}},
      {kSortDateTime,
       true,
       {"2011/05/12 03:04:05 PM", "2011/05/12 09:00:00 AM", "never", "1999/12/31 11:59:59 PM"},
       {"never", "1999/12/31 11:59:59 PM", "2011/05/12 09:00:00 AM", "2011/05/12 03:04:05 PM"}},
      {kSortDateTime,
       false,
       {"2011/05/12 03:04:05 PM", "garbage", "2011/05/12 15:04:05", "2010-01-01"},
       {"2011/05/12 03:04:05 PM", "2011/05/12 15:04:05", "2010-01-01", "garbage"}},
      // On one day, by the clock and not by the text; an empty time goes first.
      {kSortDateTime,
       true,
       {"2024/03/05 11:00:00 AM", "2024/03/05 01:00:00 PM", "", "2024/03/05 12:30:00 AM",
        "2024/03/04 11:59:59 PM"},
       {"", "2024/03/04 11:59:59 PM", "2024/03/05 12:30:00 AM", "2024/03/05 11:00:00 AM",
        "2024/03/05 01:00:00 PM"}},
      {kSortDateTime,
       false,
       {"2024/03/05 12:30:00 AM", "", "2024/03/05 01:00:00 PM", "2024/03/05 11:00:00 AM"},
       {"2024/03/05 01:00:00 PM", "2024/03/05 11:00:00 AM", "2024/03/05 12:30:00 AM", ""}},
      {0, true, {"b", "a"}, {"b", "a"}},
      {7, true, {"b", "a"}, {"b", "a"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Sorted(c.input, c.kind, c.ascending), c.expected)
        << "kind " << c.kind << (c.ascending ? " up" : " down");
  }
}

// The size of the parameter picks the kind and its sign the direction, so bad against a date gives
// -1 by 3 and 1 by -3. Results are compared exactly, not only by sign. The integer extremes lie
// 4294967295 apart, more than 32 bits can hold with a sign.
TEST(CSortClass, CompareIsStrictAndTiesAreEqual) {
  const struct {
    const char *a, *b;
    int parameter, expected;
  } cases[] = {
      {"5", "5", 1, 0},
      {"5", "5.0", -1, 0},
      {"2147483647", "-2147483648", 1, 1},  // no overflow of a subtraction
      {"-2147483648", "2147483647", -1, 1},
      {"2020/01/01", "2020/01/01 12:00:00 AM", 3, 0},
      {"bad", "worse", 3, 0},
      {"bad", "2020/01/01", 3, -1},
      {"bad", "2020/01/01", -3, 1},
      {"1.5", "1.50", 4, 0},
      {"ABC", "abc", 2, 0},
      {"a", "b", 9, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CSortClass::Compare(c.a, c.b, c.parameter), c.expected)
        << c.a << " vs " << c.b << " by " << c.parameter;
  }
}

// Results are seconds from the start of 1970, with no shift for a time zone: 01:02 on January 2 is
// 86400 + 3600 + 120. With slashes and the year last, the month comes first. A time alone falls on
// the day 25569 days before 1970, which is 1899/12/30.
TEST(ListDateTime, ReadsTheProgramsOwnDatesAndCommonShapes) {
  const std::int64_t day = 86400;
  const struct {
    const char* text;
    std::optional<std::int64_t> expected;
  } cases[] = {
      {"1970/01/01 12:00:00 AM", 0},
      {"1970/01/01 12:00:01 PM", day / 2 + 1},
      {"1970/01/02", day},
      {"1970-01-02 01:02", day + 3720},
      {"01/02/1970 1:00 am", day + 3600},
      {"  2000/02/29 11:59:59 PM  ", 951868799},
      {"00:00:00", -25569 * day},
      {"2001/02/29", std::nullopt},
      {"1970/13/01", std::nullopt},
      {"1970/01/01 13:00 PM", std::nullopt},
      {"1970/01/01 24:00", std::nullopt},
      {"1970/01/01 10:00 later", std::nullopt},
      {"", std::nullopt},
      {"12", std::nullopt},
  };
  // The optional itself is compared, so an unreadable text cannot pass for the valid result 0,
  // which midnight on 1970/01/01 gives.
  for (const auto& c : cases) EXPECT_EQ(ParseListDateTime(c.text), c.expected) << c.text;
}

// Only the columns of times sort as times: "Modified By" and "Last Changed By" hold users.
TEST(SortKinds, TimeColumnsSortAsTimesAndTheOthersByTheListsKind) {
  EXPECT_EQ(SortKindsOf({"Name", "Modified", "Modified By", "Last Changed", "Last Changed By"}),
            (std::vector<int>{kSortText, kSortDateTime, kSortText, kSortDateTime, kSortText}));
  // The second argument replaces text as the kind of the ordinary columns only; a time column
  // keeps its own kind.
  EXPECT_EQ(SortKindsOf({"Order", "Modified"}, kSortInteger),
            (std::vector<int>{kSortInteger, kSortDateTime}));
  EXPECT_TRUE(SortKindsOf({}).empty());
}

// The clicks share one state, so their order matters: each answer, true for ascending, depends on
// the column clicked before it.
TEST(SortState, SameColumnReversesAnotherSortsAscending) {
  SortState state;  // column 0 ascending, so a first click on column 0 sorts descending
  EXPECT_FALSE(state.Click(0));
  EXPECT_TRUE(state.Click(0));
  EXPECT_TRUE(state.Click(3));
  EXPECT_FALSE(state.Click(3));
  EXPECT_TRUE(state.Click(1));
  EXPECT_EQ(state.column, 1);
}

}  // namespace
}  // namespace veltrane
