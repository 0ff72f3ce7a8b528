/*
 * Checks where a dialog's background bitmap is drawn in each mode, as lists of blits giving a
 * position, a size and whether to stretch. The arguments are the client's width and height, then
 * the bitmap's.
 */
#include "common/background_bitmap.h"

#include <gtest/gtest.h>

namespace veltrane {
namespace {

// Centring halves the spare room: (600 - 500) / 2 = 50 across and (300 - 75) / 2 = 112 down, the
// half pixel dropped. Top centring keeps the 50 and sets y to 0.
TEST(BackgroundBitmap, CentredAndTopCentredOffsets) {
  // A 500 x 75 banner on a 600 x 300 dialog.
  EXPECT_EQ(BackgroundBlits(BitmapMode::Centre, 600, 300, 500, 75),
            (std::vector<BitmapBlit>{{50, 112, 600, 300, false}}));
  EXPECT_EQ(BackgroundBlits(BitmapMode::TopCentre, 600, 300, 500, 75),
            (std::vector<BitmapBlit>{{50, 0, 600, 300, false}}));
}

// Halving the spare room would give (400 - 500) / 2 = -50; negative offsets become 0 instead.
TEST(BackgroundBitmap, DialogSmallerThanBitmapDrawsFromZero) {
  EXPECT_EQ(BackgroundBlits(BitmapMode::Centre, 400, 50, 500, 75),
            (std::vector<BitmapBlit>{{0, 0, 400, 50, false}}));
  EXPECT_EQ(BackgroundBlits(BitmapMode::TopCentre, 400, 50, 500, 75),
            (std::vector<BitmapBlit>{{0, 0, 400, 50, false}}));
}

// A started tile counts as a whole one: 250 / 100 needs three columns and 150 / 100 two rows, so
// six blits, listed row by row. Each keeps the full client size, not the size of its tile. A
// client without height gets none.
TEST(BackgroundBitmap, TileRepeatsFromTopLeft) {
  const auto blits = BackgroundBlits(BitmapMode::Tile, 250, 150, 100, 100);
  ASSERT_EQ(blits.size(), 6u);
  EXPECT_EQ(blits[0], (BitmapBlit{0, 0, 250, 150, false}));
  EXPECT_EQ(blits[2], (BitmapBlit{200, 0, 250, 150, false}));
  EXPECT_EQ(blits[5], (BitmapBlit{200, 100, 250, 150, false}));
  EXPECT_TRUE(BackgroundBlits(BitmapMode::Tile, 250, 0, 100, 100).empty());
}

TEST(BackgroundBitmap, StretchCoversClient) {
  EXPECT_EQ(BackgroundBlits(BitmapMode::Stretch, 400, 300, 100, 50),
            (std::vector<BitmapBlit>{{0, 0, 400, 300, true}}));
}

TEST(BackgroundBitmap, ModeOutsideRangeKeepsMode) {
  // Starts from a mode other than the first, so a refused number that reset it would show.
  BitmapMode mode = BitmapMode::TopCentre;
  EXPECT_FALSE(BitmapModeFromInt(7, mode));
  EXPECT_FALSE(BitmapModeFromInt(-1, mode));
  EXPECT_EQ(mode, BitmapMode::TopCentre);
  EXPECT_TRUE(BitmapModeFromInt(2, mode));
  EXPECT_EQ(mode, BitmapMode::Stretch);
}

}  // namespace
}  // namespace veltrane
