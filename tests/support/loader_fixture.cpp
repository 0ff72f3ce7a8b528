/*
 * Connects a result list, its counts and its shown columns to a loader target on the demo server,
 * and reads back what a loader left in the list. SetUp gives the list its headers; a test then
 * hands Target to a loader and checks the outcome with Names or RowNamed, or against the database
 * with Query.
 */
#include "support/loader_fixture.h"

#include "arapi/ar_operations.h"
#include "common/ar/sql_cells.h"
#include "serverwindow/result_columns.h"
#include "support/test_server.h"

namespace veltrane::testing {

void DemoLoaderTest::SetUp() {
  for (const std::string& header : ResultListHeaders(objectType)) list.AddColumn(header);
}

LoaderTarget DemoLoaderTest::Target(const std::string& viewByClause) {
  LoaderTarget target;
  target.control = AdministratorControl("demo");
  target.activeViewByClause = viewByClause;
  target.shown = shown;
  // The target points into the fixture, so it must not be used after its test has ended.
  target.list = &list;
  target.counts = &counts;
  return target;
}

LoaderTarget DemoLoaderTest::TargetOn(const std::string& server) {
  LoaderTarget target = Target();
  target.control = AdministratorControl(server);
  return target;
}

void DemoLoaderTest::UseObjectType(ObjectType type) {
  objectType = type;
  list.ClearColumns();
  list.DeleteAllRows();
  // SetUp appends headers for the current objectType, so the type is set and the old columns are
  // cleared first. The qualified call keeps a derived test's override from running again.
  DemoLoaderTest::SetUp();
}

void DemoLoaderTest::HideColumn(int columnId) { shown.Hide(columnId); }

void DemoLoaderTest::FillEarlierRow() {
  list.DeleteAllRows();
  list.AppendRow({"Earlier Row"});
}

std::vector<std::string> DemoLoaderTest::Names() const {
  std::vector<std::string> names;
  for (int row = 0; row < list.RowCount(); ++row) names.emplace_back(list.CellText(row, 0));
  return names;
}

std::vector<std::string> DemoLoaderTest::RowNamed(const std::string& name) const {
  for (int row = 0; row < list.RowCount(); ++row) {
    if (list.CellText(row, 0) == name) return list.RowCells(row);
  }
  // This failure does not stop the test; the caller goes on with an empty row.
  ADD_FAILURE() << "no row " << name;
  return {};
}

std::vector<std::vector<std::string>> DemoLoaderTest::Query(const std::string& sql) const {
  arapi::ARControlStruct control = AdministratorControl("demo");
  arapi::ARValueListList rows;
  arapi::ARStatusList status;
  arapi::ARGetListSQL(&control, sql, 0, &rows, nullptr, &status);
  EXPECT_TRUE(status.empty()) << sql;
  std::vector<std::vector<std::string>> texts;
  for (int row = 0; row < static_cast<int>(rows.numItems()); ++row) {
    std::vector<std::string> cells;
    for (int column = 0; column < static_cast<int>(rows.valueListList[row].numItems()); ++column) {
      cells.push_back(GetSQLText(row, column, rows));
    }
    texts.push_back(std::move(cells));
  }
  return texts;
}

std::string DemoLoaderTest::FormId(const std::string& form) const {
  const auto rows = Query("SELECT schemaId FROM arschema WHERE name = '" + form + "'");
  return rows.empty() ? std::string() : rows.front().front();
}

}  // namespace veltrane::testing
