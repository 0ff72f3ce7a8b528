#include "details/image_preview.h"

#include <gtest/gtest.h>

namespace veltrane {
namespace {

TEST(ImagePreviewTest, ThePictureFitsThePreviewKeepingItsShape) {
  const struct {
    PixelSize picture;
    PixelSize target;
    std::optional<PixelSize> drawn;
    std::vector<PixelRect> background;
  } cases[] = {
      // wider than the preview's shape: full width, a strip below
      {{100, 50}, {400, 300}, PixelSize{400, 200}, {{0, 200, 400, 100}}},
      // square in a wide preview: full height, a strip on the right
      {{1000, 1000}, {400, 300}, PixelSize{300, 300}, {{300, 0, 100, 300}}},
      // the same shape: no strip
      {{40, 30}, {400, 300}, PixelSize{400, 300}, {}},
      // sides rounded to the nearest pixel
      {{3, 3}, {100, 50}, PixelSize{50, 50}, {{50, 0, 50, 50}}},
      {{7, 3}, {10, 10}, PixelSize{10, 4}, {{0, 4, 10, 6}}},
      // nothing to draw: the whole preview is background
      {{0, 50}, {400, 300}, std::nullopt, {{0, 0, 400, 300}}},
      {{100, 50}, {0, 300}, std::nullopt, {{0, 0, 0, 300}}},
      {{10000, 1}, {10, 10}, std::nullopt, {{0, 0, 10, 10}}},  // scaled to no height
  };
  for (const auto& c : cases) {
    const auto drawn = ScaledPictureSize(c.picture, c.target);
    EXPECT_EQ(drawn, c.drawn) << c.picture.width << "x" << c.picture.height;
    EXPECT_EQ(PreviewBackground(drawn, c.target), c.background)
        << c.picture.width << "x" << c.picture.height;
  }
}

TEST(ImagePreviewTest, AResizeRebuildsOnlyWhenTheScaledPictureNoLongerFits) {
  const PixelSize scaled{400, 200};
  const struct {
    PixelSize client;
    bool rebuild;
  } cases[] = {
      {{400, 200}, false},                      // the size it was made for
      {{500, 200}, false},                      // grown in one direction only
      {{400, 260}, false}, {{500, 260}, true},  // grown in both
      {{390, 300}, true},                       // narrower than the picture
      {{600, 190}, true},                       // lower than the picture
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PreviewNeedsRebuild(scaled, c.client), c.rebuild)
        << c.client.width << "x" << c.client.height;
  }
  EXPECT_TRUE(PreviewNeedsRebuild(std::nullopt, {400, 200}));
}

}  // namespace
}  // namespace veltrane
