/*
 * Builds an index over a list of ids and checks that First gives the position of an id's first
 * entry, or nothing for an id that is not in the list. Build must come before First, and it reads
 * the ids through a callback from position to id.
 */
#include "loaders/id_positions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string>
#include <vector>

namespace veltrane {
namespace {

struct IdCase {
  const char* what;
  std::vector<int> ids;  // ascending, as the look-ups keep them
};

class IdPositionsTest : public ::testing::TestWithParam<IdCase> {};

// Every id is found at its first entry, and ids between, before and after the list are not.
TEST_P(IdPositionsTest, FindsTheFirstEntryOfEachIdAndNothingElse) {
  const std::vector<int>& ids = GetParam().ids;
  IdPositions positions;
  positions.Build(ids.size(), [&](std::size_t i) { return ids[i]; });
  for (std::size_t i = 0; i < ids.size(); ++i) {
    // Equal ids are adjacent in an ascending list, so comparing with the one before skips repeats:
    // in {1, 1, 2} only positions 0 and 2 are checked.
    if (i > 0 && ids[i] == ids[i - 1]) continue;
    ASSERT_EQ(positions.First(ids[i]), i) << ids[i];
  }
  // Computed in 64 bits, because one below INT32_MIN or one above INT32_MAX would overflow an int;
  // such candidates are skipped below.
  const std::int64_t candidates[] = {std::int64_t{ids.front()} - 1, std::int64_t{ids.back()} + 1,
                                     std::int64_t{ids.front()} + 1, INT32_MIN, INT32_MAX};
  for (std::int64_t candidate : candidates) {
    if (candidate < INT32_MIN || candidate > INT32_MAX) continue;
    const int absent = static_cast<int>(candidate);
    // A neighbour may itself be in the list, as 2 is after 1 in the dense case.
    if (std::find(ids.begin(), ids.end(), absent) != ids.end()) continue;
    EXPECT_FALSE(positions.First(absent)) << absent;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Lists, IdPositionsTest,
    ::testing::Values(IdCase{"dense with repeats", {1, 1, 2, 3, 3, 3, 5, 8}},
                      IdCase{"one id", {42}},
                      IdCase{"negative ids", {-7, -3, -3, 0, 4}},
                      IdCase{"spread thinly", {1, 1000000, 1000000, 2000000000}},
                      IdCase{"the whole int range", {-2147483647 - 1, 0, 2147483647}}),
    [](const auto& info) {
      std::string name = info.param.what;
      // Test names may hold only letters, digits and underscores, so spaces are replaced.
      for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return name;
    });

// A list out of order is indexed without harm: each id is found at its first entry.
TEST(IdPositions, IdsOutOfOrderFindTheirFirstEntry) {
  const std::vector<int> ids = {5, -2, 9, 5, 5, -2, 2147483647};
  IdPositions positions;
  positions.Build(ids.size(), [&](std::size_t i) { return ids[i]; });
  EXPECT_EQ(positions.First(5), 0u);
  EXPECT_EQ(positions.First(-2), 1u);
  EXPECT_EQ(positions.First(9), 2u);
  EXPECT_EQ(positions.First(2147483647), 6u);
  EXPECT_FALSE(positions.First(6));
}

TEST(IdPositions, AnEmptyListHasNoId) {
  IdPositions positions;
  positions.Build(0, [](std::size_t) { return 0; });
  EXPECT_FALSE(positions.First(0));
}

}  // namespace
}  // namespace veltrane
