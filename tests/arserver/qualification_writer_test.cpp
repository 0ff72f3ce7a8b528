/*
 * Checks that the written form of a qualification reads back as the same record. ExpectRoundTrip
 * goes from record to text to record, so it compares meaning and leaves the writer free to choose
 * its wording. It is fed with randomly built records, which reach combinations nobody would type,
 * and with texts as deeply nested as the reader allows.
 */
#include "arserver/qualification_writer.h"

#include <gtest/gtest.h>

#include "arserver/expression_parser.h"
#include "arserver/expression_text.h"
#include "expression_fixture.h"
#include "random_expressions.h"

namespace arserver {
namespace {

using testing::kHelpDesk;
using testing::Repeat;

class QualificationWriterTest : public ::testing::Test {
 protected:
  // Whatever the reader accepts, the writer writes so that the reader accepts it again and
  // reads the same record.
  void ExpectRoundTrip(const arapi::ARQualifierStruct& qualifier, const std::string& typed) {
    const std::string written = FormatQualification(qualifier, kHelpDesk, m_catalog);
    const auto again = ParseQualification(written, kHelpDesk, m_catalog);
    ASSERT_TRUE(again) << "typed: " << typed.substr(0, 200)
                       << "\nwritten: " << written.substr(0, 200) << "\n"
                       << again.error.position << ": " << again.error.reason;
    EXPECT_EQ(*again.value, qualifier) << written.substr(0, 200);
  }

  veltrane::testing::MemoryFieldCatalog m_catalog = testing::ExpressionCatalog();
};

TEST_F(QualificationWriterTest, RandomRecordsReadBackAsThemselves) {
  for (std::uint32_t seed = 0; seed < 3000; ++seed) {
    testing::RandomExpressions random(seed);
    // Depth runs from 1 to 9 with the seed, so seed 8 gives depth 9 and seed 9 starts again at 1.
    // The seed in the message is enough to build a failing record again.
    const auto qualifier = random.Condition(kHelpDesk, kHelpDesk, 1 + static_cast<int>(seed % 9));
    ExpectRoundTrip(qualifier, "seed " + std::to_string(seed));
    // The ASSERT inside ExpectRoundTrip ends only that helper, so without this check one fault
    // could be reported for thousands of seeds.
    if (HasFailure()) return;
  }
}

// Texts at the reader's limit of nesting: what was read is written in no more levels.
TEST_F(QualificationWriterTest, TextsAtTheNestingLimitWriteBackWithinIt) {
  const int limit = kMaxTextNesting;
  // Signs and parentheses share one limit: limit - 1 signs and one pair of parentheses make limit
  // levels, as do limit / 2 rounds of "-(" when the limit is even. A sign directly before a plain
  // number may come once more, hence limit + 1. A writer that added a single pair of parentheses
  // of its own could push such a text over the limit.
  const std::string texts[] = {
      "'Priority' = " + Repeat("-", limit + 1) + "1",
      "'Priority' = " + Repeat("-", limit + 1) + "0",
      "'Priority' = " + Repeat("-", limit + 1) + "1.5",
      "'Priority' = " + Repeat("-", limit) + "{INTEGER 5}",
      "'Priority' = " + Repeat("-", limit - 1) + "(5)",
      "'Priority' = " + Repeat("-", limit - 1) + "(-0.0)",
      Repeat("(", limit) + "'Priority' = 1" + Repeat(")", limit),
      Repeat("NOT ", limit) + "'Priority' = 1",
      Repeat("NOT (", limit / 2 - 1) + "'Priority' = -(-1)" + Repeat(")", limit / 2 - 1),
      "'Priority' = " + Repeat("-(", limit / 2) + "'Urgent'" + Repeat(")", limit / 2),
      Repeat("('Priority' = 1 AND ", limit) + "'Urgent' = 1" + Repeat(")", limit),
      "'Priority' = " + Repeat("(1 - ", limit) + "2" + Repeat(")", limit),
  };
  for (const std::string& text : texts) {
    const auto read = ParseQualification(text, kHelpDesk, m_catalog);
    ASSERT_TRUE(read) << text << "\n" << read.error.position << ": " << read.error.reason;
    ExpectRoundTrip(*read.value, text);
  }
}

}  // namespace
}  // namespace arserver
