#include "common/list/list_cells.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace veltrane {
namespace {

// Every text comes back as it was given, whatever its length or bytes, and stays where it is
// while the store grows past many chunks.
TEST(ListCells, KeepsEveryTextWhereItIsWhileTheStoreGrows) {
  const std::vector<std::string> texts = {"",
                                          "a",
                                          std::string(15, 'b'),
                                          std::string(16, 'c'),
                                          std::string("nul\0inside", 10),
                                          "Gr\xC3\xBC\xC3\x9F\x65 'O''Brien' 100%_"};
  const std::vector<std::string> large = {"x", std::string(300 * 1024, 'd'), "y"};
  ListCells store;
  std::vector<ListCells::Row> rows;
  for (int i = 0; i < 5000; ++i) {
    rows.push_back(store.NewRow(texts));
    if (i == 10) rows.push_back(store.NewRow(large));  // larger than any chunk
  }
  for (const ListCells::Row& row : rows) {
    const std::vector<std::string>& given = row.cellCount == large.size() ? large : texts;
    ASSERT_EQ(row.cellCount, given.size());
    for (std::size_t c = 0; c < given.size(); ++c) ASSERT_EQ(row.Text(c), given[c]) << c;
    EXPECT_EQ(row.Text(given.size()), "");  // a column the row does not have
  }
  EXPECT_EQ(rows.front().cells[0].text, nullptr);  // an empty text takes no room

  ListCells other;
  const ListCells::Row copy = other.CopyRow(rows.back());
  store.Clear();
  EXPECT_EQ(store.UsedBytes(), 0u);
  for (std::size_t c = 0; c < texts.size(); ++c) EXPECT_EQ(copy.Text(c), texts[c]);
  const ListCells::Row again = store.NewRow({"after", ""});
  EXPECT_EQ(again.Text(0), "after");
  EXPECT_EQ(store.NewCells(0), nullptr);
}

}  // namespace
}  // namespace veltrane
