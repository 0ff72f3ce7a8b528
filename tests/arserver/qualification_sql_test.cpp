/*
 * Checks the translation of qualifications into SQL conditions by running them on a real SQLite
 * database in memory. A text is parsed, turned into a clause and a list of parameters by
 * QualificationToSql, and then executed, so most tests judge the entries found and not the wording
 * of the SQL. One test does pin the clause and its parameters, and the last one covers conditions
 * that have no answer in a data table.
 */
#include "arserver/qualification_sql.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>

#include "expression_fixture.h"

namespace arserver {
namespace {

using arapi::ARValueStruct;

// A form's data table with four entries, searched the way the store searches it.
class QualificationSql : public ::testing::Test {
 protected:
  void SetUp() override {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(":memory:", &db), SQLITE_OK);
    m_db.reset(db);
    // Columns are named C followed by the field id. The two NULLs, the text of entry 3 and the
    // priority of entry 4, are there for the tests: an entry without a priority must stay out of
    // every comparison on it.
    Exec(
        "CREATE TABLE T1 (C1 TEXT, C3 INTEGER, C7 INTEGER, C8 TEXT, C536870913 INTEGER);"
        "INSERT INTO T1 VALUES ('000001', 100, 0, 'Printer broken', 3);"
        "INSERT INTO T1 VALUES ('000002', 200, 1, 'Smith''s laptop', 1);"
        "INSERT INTO T1 VALUES ('000003', 300, 3, NULL, 5);"
        "INSERT INTO T1 VALUES ('000004', 400, 0, '100% CPU', NULL);");
  }

  void Exec(const char* sql) {
    ASSERT_EQ(sqlite3_exec(m_db.get(), sql, nullptr, nullptr, nullptr), SQLITE_OK);
  }

  ParseResult<SqlWhere> Where(std::string_view text) const {
    const auto parsed = ParseQualification(text, testing::kHelpDesk, m_catalog);
    EXPECT_TRUE(parsed) << text << ": " << parsed.error.reason;
    return QualificationToSql(parsed.value.value_or(arapi::ARQualifierStruct{}), m_keywords);
  }

  // The request ids of the entries the qualification selects, joined by blanks.
  std::string Search(std::string_view text) const {
    // Failures come back as text in place of the ids, so a comparison with the expected ids fails
    // and shows the reason at the same time.
    const auto where = Where(text);
    if (!where) return "failed: " + where.error.reason;
    std::string sql = "SELECT C1 FROM T1";
    // An empty qualification gives an empty clause and selects every entry; a WHERE with nothing
    // after it would be a syntax error.
    if (!where.value->clause.empty()) sql += " WHERE " + where.value->clause;
    sql += " ORDER BY C1";
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(m_db.get(), sql.c_str(), -1, &raw, nullptr) != SQLITE_OK) {
      return "bad SQL: " + sql;
    }
    // The statement is finalized on leaving this function, before the fixture closes the database,
    // because sqlite3_close refuses while statements are still open.
    std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> statement(raw, sqlite3_finalize);
    // SQLite numbers parameters from 1, and the values must be bound in the order of the question
    // marks in the clause.
    int index = 1;
    for (const ARValueStruct& value : where.value->parameters) Bind(raw, index++, value);
    std::string ids;
    while (sqlite3_step(raw) == SQLITE_ROW) {
      if (!ids.empty()) ids += ' ';
      ids += reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
    }
    return ids;
  }

  static void Bind(sqlite3_stmt* statement, int index, const ARValueStruct& value) {
    if (value.dataType == arapi::AR_DATA_TYPE_REAL) {
      sqlite3_bind_double(statement, index, value.realVal);
    } else if (value.dataType == arapi::AR_DATA_TYPE_CHAR) {
      // SQLITE_TRANSIENT makes SQLite take its own copy of the text, so the value need not outlive
      // this call.
      sqlite3_bind_text(statement, index, value.charVal.c_str(), -1, SQLITE_TRANSIENT);
    } else {
      sqlite3_bind_int64(statement, index, value.intVal);
    }
  }

