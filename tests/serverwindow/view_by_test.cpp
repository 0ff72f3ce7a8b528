/*
 * Checks how a choice of forms becomes an SQL restriction on schemaId. SplitViewByForms divides
 * the server's forms into chosen and available, the move functions shift rows between the two
 * lists, and ChooseViewBy turns the chosen rows into names plus a clause of the kind ViewByClause
 * gives, or into an error.
 */
#include "serverwindow/view_by.h"

#include <gtest/gtest.h>

namespace veltrane {
namespace {

TEST(ViewBy, ClauseForOneAndSeveralForms) {
  EXPECT_EQ(ViewByClause({{"A", "7"}}), "((schemaId = 7))");
  EXPECT_EQ(ViewByClause({{"A", "12"}, {"B", "15"}, {"C", "3"}}),
            "((schemaId = 12) OR (schemaId = 15) OR (schemaId = 3))");
  EXPECT_EQ(ViewByClause({}), std::nullopt);
  // One id that is not a number refuses the whole clause, since ids stand in the SQL text
  // unquoted.
  EXPECT_EQ(ViewByClause({{"A", "7"}, {"B", "7) OR (1=1"}}), std::nullopt);
}

TEST(ViewBy, ListsSplitAndSortIgnoringCase) {
  const std::vector<FormRow> server = {
      {"Zeta", "1"}, {"alpha", "2"}, {"Beta", "3"}, {"beta", "4"}, {"HPD:Help Desk", "5"}};
  // Names match by exact case although sorting ignores it, so "beta" stays available; "gone"
  // matches no server row and drops out.
  const ViewByLists lists = SplitViewByForms(server, {"Beta", "HPD:Help Desk", "gone"});
  EXPECT_EQ(lists.chosen, (std::vector<FormRow>{{"Beta", "3"}, {"HPD:Help Desk", "5"}}));
  EXPECT_EQ(lists.available, (std::vector<FormRow>{{"alpha", "2"}, {"beta", "4"}, {"Zeta", "1"}}));
  // A name chosen twice shows twice.
  EXPECT_EQ(SplitViewByForms({{"A", "1"}}, {"A", "A"}).chosen.size(), 2u);
}

TEST(ViewBy, MovingRows) {
  std::vector<FormRow> available = {{"a", "1"}, {"b", "2"}, {"c", "3"}};
  std::vector<FormRow> chosen = {{"B2", "9"}};
  // 0 and 2 are positions before the move; 7 is past the end and ignored.
  MoveFormRows(available, chosen, {0, 2, 7});
  EXPECT_EQ(available, (std::vector<FormRow>{{"b", "2"}}));
  EXPECT_EQ(chosen, (std::vector<FormRow>{{"a", "1"}, {"B2", "9"}, {"c", "3"}}));
  MoveAllFormRows(chosen, available);
  EXPECT_TRUE(chosen.empty());
  EXPECT_EQ(available.size(), 4u);
  // Moved rows are sorted in, giving a, b, B2, c.
  EXPECT_EQ(available[1].name, "b");
}

TEST(ViewBy, ChoosingAtOk) {
  EXPECT_EQ(ChooseViewBy({}).error, kNoFormsSelected);
  const ViewByOutcome outcome = ChooseViewBy({{"O'Brien 100%", "12"}, {"Ä/B", "15"}});
  ASSERT_TRUE(outcome.choice);
  EXPECT_EQ(outcome.choice->clause, "((schemaId = 12) OR (schemaId = 15))");
  EXPECT_EQ(outcome.choice->forms, (std::vector<std::string>{"O'Brien 100%", "Ä/B"}));
  EXPECT_FALSE(ChooseViewBy({{"X", "abc"}}).choice);
  EXPECT_NE(ChooseViewBy({{"X", "abc"}}).error.find("\"X\""), std::string::npos);
}

}  // namespace
}  // namespace veltrane
