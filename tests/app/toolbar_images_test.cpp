/*
 * Tests how toolbar pictures for the disabled and hot states are made from the normal one. The
 * colour functions are checked with single values first, then MakeToolbarImage is run over tiny
 * pictures that it changes in place. In pictures of three bytes per pixel, the grey 192, 192, 192
 * is the mask and must stay, as must the bytes that pad a row.
 */
#include "app/toolbar_images.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace veltrane {
namespace {

struct GreyCase {
  std::uint8_t red, green, blue, grey;
};

TEST(ToolbarImages, DisabledGreyFollowsLuminance) {
  const GreyCase cases[] = {
      {255, 0, 0, 139}, {128, 128, 128, 180}, {0, 0, 0, 0}, {255, 255, 255, 255}};
  for (const GreyCase& c : cases) {
    EXPECT_EQ(DisabledGrey(c.red, c.green, c.blue), c.grey)
        << int(c.red) << "," << int(c.green) << "," << int(c.blue);
  }
}

TEST(ToolbarImages, HotChannelRaisesToPowerOnePointFour) {
  // Worked for 128: 128 / 255 is about 0.502, to the power 1.4 about 0.381, times 255 about 97.
  // The ends 0 and 255 stay where they are.
  const std::array<std::pair<int, int>, 3> cases{{{128, 97}, {0, 0}, {255, 255}}};
  for (auto [channel, hot] : cases) EXPECT_EQ(HotChannel(channel), hot) << channel;
}

TEST(ToolbarImages, ColourDepthByStatesAndCommonControls) {
  EXPECT_EQ(ToolbarColourDepth(false, 6), 4);
  EXPECT_EQ(ToolbarColourDepth(true, 6), 32);
  EXPECT_EQ(ToolbarColourDepth(true, 5), 24);
}

// Two pixels per row of B G R, rows padded to 8 bytes: red, mask grey, then black, mid grey.
std::vector<std::uint8_t> PaddedPicture() {
  return {0, 0, 255, 192, 192, 192, 0xEE, 0xEE,  //
          0, 0, 0,   128, 128, 128, 0xEE, 0xEE};
}

TEST(ToolbarImages, DisabledPictureKeepsMaskAndPadding) {
  auto pixels = PaddedPicture();
  // The numbers are width, height, bytes per pixel and bytes per row: two pixels take 6 of the 8
  // bytes, and the last two, 0xEE, must come through untouched.
  MakeToolbarImage(pixels, {2, 2, 3, 8}, ToolbarImageKind::Disabled);
  const std::vector<std::uint8_t> expected = {139, 139, 139, 192, 192, 192, 0xEE, 0xEE,  //
                                              0,   0,   0,   180, 180, 180, 0xEE, 0xEE};
  EXPECT_EQ(pixels, expected);
}

TEST(ToolbarImages, HotPictureKeepsMaskAndNormalKeepsAll) {
  auto pixels = PaddedPicture();
  MakeToolbarImage(pixels, {2, 2, 3, 8}, ToolbarImageKind::Hot);
  // Each channel is changed by itself, so pure red, made of 0 and 255 only, stays as it was and
  // just the mid grey darkens from 128 to 97.
  const std::vector<std::uint8_t> expected = {0, 0, 255, 192, 192, 192, 0xEE, 0xEE,  //
                                              0, 0, 0,   97,  97,  97,  0xEE, 0xEE};
  EXPECT_EQ(pixels, expected);
  auto unchanged = PaddedPicture();
  MakeToolbarImage(unchanged, {2, 2, 3, 8}, ToolbarImageKind::Normal);
  EXPECT_EQ(unchanged, PaddedPicture());
}

TEST(ToolbarImages, ThirtyTwoBitPictureKeepsAlphaAndHasNoMask) {
  std::vector<std::uint8_t> pixels = {192, 192, 192, 77, 0, 0, 255, 10};
  MakeToolbarImage(pixels, {2, 1, 4, 8}, ToolbarImageKind::Disabled);
  // With four bytes per pixel this grey is an ordinary colour, so it is converted like the others;
  // only the fourth byte, 77 and 10 here, stays.
  const std::uint8_t grey192 = DisabledGrey(192, 192, 192);
  const std::vector<std::uint8_t> expected = {grey192, grey192, grey192, 77, 139, 139, 139, 10};
  EXPECT_EQ(pixels, expected);
}

}  // namespace
}  // namespace veltrane
