#include "arvocab/ar_sql_rows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "arvocab/memory_chunk.h"

namespace {

using arapi::ARSqlRows;
using arapi::ARValueStruct;

ARValueStruct Bytes(std::vector<std::uint8_t> bytes) {
  ARValueStruct value;
  value.dataType = arapi::AR_DATA_TYPE_BYTES;
  value.bytes = std::move(bytes);
  return value;
}

// Every kind of cell comes back as the value struct it was made from, in its row and column.
TEST(ARSqlRows, HoldsEveryKindOfCellAsItsValue) {
  const std::vector<ARValueStruct> values = {
      ARValueStruct::Null(),
      ARValueStruct::Integer(-5),
      ARValueStruct::Unsigned(4294967295u),
      ARValueStruct::Number(arapi::AR_DATA_TYPE_TIME, 1700000000),
      ARValueStruct::Number(arapi::AR_DATA_TYPE_TIME, -(std::int64_t{1} << 62)),
      ARValueStruct::Number(1000, 3),  // a data type past the tag's room
      ARValueStruct::Real(-2.5),
      ARValueStruct::Char(""),
      ARValueStruct::Char(std::string(1500, 'x') + "\r\n\"été\""),
      ARValueStruct::Text(arapi::AR_DATA_TYPE_DIARY, "diary"),
      Bytes({0, 255, 16}),
      Bytes({}),
  };
  ARSqlRows rows(5);
  for (int pass = 0; pass < 2; ++pass) {
    for (const ARValueStruct& value : values) rows.Add(value);
  }
  ASSERT_EQ(rows.numItems(), 5u);
  // Read from the last cell back, so that every read changes rows or goes back in one.
  for (std::size_t i = 2 * values.size(); i-- > 0;) {
    const std::size_t row = i / 5;
    const int column = static_cast<int>(i % 5);
    EXPECT_EQ(rows.Value(row, column), values[i % values.size()]) << i;
  }
  EXPECT_EQ(rows.Content(1, 3), std::string(1500, 'x') + "\r\n\"été\"");
  EXPECT_EQ(rows.Content(2, 0), std::string("\0\xff\x10", 3));
  EXPECT_EQ(rows.ValueLists().valueListList[4].valueList.size(), 4u);
  EXPECT_EQ(rows.ValueLists().valueListList[4].valueList[3], Bytes({}));
}

TEST(ARSqlRows, CellsItDoesNotHaveReadAsNull) {
  ARSqlRows rows(2);
  rows.AddNumber(arapi::AR_DATA_TYPE_INTEGER, 7);
  rows.AddContent(arapi::AR_DATA_TYPE_CHAR, "seven");
  rows.AddNumber(arapi::AR_DATA_TYPE_INTEGER, 8);  // a row with one cell so far
  EXPECT_EQ(rows.numItems(), 2u);
  EXPECT_EQ(rows.ValueLists().valueListList[1].valueList.size(), 1u);
  for (const auto& [row, column] :
       {std::pair{1, 1}, std::pair{2, 0}, std::pair{0, 2}, std::pair{0, -1}}) {
    EXPECT_EQ(rows.DataType(static_cast<std::size_t>(row), column), arapi::AR_DATA_TYPE_NULL);
    EXPECT_EQ(rows.IntVal(static_cast<std::size_t>(row), column), 0);
    EXPECT_EQ(rows.Content(static_cast<std::size_t>(row), column), "");
  }
  // A number's cell has no text, a text's cell no number.
  EXPECT_EQ(rows.Content(0, 0), "");
  EXPECT_EQ(rows.IntVal(0, 1), 0);
  rows.clear();
  EXPECT_EQ(rows.numItems(), 0u);
  EXPECT_EQ(rows.Columns(), 2);
  EXPECT_EQ(ARSqlRows().numItems(), 0u);
}

// A result read to its end gives back its last chunk's unused room: its rows read as they were
// given, rows read before read again, and rows added after it go into a chunk of their own.
TEST(ARSqlRows, AResultShrunkToItsRowsReadsAndGrowsAsBefore) {
  const auto text = [](std::size_t row) { return "row " + std::to_string(row); };
  ARSqlRows rows(2);
  const auto add = [&](std::size_t first, std::size_t end) {
    for (std::size_t row = first; row < end; ++row) {
      rows.AddNumber(arapi::AR_DATA_TYPE_INTEGER, static_cast<std::int64_t>(row));
      rows.AddContent(arapi::AR_DATA_TYPE_CHAR, text(row));
    }
  };
  const auto expectRows = [&](std::size_t end) {
    ASSERT_EQ(rows.numItems(), end);
    for (std::size_t row = 0; row < end; ++row) {
      ASSERT_EQ(rows.IntVal(row, 0), static_cast<std::int64_t>(row)) << row;
      ASSERT_EQ(rows.Content(row, 1), text(row)) << row;
    }
  };
  add(0, 3000);
  expectRows(3000);
  rows.ShrinkToFit();
  expectRows(3000);
  rows.ShrinkToFit();  // twice changes nothing
  add(3000, 5000);
  expectRows(5000);
  rows.ReleaseRowsBefore(4000);
  EXPECT_EQ(rows.Content(3999, 1), "");
  EXPECT_EQ(rows.Content(4000, 1), text(4000));

  ARSqlRows halfRow(2);  // the last row is not whole: nothing is given back
  halfRow.AddNumber(arapi::AR_DATA_TYPE_INTEGER, 1);
  halfRow.ShrinkToFit();
  halfRow.AddContent(arapi::AR_DATA_TYPE_CHAR, "second cell");
  EXPECT_EQ(halfRow.Content(0, 1), "second cell");
}

// A reader done with the first rows lets them go: the rows after read as they were given,
// whether their cells and contents shared a chunk with the rows let go or not, the rows before
// read as null, and every chunk that held only rows let go is handed back.
TEST(ARSqlRows, RowsLetGoReadAsNullAndTheRestAsGiven) {
  // Rows of about 110 bytes: the chunks that grow to the common size in the first two
  // megabytes, one of the long row alone, and several of the common size.
  constexpr std::size_t kRows = 20000;
  const auto text = [](std::size_t row) {
    return row == 7000 ? std::string(300 * 1024, 'L')  // larger than a content chunk
                       : "row " + std::to_string(row) + std::string(row % 200, '.');
  };
  arapi::MemoryChunk::ReleaseKept();
  ARSqlRows rows(3);
  for (std::size_t row = 0; row < kRows; ++row) {
    rows.AddNumber(arapi::AR_DATA_TYPE_INTEGER, static_cast<std::int64_t>(row));
    rows.AddContent(arapi::AR_DATA_TYPE_CHAR, text(row));
    rows.AddNull();
  }
  const struct {
    std::size_t before;
    std::size_t keptAtLeast;  // chunks handed back so far
  } steps[] = {
      {1, 0},     {5462, 0},       // the growing chunks are not kept
      {7001, 0},  {5000, 0},       // rows let go stay let go
      {19999, 3}, {kRows + 5, 3},  // all but the last chunk
  };
  std::size_t released = 0;
  for (const auto& step : steps) {
    rows.ReleaseRowsBefore(step.before);
    released = std::max(released, std::min(step.before, kRows));
    EXPECT_EQ(rows.numItems(), kRows);
    for (std::size_t row = 0; row < kRows; ++row) {
      if (row < released) {
        ASSERT_EQ(rows.DataType(row, 0), arapi::AR_DATA_TYPE_NULL) << row;
        ASSERT_EQ(rows.Content(row, 1), "") << row;
      } else {
        ASSERT_EQ(rows.IntVal(row, 0), static_cast<std::int64_t>(row)) << row;
        ASSERT_EQ(rows.Content(row, 1), text(row)) << row;
        ASSERT_EQ(rows.DataType(row, 2), arapi::AR_DATA_TYPE_NULL) << row;
      }
    }
    // Chunks of the common size let go are kept for the next taker, so their count shows them.
    EXPECT_GE(arapi::MemoryChunk::KeptChunks(), step.keptAtLeast) << step.before;
  }
  rows.clear();
  arapi::MemoryChunk::ReleaseKept();
}

}  // namespace
