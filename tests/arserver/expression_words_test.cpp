/*
 * Checks the keyword and function tables against their lookups in both directions, from name to
 * code and back, and the words that may stand between dollar signs without being keywords.
 */
#include "arserver/expression_words.h"

#include <gtest/gtest.h>

#include <set>

namespace arserver {
namespace {

TEST(ExpressionWords, EachKeywordHasOneNameAndOneNumber) {
  std::set<std::uint32_t> codes;
  std::set<std::string_view> names;
  for (const CodeWord& word : Keywords()) {
    // insert gives false in second for a value already in the set, so a repeated code or name
    // fails here under its own name.
    EXPECT_TRUE(codes.insert(word.code).second) << word.name;
    EXPECT_TRUE(names.insert(word.name).second) << word.name;
    EXPECT_EQ(KeywordCode(word.name), word.code);
    EXPECT_EQ(KeywordName(word.code), word.name);
  }
  // The qualification builder's 48 keywords are these and $NULL$.
  EXPECT_EQ(Keywords().size(), 47u);
  EXPECT_EQ(KeywordCode("USER"), 1u);
  // LOCALE is another spelling that the lookup accepts. It cannot have its own row, since codes in
  // the table are unique.
  EXPECT_EQ(KeywordCode("LOCALE"), KeywordCode("LOCAL"));
  // Keywords must be in capitals, while function names are found in either case.
  EXPECT_EQ(KeywordCode("user"), std::nullopt);
  EXPECT_EQ(KeywordCode("NULL"), std::nullopt);
  EXPECT_TRUE(IsReservedDollarWord("NULL"));
  EXPECT_TRUE(IsReservedDollarWord("PROCESS"));
  EXPECT_FALSE(IsReservedDollarWord("Status"));
}

TEST(ExpressionWords, EachFunctionHasOneNameAndOneCode) {
  std::set<std::uint32_t> codes;
  std::set<std::string_view> names;
  for (const CodeWord& word : Functions()) {
    EXPECT_TRUE(codes.insert(word.code).second) << word.name;
    EXPECT_TRUE(names.insert(word.name).second) << word.name;
    EXPECT_EQ(FunctionCode(word.name), word.code);
    EXPECT_EQ(FunctionName(word.code), word.name);
  }
  EXPECT_EQ(FunctionCode("substr"), FunctionCode("SUBSTR"));
  EXPECT_EQ(FunctionCode("CONCAT"), std::nullopt);
}

}  // namespace
}  // namespace arserver
