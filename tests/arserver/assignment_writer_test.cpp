/*
 * Checks the writer from the side of the records: whatever is written must parse back to an equal
 * record, even if the text differs from what was typed. Random records give breadth, and handmade
 * texts at the nesting limit check that writing never needs more levels than reading allows. Both
 * tests go through ExpectRoundTrip.
 */
#include "arserver/assignment_writer.h"

#include <gtest/gtest.h>

#include "arserver/expression_parser.h"
#include "arserver/expression_text.h"
#include "expression_fixture.h"
#include "random_expressions.h"

namespace arserver {
namespace {

using testing::kHelpDesk;
using testing::kWorklog;
using testing::Repeat;

// Set Fields on Help Desk from Worklog, as the assignment text tests read them.
class AssignmentWriterTest : public ::testing::Test {
 protected:
  // The typed text only serves the failure message, and texts are cut to 200 characters because
  // nested ones get very long. The ASSERT leaves just this helper, not the calling test.
  void ExpectRoundTrip(const arapi::ARAssignStruct& assignment, const std::string& typed) {
    const std::string written = FormatAssignment(assignment, kHelpDesk, kWorklog, m_catalog);
    const auto again = ParseAssignment(written, kHelpDesk, kWorklog, m_catalog);
    ASSERT_TRUE(again) << "typed: " << typed.substr(0, 200)
                       << "\nwritten: " << written.substr(0, 200) << "\n"
                       << again.error.position << ": " << again.error.reason;
    EXPECT_EQ(*again.value, assignment) << written.substr(0, 200);
  }

  veltrane::testing::MemoryFieldCatalog m_catalog = testing::ExpressionCatalog();
};

TEST_F(AssignmentWriterTest, RandomRecordsReadBackAsThemselves) {
  for (std::uint32_t seed = 0; seed < 3000; ++seed) {
    testing::RandomExpressions random(seed);
    // The last argument cycles from 1 to 8 with the seed: seed 7 gives 8 and seed 8 gives 1 again.
    const auto assignment = random.Assignment(kHelpDesk, kWorklog, 1 + static_cast<int>(seed % 8));
    ExpectRoundTrip(assignment, "seed " + std::to_string(seed));
    // Stops at the first failing seed, which the message names and which is enough to build the
    // same record again.
    if (HasFailure()) return;
  }
}

TEST_F(AssignmentWriterTest, TextsAtTheNestingLimitWriteBackWithinIt) {
  const int limit = kMaxTextNesting;
  // In the first text the last minus belongs to the number, so limit + 1 signs make only limit
  // negations. The condition's bracket counts too, which leaves limit - 1 for the NOTs.
  const std::string texts[] = {
      Repeat("-", limit + 1) + "1",
      Repeat("-", limit + 1) + "0",
      Repeat("-", limit) + "{INTEGER 5}",
      Repeat("-", limit - 1) + "(5)",
      Repeat("(", limit) + "$Priority$" + Repeat(")", limit),
      "($PROCESS$ \"x\") + " + Repeat("(", limit) + "1" + Repeat(")", limit),
      '(' + Repeat("UPPER(", limit - 1) + "$PROCESS$ \"x\"" + Repeat(")", limit - 1) + ") + 1",
      "'Incident' WHERE (" + Repeat("NOT ", limit - 1) + "'Incident' = 1)",
  };
  for (const std::string& text : texts) {
    const auto read = ParseAssignment(text, kHelpDesk, kWorklog, m_catalog);
    ASSERT_TRUE(read) << text << "\n" << read.error.position << ": " << read.error.reason;
    ExpectRoundTrip(*read.value, text);
  }
}

}  // namespace
}  // namespace arserver
