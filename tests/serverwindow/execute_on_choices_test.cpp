/*
 * Tests how the checked boxes of two dialogs become bit masks: the execute mask, which comes with
 * two further numbers, and the operation mask. Example selections are computed first, then the
 * tables of boxes are checked against the masks and the dialog layouts, so a new box needs its own
 * bit and a place in the layout.
 */
#include "serverwindow/execute_on_choices.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "resources/ids.h"

namespace veltrane {
namespace {

TEST(ExecuteOnChoices, ExecuteMaskOfCheckedBoxes) {
  using namespace ids;
  struct Case {
    std::vector<int> checked;
    ExecuteMaskChoice expected;
  };
  // The first number joins the bits of the checked boxes, such as 4 + 8 = 12 for submit and
  // modify. The other two are either 0 or 10 and do not add up: kExecButtonMenuItem sets the
  // second, and boxes such as kExecHoverOnField set the third.
  const Case cases[] = {
      {{}, {0, 0, 0}},
      {{kExecButtonMenuItem}, {1, 10, 0}},
      {{kExecHoverOnField}, {16777216, 0, 10}},
      {{kExecSubmit, kExecModify}, {12, 0, 0}},
      {{kExecLoseFocus, kExecExpand}, {256 + 33554432, 0, 10}},
      {{kExecButtonMenuItem, kExecGainFocus, kExecInterval}, {1 + 8192 + 524288, 10, 10}},
      {{kExecEvent, kExecEvent}, {1048576, 0, 0}},  // a box counts once
      {{kExecCollapse, kExecWindowClosed, kExecReturn}, {67108864 + 32768 + 2, 0, 10}},
      {{kOpMerge}, {0, 0, 0}},  // a box of the other dialog
  };
  for (const Case& c : cases) EXPECT_EQ(ComputeExecuteMask(c.checked), c.expected);
}

TEST(ExecuteOnChoices, EveryBoxOnceWithItsOwnBitAndAllCheckedGiveEveryBit) {
  std::set<int> ids;
  std::vector<int> all;
  std::uint32_t bits = 0;
  for (const ExecuteBox& box : ExecuteMaskBoxes()) {
    EXPECT_TRUE(ids.insert(box.id).second) << box.caption;
    // The overlap is tested before the bit is joined in; afterwards it would be found for every
    // box.
    EXPECT_EQ(bits & box.bit, 0u) << box.caption;
    bits |= box.bit;
    all.push_back(box.id);
  }
  EXPECT_EQ(ExecuteMaskBoxes().size(), 25u);
  // The value spans 27 bits, and without the two left out there remain 25, as many as there are
  // boxes.
  EXPECT_EQ(bits, 0x7ffff9fu);  // every bit up to Collapse but 32 and 64
  EXPECT_EQ(ComputeExecuteMask(all), (ExecuteMaskChoice{0x7ffff9f, 10, 10}));

  // Each box must have a place in the layout, and the layout may name no id that the table lacks.
  std::set<int> shown;
  for (const auto& group : ExecuteMaskLayout()) {
    for (const auto& row : group) shown.insert(row.begin(), row.end());
  }
  EXPECT_EQ(shown, ids);
}

TEST(ExecuteOnChoices, OperationMaskOfCheckedBoxes) {
  using namespace ids;
  struct Case {
    std::vector<int> checked;
    std::int32_t expected;
  };
  // All six boxes give 1 + 2 + 4 + 8 + 16 + 64 = 95; no box stands for 32.
  const Case cases[] = {
      {{}, 0},
      {{kOpSubmit, kOpMerge}, 20},
      {{kOpGetEntry}, 1},
      {{kOpService}, 64},
      {{kOpSubmit, kOpModify, kOpMerge, kOpGetEntry, kOpDelete, kOpService}, 95},
  };
  for (const Case& c : cases) EXPECT_EQ(ComputeOperationMask(c.checked), c.expected);
  EXPECT_EQ(OpsetLayout().size(), OpsetBoxes().size());
}

}  // namespace
}  // namespace veltrane
