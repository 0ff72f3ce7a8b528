#include "arserver/direct_sql.h"

#include <gtest/gtest.h>

#include <string>

#include "support/sample_definitions.h"

namespace arserver {
namespace {

using veltrane::testing::SampleServerTest;

class DirectSqlTest : public SampleServerTest {
 protected:
  std::vector<std::string> Names(const std::string& sql, arapi::ARStatusList* status) {
    arapi::ARValueListList rows;
    unsigned matches = 0;
    std::vector<std::string> names;
    if (!RunDirectSql(Db(), sql, 0, &rows, &matches, status)) return names;
    for (const auto& row : rows.valueListList) names.push_back(row.valueList.at(0).charVal);
    return names;
  }
};

// A client that chose every form of a large server sends one equality test per form.
TEST_F(DirectSqlTest, RunsAViewByConditionOfFiveThousandForms) {
  const std::string ticket =
      veltrane::testing::Cells(Db(), "SELECT schemaId FROM arschema WHERE name = 'Ticket'")[0];
  std::string clause = "((c.schemaId = " + ticket + ")";
  for (int id = 100000; id < 105000 - 1; ++id) {
    clause += " OR (c.schemaId = " + std::to_string(id) + ")";
  }
  clause += ")";
  const std::string sql =
      "SELECT a.name FROM actlink a, actlink_mapping b, arschema c WHERE a.actlinkId = "
      "b.actlinkId AND c.schemaId = b.schemaId AND " +
      clause + " ORDER BY a.name";
  arapi::ARStatusList status;
  EXPECT_EQ(Names(sql, &status), (std::vector<std::string>{"Both Forms", "Ticket Submit"}));
  EXPECT_TRUE(status.empty()) << status.statusList.front().appendedText.value_or("");
}

}  // namespace
}  // namespace arserver
