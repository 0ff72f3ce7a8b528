/*
 * Checks how single cells of an SQL result are read as text or as a number, from the nested value
 * lists and from the compact ARSqlRows, which must agree. A last test covers the stop and cancel
 * flags.
 */
#include "common/ar/sql_cells.h"

#include <gtest/gtest.h>

#include "common/operation_flags.h"

namespace veltrane {
namespace {

using arapi::ARValueStruct;

// Text cells are read up to the first character that is not part of the number, so " 42abc" gives
// 42 and "letters" gives 0, while a number too large stops at 2147483647. Null, real and time
// cells give empty text and -1. An unsigned 4294967295 also reads as -1 though its text is whole,
// so -1 alone does not prove that a cell is missing.
TEST(SqlCells, TextAndNumberOfEachKindOfCell) {
  const struct {
    ARValueStruct value;
    const char* text;
    int number;
  } cases[] = {
      {ARValueStruct::Null(), "", -1},
      {ARValueStruct::Integer(-5), "-5", -5},
      {ARValueStruct::Unsigned(4294967295u), "4294967295", -1},
      {ARValueStruct::Unsigned(7), "7", 7},
      {ARValueStruct::Char(" 42abc"), " 42abc", 42},
      {ARValueStruct::Char("letters"), "letters", 0},
      {ARValueStruct::Char("-17"), "-17", -17},
      {ARValueStruct::Char("99999999999"), "99999999999", 2147483647},
      {ARValueStruct::Real(2.5), "", -1},
      {ARValueStruct::Number(arapi::AR_DATA_TYPE_TIME, 1000), "", -1},
  };
  for (const auto& c : cases) {
    arapi::ARValueListList rows;
    // The cell under test sits in column 1 behind another one, so a reader that ignored the column
    // would be caught.
    rows.valueListList.push_back({{ARValueStruct::Char("first"), c.value}});
    EXPECT_EQ(GetSQLText(0, 1, rows), c.text) << c.text;
    EXPECT_EQ(GetSQLInt(0, 1, rows), c.number) << c.text;
    // The compact form of the same rows reads the same.
    arapi::ARSqlRows compact(2);
    compact.Add(ARValueStruct::Char("first"));
    compact.Add(c.value);
    EXPECT_EQ(GetSQLText(0, 1, compact), c.text) << c.text;
    EXPECT_EQ(GetSQLInt(0, 1, compact), c.number) << c.text;
  }
}

TEST(SqlCells, CellsTheResultDoesNotHaveReadAsAbsent) {
  arapi::ARValueListList rows;
  rows.valueListList.push_back({{ARValueStruct::Integer(3)}});
  arapi::ARSqlRows compact(1);
  compact.Add(ARValueStruct::Integer(3));
  EXPECT_EQ(GetSQLText(0, 0, rows), "3");
  EXPECT_EQ(GetSQLText(0, 0, compact), "3");
  // One past the last row or column, and -1 for each, must be caught before the rows are indexed.
  for (const auto& [row, column] :
       {std::pair{1, 0}, std::pair{0, 1}, std::pair{-1, 0}, std::pair{0, -1}}) {
    EXPECT_EQ(GetSQLText(row, column, rows), "");
    EXPECT_EQ(GetSQLInt(row, column, rows), -1);
    EXPECT_EQ(GetSQLText(row, column, compact), "");
    EXPECT_EQ(GetSQLInt(row, column, compact), -1);
  }
}

TEST(OperationFlags, StoreAndReturnTheValue) {
  EXPECT_EQ(SetStopFlag(1), 1);
  EXPECT_EQ(SetCancelFlag(0), 0);
  EXPECT_EQ(GetStopFlag(), 1);
  EXPECT_EQ(GetCancelFlag(), 0);
  // The flags belong to no object and keep their value after the test, so the stop flag is put
  // back to 0.
  SetStopFlag(0);
}

}  // namespace
}  // namespace veltrane
