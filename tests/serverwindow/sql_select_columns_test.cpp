#include "serverwindow/sql_select_columns.h"

#include <gtest/gtest.h>

#include "common/list/list_model.h"

namespace veltrane {
namespace {

using Names = std::vector<std::string>;

TEST(SelectColumnNames, TableOfStatements) {
  const struct {
    const char* statement;
    std::optional<Names> names;
  } cases[] = {
      // The first of several names keeps the blank after SELECT.
      {"select name, schemaId from arschema", Names{" NAME", "SCHEMAID"}},
      {"SELECT name FROM arschema", Names{"NAME"}},
      {"  SELECT   name ,  id  FROM t", Names{"   NAME ", "ID"}},
      // Aliases and qualified names stay as written, upper-cased.
      {"SELECT a.name AS n, b.id x FROM a, b", Names{" A.NAME AS N", "B.ID X"}},
      // A function call holding a comma splits into more names than the result has columns.
      {"SELECT COUNT(*), SUBSTR(name, 1, 3) FROM arschema",
       Names{" COUNT(*)", "SUBSTR(NAME", "1", "3)"}},
      {"SELECT * FROM arschema", Names{"*"}},
      {"SELECT \"Name\", 'x' FROM t", Names{" \"NAME\"", "'X'"}},
      // "FROM" inside a word cuts there too.
      {"SELECT fromdate, id FROM t", Names{}},
      {"SELECT id, fromdate FROM t", Names{" ID"}},
      // Without FROM there is no select list.
      {"SELECT 1", std::nullopt},
      {"UPDATE t SET a = 1 FROM x", std::nullopt},
      {"", std::nullopt},
      // Every SELECT goes, not only the first.
      {"SELECT selected, b FROM t", Names{" ED", "B"}},
      {"SELECT a,, b FROM t", Names{" A", "", "B"}},
      {"SELECT FROM t", Names{}},
      {"select\tname,\n id\nfrom t", Names{"\tNAME", "ID"}},
      {"select größe, schemaId from t", Names{" GRÖSSE", "SCHEMAID"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SelectColumnNames(c.statement), c.names) << c.statement;
  }
}

arapi::ARValueListList RowsOfWidth(std::size_t width) {
  arapi::ARValueListList rows;
  rows.valueListList.emplace_back();
  rows.valueListList.back().valueList.resize(width);
  return rows;
}

TEST(ParseSelectColumns, SetsTheHeadersOnlyWhenTheyMatchTheFirstRow) {
  ListModel list;
  EXPECT_TRUE(ParseSelectColumns(list, "SELECT name, schemaId FROM arschema", RowsOfWidth(2)));
  ASSERT_EQ(list.ColumnCount(), 2);
  EXPECT_EQ(list.Column(0).caption, " NAME");
  EXPECT_EQ(list.Column(1).caption, "SCHEMAID");

  ListModel other;
  EXPECT_FALSE(ParseSelectColumns(other, "SELECT * FROM arschema", RowsOfWidth(3)));
  EXPECT_FALSE(ParseSelectColumns(other, "SELECT a, b FROM t", RowsOfWidth(3)));
  EXPECT_FALSE(ParseSelectColumns(other, "SELECT a FROM t", arapi::ARValueListList{}));
  EXPECT_FALSE(ParseSelectColumns(other, "SELECT 1", RowsOfWidth(1)));
  EXPECT_EQ(other.ColumnCount(), 0);
}

}  // namespace
}  // namespace veltrane
