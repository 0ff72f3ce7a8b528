/*
 * Tests the columns of the result list: their headers, the text of date cells, and how the column
 * preferences hide and size them. The headers and the preference table must agree, because a
 * preference refers to a header by its index. The sizing test fills the shared ColumnTable,
 * applies it to a list with a measurer of fixed letter width, and clears the table at the end.
 */
#include "serverwindow/result_columns.h"

#include <gtest/gtest.h>

#include "common/list/list_helpers.h"
#include "common/list/list_model.h"
#include "serverwindow/column_preferences.h"

namespace veltrane {
namespace {

TEST(ResultColumns, HeadersMatchTheColumnPreferences) {
  EXPECT_EQ(ResultListHeaders(ObjectType::Forms).size(), 9u);
  EXPECT_EQ(ResultListHeaders(ObjectType::Messages)[5], "Message Test");
  EXPECT_TRUE(ResultListHeaders(ObjectType::SqlResults).empty());
  // Every preference names a column the list has; the name columns of types 0 to 11 have none.
  for (const CVeltraneColumns& entry : DefaultColumnTable()) {
    const auto& headers = ResultListHeaders(*ObjectTypeAt(entry.objectType));
    // A columnId is an index into the headers, so it has to stay below their number.
    ASSERT_LT(entry.columnId, static_cast<int>(headers.size())) << entry.caption;
  }
  for (ObjectType type : kCriteriaTypes) {
    const int optional = ColumnRunOf(type).count;
    const int all = static_cast<int>(ResultListHeaders(type).size());
    const bool nameInTable = type == ObjectType::Messages || type == ObjectType::Notifications;
    // Forms have 9 headers but 8 preferences, because their name column cannot be switched off.
    // Messages and notifications have an entry for each header, including the first.
    EXPECT_EQ(optional, nameInTable ? all : all - 1) << TypeNumber(type);
  }
}

TEST(ResultColumns, CellsAsDateTime) {
  struct Case {
    const char* cell;
    const char* text;
  };
  // The leading number of the cell is read as seconds since 1970; blanks before it and text after
  // it are ignored. The range is that of an unsigned 32-bit number, so 2147483648 still gives a
  // date in 2038. A cell that does not start with a number counts as 0.
  const Case cases[] = {
      {"86400", "1970/01/02 12:00:00 AM"},      {" 2147483648 rows", "2038/01/19 03:14:08 AM"},
      {"4294967295", "2106/02/07 06:28:15 AM"}, {"HPD:Help Desk", "1970/01/01 12:00:00 AM"},
      {"", "1970/01/01 12:00:00 AM"},
  };
  for (const Case& c : cases) EXPECT_EQ(CellAsDateTime(c.cell), c.text) << c.cell;
  EXPECT_EQ(RemainingRowsText(ObjectType::SqlResults, 4), "SQL Results: 4");
}

// Seven pixels a letter, nothing around them.
class LetterMeasurer : public TextMeasurer {
 public:
  int CellWidth(int, std::string_view text) const override {
    return 7 * static_cast<int>(text.size());
  }
  int HeaderWidth(int, std::string_view caption) const override {
    return 7 * static_cast<int>(caption.size());
  }
};

TEST(ResultColumns, ApplyingThePreferencesHidesAndSizes) {
  ColumnTable() = DefaultColumnTable();
  // The run of menus leaves out the name column, so its entry 1 is list column 2.
  ColumnTable()[ColumnRunOf(ObjectType::Menus).first + 1].visible = 0;  // "Refresh On"
  ListModel menus;
  for (const std::string& header : ResultListHeaders(ObjectType::Menus)) menus.AddColumn(header);
  menus.AppendRow({"AR:Menu of a long name", "Character", "On Open"});
  const LetterMeasurer measure;
  ApplyColumnPreferences(menus, ObjectType::Menus, measure);
  // A column is as wide as its widest text, header or cell, plus 10: 22 letters of 7 pixels give
  // 164.
  EXPECT_EQ(menus.ShownWidth(0), 7 * 22 + 10);  // the cell is wider than "Menu"
  EXPECT_EQ(menus.ShownWidth(1), 7 * 9 + 10);
  EXPECT_TRUE(menus.Column(2).hidden);
  EXPECT_EQ(menus.ShownWidth(2), 0);
  EXPECT_EQ(menus.ShownWidth(5), 7 * 9 + 10);  // "Help Text"

  // Applying the preferences again to the same list must also show a column hidden earlier, not
  // just hide more.
  ColumnTable() = DefaultColumnTable();
  ApplyColumnPreferences(menus, ObjectType::Menus, measure);
  EXPECT_FALSE(menus.Column(2).hidden);
  EXPECT_GT(menus.ShownWidth(2), 0);
  // The table is shared by the whole program, so it is emptied for the tests that follow.
  ColumnTable().clear();
}

}  // namespace
}  // namespace veltrane
