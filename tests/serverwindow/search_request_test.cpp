/*
 * Checks the gate a search passes before it runs: a missing text or a missing View By form turns
 * it away with a message. A second check decides, from the same request and the refusal, whether
 * the refused search keeps its count.
 */
#include "serverwindow/search_request.h"

#include <gtest/gtest.h>

#include "support/object_type_cases.h"

namespace veltrane {
namespace {

using testing::TypeAt;

TEST(SearchRequest, ChecksInOrder) {
  struct Case {
    int type;
    const char* criterion;
    const char* text;
    bool checked;
    const char* clause;
    SearchRefusal refusal;
  };
  using R = SearchRefusal;
  // A ticked View By with an empty clause is refused if the type uses View By. For filters and
  // guides the criterion decides too: a filter search by Name runs without a clause, but one for
  // All does not.
  const Case cases[] = {
      {0, "Name", "", false, "", R::NothingToSearchFor},
      {1, "Execute On", "", true, "(x)", R::None},  // Execute On runs with an empty text
      {1, "Name", "a", true, "", R::NoViewByForm},
      {1, "Name", "a", false, "", R::None},
      {1, "Name", "a", true, "((schemaId = 7))", R::None},
      {2, "Name", "a", true, "", R::None},  // filters check View By for lists only
      {2, "All", "a", true, "", R::NoViewByForm},
      {2, "Modified Since", "a", true, "", R::NoViewByForm},
      {2, "Execute On", "", true, "", R::None},
      {3, "Escalation Type", "Time Based", true, "", R::NoViewByForm},
      {4, "Help Text", "a", true, "", R::None},
      {10, "Name", "a", true, "", R::NoViewByForm},
      {12, "Message Number", "5", true, "", R::NoViewByForm},
      {0, "All", "a", true, "", R::None},  // never for forms ...
      {9, "All", "a", true, "", R::None},  // ... or menus
      {11, "Name", "a", true, "", R::None},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CheckSearch({TypeAt(c.type), c.criterion, c.text}, c.checked, c.clause), c.refusal)
        << c.type << " " << c.criterion;
  }
  EXPECT_EQ(RefusalText(R::NoViewByForm), "You must choose a form to \"View By\".");
  EXPECT_EQ(RefusalText(R::NothingToSearchFor), "Nothing to search for.");
}

TEST(SearchRequest, OnlyTheDateStepsOfFiltersEscalationsAndGuidesCountAfterAViewByRefusal) {
  using R = SearchRefusal;
  // Types 2 to 5 keep the count. The rows expecting false each break one condition: a type outside
  // that range, another criterion, or another refusal.
  const struct {
    int type;
    const char* criterion;
    R refusal;
    bool counts;
  } cases[] = {
      {2, "Modified Since", R::NoViewByForm, true},
      {3, "Modified Since", R::NoViewByForm, true},
      {4, "Modified Since", R::NoViewByForm, true},
      {5, "Modified Since", R::NoViewByForm, true},
      {1, "Modified Since", R::NoViewByForm, false},
      {10, "Modified Since", R::NoViewByForm, false},
      {2, "All", R::NoViewByForm, false},
      {2, "Modified Since", R::NothingToSearchFor, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RefusalKeepsCount({TypeAt(c.type), c.criterion, "x"}, c.refusal), c.counts)
        << c.type << " " << c.criterion;
  }
}

}  // namespace
}  // namespace veltrane
