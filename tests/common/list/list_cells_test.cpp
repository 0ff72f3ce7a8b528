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
  // Rows whose texts end past what one byte and two bytes hold.
  const std::vector<std::string> medium = {std::string(200, 'm'), "z", std::string(100, 'n'), ""};
  const std::vector<std::string> large = {"x", std::string(300 * 1024, 'd'), "y"};
  ListCells store;
  std::vector<ListCells::Row> rows;
  for (int i = 0; i < 5000; ++i) {
    rows.push_back(store.NewRow(texts));
    if (i == 10) rows.push_back(store.NewRow(large));  // larger than any chunk
    if (i % 7 == 0) rows.push_back(store.NewRow(medium));
  }
  for (const ListCells::Row& row : rows) {
    const std::vector<std::string>& given = row.CellCount() == large.size()    ? large
                                            : row.CellCount() == medium.size() ? medium
                                                                               : texts;
    ASSERT_EQ(row.CellCount(), given.size());
    for (std::size_t c = 0; c < given.size(); ++c) ASSERT_EQ(row.Text(c), given[c]) << c;
    EXPECT_EQ(row.Text(given.size()), "");  // a column the row does not have
  }
  // An empty text takes no room besides where it ends (a byte here, after the row's count);
  // a row without cells takes none at all. Blocks take whole words.
  const std::size_t before = store.UsedBytes();
  EXPECT_EQ(store.NewRow({"", ""}).Bytes(), sizeof(std::uint32_t) + 2);
  EXPECT_EQ(store.NewRow({}).Bytes(), 0u);
  EXPECT_EQ(store.NewRow({}).CellCount(), 0u);
  EXPECT_EQ(store.UsedBytes(), before + 2 * sizeof(std::uint32_t));

  ListCells other;
  const ListCells::Row copy = other.CopyRow(rows.back());
  store.Clear();
  EXPECT_EQ(store.UsedBytes(), 0u);
  for (std::size_t c = 0; c < texts.size(); ++c) EXPECT_EQ(copy.Text(c), texts[c]);
  const ListCells::Row again = store.NewRow({"after", ""});
  EXPECT_EQ(again.Text(0), "after");
}

// A row with one text replaced reads as the row did but for that cell, growing with empty cells
// to a column it did not have, and the row it was made from reads as before: the list hands out
// views of it until its rows next change.
TEST(ListCells, ARowWithATextReplacedLeavesTheOldRowAsItWas) {
  ListCells store;
  const ListCells::Row row = store.NewRow({"name", "", "Gr\xC3\xBC\xC3\x9F\x65"});
  struct Case {
    std::size_t column;
    std::string text;
    std::vector<std::string> cells;
  };
  const std::vector<Case> cases = {
      {0, "", {"", "", "Gr\xC3\xBC\xC3\x9F\x65"}},
      {1, std::string(5000, 'x'), {"name", std::string(5000, 'x'), "Gr\xC3\xBC\xC3\x9F\x65"}},
      {2, "last", {"name", "", "last"}},
      {4, "far", {"name", "", "Gr\xC3\xBC\xC3\x9F\x65", "", "far"}},
  };
  for (const Case& c : cases) {
    const ListCells::Row changed = store.WithText(row, c.column, c.text);
    ASSERT_EQ(changed.CellCount(), c.cells.size()) << c.column;
    for (std::size_t i = 0; i < c.cells.size(); ++i) EXPECT_EQ(changed.Text(i), c.cells[i]);
  }
  // A text taken from the row itself goes into the new row whole.
  const ListCells::Row moved = store.WithText(row, 1, row.Text(2));
  EXPECT_EQ(moved.Text(1), row.Text(2));
  EXPECT_EQ(row.CellCount(), 3u);
  EXPECT_EQ(row.Text(0), "name");
  EXPECT_EQ(row.Text(2), "Gr\xC3\xBC\xC3\x9F\x65");
  EXPECT_EQ(store.WithText(ListCells::Row(), 0, "only").Text(0), "only");
}

}  // namespace
}  // namespace veltrane
