/*
 * Checks how entry values move between three forms: text, a typed ARValueStruct and an SQLite
 * column. The first test parses text by data type and writes it back, expecting exactly the same
 * characters. The second binds typed values into a table whose columns are declared by
 * EntryColumnType and reads them back by the same types.
 */
#include "arserver/entry_values.h"

#include <gtest/gtest.h>

namespace {

using namespace arapi;
using namespace arserver;

// One text tried as one data type; reads tells whether the parser has to accept it.
struct ValueCase {
  std::uint32_t dataType;
  const char* text;
  bool reads;
};

TEST(EntryValuesTest, EachDataTypeReadsItsTextAndWritesItBack) {
  // Several pairs sit on either side of a limit: 2147483647 is the largest signed 32-bit integer,
  // and 86399 is the last second of a day. An empty text is a value for a character field but not
  // for an integer.
  const ValueCase cases[] = {
      {AR_DATA_TYPE_INTEGER, "-42", true},
      {AR_DATA_TYPE_INTEGER, "2147483647", true},
      {AR_DATA_TYPE_INTEGER, "2147483648", false},
      {AR_DATA_TYPE_INTEGER, "4.5", false},
      {AR_DATA_TYPE_INTEGER, "", false},
      {AR_DATA_TYPE_REAL, "4.5", true},
      {AR_DATA_TYPE_REAL, "-0.001", true},
      {AR_DATA_TYPE_REAL, "4,5", false},
      {AR_DATA_TYPE_CHAR, "O'Brien's 100% \"text\"", true},
      {AR_DATA_TYPE_CHAR, "", true},
      {AR_DATA_TYPE_DIARY,
       "1700000000\x04"
       "Demo\x04"
       "Called.\x03",
       true},
      {AR_DATA_TYPE_DIARY, "no diary", false},
      {AR_DATA_TYPE_ENUM, "2", true},
      {AR_DATA_TYPE_ENUM, "-1", false},
      {AR_DATA_TYPE_ENUM, "New", false},
      {AR_DATA_TYPE_TIME, "1700003600", true},
      {AR_DATA_TYPE_TIME, "-5", false},
      {AR_DATA_TYPE_DECIMAL, "-12.50", true},
      {AR_DATA_TYPE_DECIMAL, "7", true},
      {AR_DATA_TYPE_DECIMAL, "12.", false},
      {AR_DATA_TYPE_DECIMAL, "1e5", false},
      {AR_DATA_TYPE_CURRENCY, "49.90 EUR", true},
      {AR_DATA_TYPE_CURRENCY, "49.90", true},
      {AR_DATA_TYPE_CURRENCY, "49.90 euro", false},
      {AR_DATA_TYPE_DATE, "2460269", true},
      {AR_DATA_TYPE_DATE, "x", false},
      {AR_DATA_TYPE_TIME_OF_DAY, "86399", true},
      {AR_DATA_TYPE_TIME_OF_DAY, "86400", false},
      {AR_DATA_TYPE_ATTACH, "UHJpbnRlcg==", true},
      {AR_DATA_TYPE_ATTACH, "Printer", false},
      {AR_DATA_TYPE_TRIM, "x", false},
  };
  for (const auto& c : cases) {
    ARValueStruct value;
    std::string reason;
    const bool reads = ParseEntryValue(c.text, c.dataType, &value, &reason);
    EXPECT_EQ(reads, c.reads) << c.dataType << " " << c.text;
    if (reads) {
      EXPECT_EQ(value.dataType, c.dataType);
      // The text has to come back character for character, so "-12.50" keeps its last zero and
      // "49.90" gains no currency code.
      EXPECT_EQ(EntryValueText(value), c.text) << c.dataType;
    } else {
      EXPECT_FALSE(reason.empty()) << c.dataType << " " << c.text;
    }
  }
}

TEST(EntryValuesTest, ValuesKeepTheirKindInTheirColumn) {
  Database db;
  ASSERT_TRUE(db.Open(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE));
  std::string columns;
  const std::uint32_t types[] = {AR_DATA_TYPE_INTEGER, AR_DATA_TYPE_REAL,
                                 AR_DATA_TYPE_CHAR,    AR_DATA_TYPE_CURRENCY,
                                 AR_DATA_TYPE_ATTACH,  AR_DATA_TYPE_TIME_OF_DAY};
  for (std::size_t i = 0; i < std::size(types); ++i) {
    // Builds "c0 <type>, c1 <type>" and so on. EntryColumnType returns null for a type without a
    // column, so only types that have one may be listed above.
    columns += (i ? ", c" : "c") + std::to_string(i) + " " + EntryColumnType(types[i]);
  }
  // A STRICT table refuses a value that does not fit the declared column type, so the insert fails
  // if BindValue and EntryColumnType disagree.
  ASSERT_TRUE(db.Execute("CREATE TABLE t (" + columns + ", n TEXT) STRICT"));
  std::vector<ARValueStruct> values = {ARValueStruct::Integer(-7),
                                       ARValueStruct::Real(2.5),
                                       ARValueStruct::Char("x"),
                                       ARValueStruct::Text(AR_DATA_TYPE_CURRENCY, "1.00 USD"),
                                       {},
                                       {}};
  values[4].dataType = AR_DATA_TYPE_ATTACH;
  // The zero byte comes first, so a binding that took the bytes as a C string would store nothing
  // of them.
  values[4].bytes = {0, 255, 10};
  values[5] = ARValueStruct::Number(AR_DATA_TYPE_TIME_OF_DAY, 3600);
  auto insert = db.Prepare("INSERT INTO t VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)");
  // SQLite numbers parameters from 1 but result columns from 0: values[0] is bound to ?1 and read
  // back from column 0.
  for (std::size_t i = 0; i < values.size(); ++i)
    BindValue(insert, static_cast<int>(i) + 1, values[i]);
  BindValue(insert, 7, ARValueStruct::Null());
  ASSERT_TRUE(insert.Run()) << insert.Error();
  auto select = db.Prepare("SELECT * FROM t");
  ASSERT_TRUE(select.Step());
  for (std::size_t i = 0; i < values.size(); ++i) {
    // The data type has to be passed in, because the stored value alone does not tell currency
    // from other text.
    EXPECT_EQ(ColumnValue(select, static_cast<int>(i), types[i]), values[i]) << i;
  }
  // A null column reads as a null value, whatever type is asked for.
  EXPECT_EQ(ColumnValue(select, 6, AR_DATA_TYPE_CHAR), ARValueStruct::Null());
  EXPECT_EQ(EntryColumnType(AR_DATA_TYPE_CONTROL), nullptr);
  EXPECT_TRUE(IsNumberText(AR_DATA_TYPE_DECIMAL));
  EXPECT_FALSE(IsNumberText(AR_DATA_TYPE_CHAR));
}

}  // namespace
