/*
 * Fills the placeholders of SQL statements from the demo server's rows and runs them there as its
 * administrator. In ExpectRuns, Fill looks ids up with IdOf, which itself goes through Run, and
 * the finished text then goes to Run again. A failed lookup or statement is recorded as a test
 * failure and the work goes on, with the id 0 or whatever rows there are.
 */
#include "support/demo_statements.h"

#include <gtest/gtest.h>

#include <ostream>
#include <regex>

#include "arapi/ar_operations.h"
#include "arvocab/ar_quoting.h"
#include "support/test_server.h"

namespace veltrane::testing {

void PrintTo(const DemoStatement& statement, std::ostream* out) { *out << statement.name; }

DemoStatementRunner::DemoStatementRunner() : m_control(AdministratorControl("demo")) {}

arapi::ARValueListList DemoStatementRunner::Run(const std::string& sql) {
  arapi::ARValueListList rows;
  arapi::ARStatusList status;
  arapi::ARGetListSQL(&m_control, sql, 0, &rows, nullptr, &status);
  // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a value.
  EXPECT_TRUE(status.empty()) << sql << "\n"
                              << (status.empty() ? ""
                                                 : status.statusList[0].appendedText.value_or(""));
  return rows;
}

std::string DemoStatementRunner::IdOf(const char* table, const char* idColumn,
                                      const std::string& name) {
  const auto rows = Run(std::string("SELECT ") + idColumn + " FROM " + table +
                        " WHERE name = " + arapi::QuoteName(name));
  EXPECT_EQ(rows.numItems(), 1u) << table << " has no " << name;
  return rows.numItems() == 1 ? std::to_string(rows.valueListList[0].valueList[0].intVal) : "0";
}

std::string DemoStatementRunner::Fill(std::string sql, const std::vector<std::string>& viewBy) {
  std::string clause;
  for (const auto& form : viewBy) {
    // Forms with the ids 1 and 2 give "(schemaId = 1) OR (schemaId = 2)", which is wrapped in "AND
    // (...)" after the loop; without forms the clause stays empty and its placeholder vanishes.
    clause += (clause.empty() ? "" : " OR ") + std::string("(schemaId = ") +
              IdOf("arschema", "schemaId", form) + ")";
  }
  if (!clause.empty()) clause = "AND (" + clause + ")";
  std::smatch match;
  const std::regex placeholder("\\{(viewby|id|menu|container|filter|since|field)(:([^}]*))?\\}");
  // Each round replaces the first placeholder left and searches the new text from its start. The
  // match points into sql, so the new text is put together in full before it is assigned.
  while (std::regex_search(sql, match, placeholder)) {
    std::string value;
    if (match[1] == "viewby") {
      value = clause;
      if (match[3].matched && !clause.empty()) {
        value = std::regex_replace(clause, std::regex("schemaId"), match[3].str() + ".schemaId");
      }
    } else if (match[1] == "id") {
      value = IdOf("arschema", "schemaId", match[3].str());
    } else if (match[1] == "menu") {
      value = IdOf("char_menu", "charMenuId", match[3].str());
    } else if (match[1] == "container") {
      value = IdOf("arcontainer", "containerId", match[3].str());
    } else if (match[1] == "filter") {
      value = IdOf("filter", "filterId", match[3].str());
    } else if (match[1] == "since") {
      value = "1700000000";
    } else {
      // The pattern admits seven words and six are handled above, so what arrives here is {field}.
      value = "536870925";
    }
    sql = match.prefix().str() + value + match.suffix().str();
  }
  return sql;
}

void DemoStatementRunner::ExpectRuns(const DemoStatement& statement,
                                     const std::vector<std::string>& viewBy) {
  const auto all = Run(Fill(statement.sql, {}));
  if (statement.mustFind) {
    EXPECT_GE(all.numItems(), 1u) << statement.sql;
  }
  const auto restricted = Run(Fill(statement.sql, viewBy));
  EXPECT_LE(restricted.numItems(), all.numItems()) << statement.sql;
}

}  // namespace veltrane::testing