  veltrane::testing::MemoryFieldCatalog m_catalog = testing::ExpressionCatalog();
  // Only keyword 2 has a value here, which makes 'Create Date' > $TIMESTAMP$ mean C3 > 250 and
  // find entries 3 and 4. Any other keyword yields nothing, as the $USER$ failure below needs.
  KeywordValues m_keywords = [](std::uint32_t keyword) -> std::optional<ARValueStruct> {
    if (keyword == 2) return ARValueStruct::Number(arapi::AR_DATA_TYPE_TIME, 250);  // $TIMESTAMP$
    return std::nullopt;
  };
  std::unique_ptr<sqlite3, decltype(&sqlite3_close)> m_db{nullptr, sqlite3_close};
};

TEST_F(QualificationSql, SearchesFindTheMatchingEntries) {
  struct Case {
    const char* qualification;
    const char* ids;
  };
  // AND binds tighter than OR: entry 3 is closed and entry 1 has priority 3, so both are found,
  // whereas grouping the OR first would drop entry 3, whose priority is 5. Comparisons with $NULL$
  // have to work from either side, though in SQL "= NULL" is never true.
  const Case cases[] = {
      {"", "000001 000002 000003 000004"},
      {R"('Status' = "New")", "000001 000004"},
      {R"('Status' = "New" AND 'Priority' > 2)", "000001"},
      {R"('Status' = "Closed" OR 'Priority' > 2 AND 'Priority' < 4)", "000001 000003"},
      {R"(NOT 'Status' = "New")", "000002 000003"},
      {R"('Short Description' LIKE "%smith%")", "000002"},
      {R"('Short Description' LIKE "100%")", "000004"},
      {"'Short Description' = $NULL$", "000003"},
      {"$NULL$ != 'Short Description'", "000001 000002 000004"},
      {"'Priority' * 2 + 1 > 6", "000001 000003"},
      {"-'Priority' < -2", "000001 000003"},
      {"'Priority' % 2 = 1 AND 'Priority' - 1 >= 0", "000001 000002 000003"},
      {"'Priority' IN (1, 5)", "000002 000003"},
      {"'Priority' IN ()", ""},
      {"'Create Date' > $TIMESTAMP$", "000003 000004"},
      {R"('Short Description' = "x' OR '1'='1")", ""},
      {R"('Request ID' = "000002")", "000002"},
  };
  for (const Case& c : cases) EXPECT_EQ(Search(c.qualification), c.ids) << c.qualification;
}

TEST_F(QualificationSql, ValuesAreBoundNeverWrittenIntoTheStatement) {
  // The quotes and the OR belong to the literal. They must arrive unchanged in the first parameter
  // and leave the clause with just two question marks.
  const auto where = Where(R"('Short Description' = "x' OR '1'='1" AND 'Priority' > 2)");
  ASSERT_TRUE(where);
  EXPECT_EQ(where.value->clause, "(C8 = ?) AND (C536870913 > ?)");
  ASSERT_EQ(where.value->parameters.size(), 2u);
  EXPECT_EQ(where.value->parameters[0], ARValueStruct::Char("x' OR '1'='1"));
  EXPECT_EQ(where.value->parameters[1], ARValueStruct::Integer(2));
}

TEST_F(QualificationSql, WhatAnEntryCannotAnswerFailsWithAReason) {
  struct Case {
    const char* qualification;
    const char* reason;
  };
  const Case cases[] = {
      {"$Short Description$ = \"x\"", "current screen"},
      {"'TR.Status' = 1", "only in filters"},
      {"EXTERNAL($Qualification$)", "EXTERNAL()"},
      {"'Status History'.New.TIME > 1", "status history"},
      {"'Request ID' = *QUERY*", "cannot be searched"},
      {"'Submitter' = $USER$", "the keyword $USER$ has no value in this search"},
      {"'Priority' > $NULL$", "$NULL$ can only be compared with = or !="},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(testing::FailsWith(Where(c.qualification), 0, c.reason)) << c.qualification;
  }
}

}  // namespace
}  // namespace arserver
