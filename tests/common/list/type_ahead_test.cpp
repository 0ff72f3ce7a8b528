#include "common/list/type_ahead.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace veltrane {
namespace {

const std::vector<std::string> kForms = {
    "AP:Detail",
    "Business Time Holidays",
    "Business Time Segment",
    "HD Incident",
    "HD Task",
    "straße",
    "User",
};

TypeAhead::RowText Forms() {
  return [](int row) { return kForms[static_cast<std::size_t>(row)]; };
}

// Types the letters one after the other, each from the row the one before moved to.
std::vector<int> TypeAll(TypeAhead& search, const std::string& letters, int current) {
  std::vector<int> rows;
  for (char letter : letters) {
    const int row =
        search.Type(std::string(1, letter), current, static_cast<int>(kForms.size()), Forms());
    rows.push_back(row);
    if (row >= 0) current = row;
  }
  return rows;
}

TEST(TypeAhead, TheTypedPrefixFindsTheFirstMatchingRow) {
  const struct {
    const char* typed;
    int current;
    std::vector<int> rows;
  } cases[] = {
      {"hd t", -1, {3, 3, 3, 4}},  // a blank continues the name
      {"Business Time S", -1, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2}},
      {"HD", 4, {3, 3}},                       // searching goes round to the top
      {"bbb", -1, {1, 2, 1}},                  // one letter again and again steps through
      {"x", 2, {-1}},                          // nothing matches: the selection stays
      {"STRASSE", -1, {5, 5, 5, 5, 5, 5, 5}},  // case folded: "ß" as "ss"
      {"u", 6, {6}},                           // the only match is the current row
  };
  for (const auto& c : cases) {
    TypeAhead search;
    EXPECT_EQ(TypeAll(search, c.typed, c.current), c.rows) << c.typed;
  }
}

TEST(TypeAhead, APauseStartsANewPrefix) {
  TypeAhead search;
  EXPECT_EQ(TypeAll(search, "hd", -1), (std::vector<int>{3, 3}));
  search.Reset();
  EXPECT_EQ(TypeAll(search, "u", 3), (std::vector<int>{6}));
  EXPECT_EQ(search.Type("a", -1, 0, Forms()), -1);  // an empty list
}

}  // namespace
}  // namespace veltrane
