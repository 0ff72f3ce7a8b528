/*
 * Compares whole SQL texts before and after RewriteEqualityChains. OpenChain and Chain build the
 * input, InList spells the expected result, and the second half of the test feeds texts that must
 * come back unchanged.
 */
#include "arserver/equality_chains.h"

#include <gtest/gtest.h>

#include <string>

namespace arserver {
namespace {

// "((col = first) OR (col = first + 1) ..." of count terms, without the closing parenthesis.
std::string OpenChain(const std::string& column, int first, int count) {
  // For column a, first 7 and count 2 the result is "((a = 7) OR (a = 8)". The outer parenthesis
  // stays open so that a test can add a foreign term before closing it.
  std::string text = "(";
  for (int i = 0; i < count; ++i) {
    text += (i == 0 ? "(" : " OR (") + column + " = " + std::to_string(first + i) + ")";
  }
  return text;
}

std::string Chain(const std::string& column, int first, int count) {
  return OpenChain(column, first, count) + ")";
}

std::string InList(const std::string& column, int first, int count) {
  std::string text = "(" + column + " IN (";
  for (int i = 0; i < count; ++i) text += (i == 0 ? "" : ", ") + std::to_string(first + i);
  return text + "))";
}

TEST(EqualityChains, LongChainsBecomeInListsAndEverythingElseStays) {
  // The shortest chain that is rewritten: n terms become a list, while n - 1 terms stay as they
  // are.
  const int n = kLongEqualityChain;
  // Lower-case OR, other spacing and a negative number belong to the same chain.
  std::string spaced = "((a=-1)or( a = 2 )";
  // Both texts start with -1 and 2 and the loop adds 3 to n, so the chain has exactly n terms.
  std::string spacedList = "(a IN (-1, 2";
  for (int i = 3; i <= n; ++i) {
    spaced += "OR(a=" + std::to_string(i) + ")";
    spacedList += ", " + std::to_string(i);
  }
  struct Case {
    std::string sql;
    std::string expected;
  };
  const Case cases[] = {
      {"SELECT a FROM t WHERE x = 1 AND " + Chain("c.schemaId", 1, n) + " ORDER BY a",
       "SELECT a FROM t WHERE x = 1 AND " + InList("c.schemaId", 1, n) + " ORDER BY a"},
      {"WHERE " + Chain("schemaId", 7, n) + " AND " + Chain("b.schemaId", 9, n + 1),
       "WHERE " + InList("schemaId", 7, n) + " AND " + InList("b.schemaId", 9, n + 1)},
      {spaced + " )", spacedList + "))"},
  };
  for (const Case& c : cases) EXPECT_EQ(RewriteEqualityChains(c.sql), c.expected);

  // Short chains, and anything that is not a chain of one column and whole numbers, stay.
  const std::string unchanged[] = {
      "WHERE " + Chain("schemaId", 1, n - 1),
      OpenChain("a", 1, n) + " OR (b = 1))",
      OpenChain("a", 1, n) + " OR (a = 'x'))",
      OpenChain("a", 1, n) + " OR (a = 1.5))",
      OpenChain("a", 1, n) + " OR (a = 1) AND (b = 2))",
      OpenChain("a", 1, n) + " OR (a = 1 + 1))",
      OpenChain("a", 1, n),
      "SELECT '" + Chain("a", 1, n) + "' FROM t",
      "SELECT 'it''s " + Chain("a", 1, n) + "'",
      "SELECT \"" + Chain("a", 1, n) + "\"",
      "SELECT [" + Chain("a", 1, n) + "]",
      "SELECT 1 -- " + Chain("a", 1, n) + "\nFROM t",
      "SELECT 1 /* " + Chain("a", 1, n) + " */",
      "((",
      "",
  };
  // One foreign term after n good ones keeps the whole chain as it was, and a chain inside a
  // string, a quoted name or a comment is not SQL to rewrite.
  for (const std::string& sql : unchanged) EXPECT_EQ(RewriteEqualityChains(sql), sql) << sql;
}

}  // namespace
}  // namespace arserver
