#include "arserver/picture_files.h"

#include <gtest/gtest.h>

#include "arserver/seeded_random.h"
#include "support/picture_reading.h"

namespace {

using namespace arserver;
using veltrane::testing::LargestChannelDifference;
using veltrane::testing::MeanChannelDifference;
using Bytes = std::vector<std::uint8_t>;

std::uint32_t Le(const Bytes& b, std::size_t at, int size) {
  std::uint32_t v = 0;
  for (int i = size - 1; i >= 0; --i) v = (v << 8) | b.at(at + static_cast<std::size_t>(i));
  return v;
}

// A picture of random pixels whose colours are all in the GIF palette's colour cube, so that a
// GIF of it must give them back exactly.
Picture CubeNoise(int width, int height) {
  Picture p{width, height, {}};
  SeededRandom random(5);
  for (int i = 0; i < width * height * 3; ++i) {
    p.rgb.push_back(static_cast<std::uint8_t>(51 * random.Below(6)));
  }
  return p;
}

TEST(PictureFilesTest, DrawingIsTheSameForTheSameSeed) {
  const Picture a = DrawPicture(7, 40, 30);
  EXPECT_EQ(a.width, 40);
  EXPECT_EQ(a.height, 30);
  EXPECT_EQ(a.rgb.size(), 40u * 30 * 3);
  EXPECT_EQ(DrawPicture(7, 40, 30).rgb, a.rgb);
  EXPECT_NE(DrawPicture(8, 40, 30).rgb, a.rgb);
  const Picture clamped = DrawPicture(7, 0, 5000);
  EXPECT_EQ(clamped.width, 1);
  EXPECT_EQ(clamped.height, 1024);
}

TEST(PictureFilesTest, BmpHoldsThePixelsBottomUpInPaddedRows) {
  const Picture p = DrawPicture(3, 5, 3);
  const Bytes bmp = EncodeBmp(p).value();
  ASSERT_EQ(bmp.size(), 54u + 16 * 3);  // rows of 15 bytes padded to 16
  EXPECT_EQ(bmp[0], 'B');
  EXPECT_EQ(bmp[1], 'M');
  EXPECT_EQ(Le(bmp, 2, 4), bmp.size());
  EXPECT_EQ(Le(bmp, 18, 4), 5u);
  EXPECT_EQ(Le(bmp, 22, 4), 3u);
  EXPECT_EQ(Le(bmp, 28, 2), 24u);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 5; ++x) {
      const std::size_t at = 54 + static_cast<std::size_t>((2 - y) * 16 + x * 3);
      const std::size_t from = static_cast<std::size_t>((y * 5 + x) * 3);
      EXPECT_EQ(bmp[at], p.rgb[from + 2]);
      EXPECT_EQ(bmp[at + 2], p.rgb[from]);
    }
  }
}

TEST(PictureFilesTest, PngGivesBackEveryPixelAndIsCompressed) {
  for (const Picture& p : {DrawPicture(11, 200, 120), DrawPicture(4, 1, 1), CubeNoise(33, 7)}) {
    const Bytes png = EncodePng(p).value();
    const auto read = veltrane::testing::ReadPng(png);
    ASSERT_TRUE(read.has_value()) << p.width;
    EXPECT_EQ(read->width, p.width);
    EXPECT_EQ(read->height, p.height);
    EXPECT_EQ(read->rgb, p.rgb) << p.width;
  }
  // A drawn picture is mostly smooth: deflate makes it far smaller than its pixels.
  const Picture drawn = DrawPicture(11, 200, 120);
  EXPECT_LT(EncodePng(drawn)->size(), drawn.rgb.size() / 4);
}

TEST(PictureFilesTest, GifGivesBackColoursOfItsPaletteExactly) {
  const Picture p = CubeNoise(150, 120);  // enough codes to fill the LZW table and clear it
  const Bytes gif = EncodeGif(p).value();
  EXPECT_EQ(std::string(gif.begin(), gif.begin() + 6), "GIF89a");
  const auto read = veltrane::testing::ReadGif(gif);
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->width, 150);
  EXPECT_EQ(read->height, 120);
  EXPECT_EQ(read->rgb, p.rgb);
  // Other colours come back as the nearest of the cube's and the greys'.
  const Picture drawn = DrawPicture(30, 32, 32);
  const auto near = veltrane::testing::ReadGif(EncodeGif(drawn).value());
  ASSERT_TRUE(near.has_value());
  EXPECT_LE(LargestChannelDifference(*near, drawn), 26);
}

TEST(PictureFilesTest, JpegKeepsThePictureCloseAtAnySize) {
  // Sizes that are no multiple of the 8 x 8 blocks end in part blocks. The drawn pictures'
  // hard edges cost a JPEG the most; a picture read wrong (rows or colours mixed up) differs by
  // tens in every channel.
  for (const auto& [width, height] : {std::pair{37, 21}, std::pair{1, 1}, std::pair{160, 48}}) {
    const Picture p = DrawPicture(2, width, height);
    for (const auto& [quality, mean] : {std::pair{95, 3.0}, std::pair{85, 8.0}}) {
      const Bytes jpeg = EncodeJpeg(p, quality).value();
      ASSERT_GE(jpeg.size(), 4u);
      EXPECT_EQ(jpeg[0], 0xFF);
      EXPECT_EQ(jpeg[1], 0xD8);
      const auto read = veltrane::testing::ReadJpeg(jpeg);
      ASSERT_TRUE(read.has_value()) << width;
      EXPECT_EQ(read->width, width);
      EXPECT_EQ(read->height, height);
      EXPECT_LT(MeanChannelDifference(*read, p), mean) << width << " at " << quality;
    }
  }
  // The quality is the library's: less of it, a smaller file further from the picture.
  const Picture p = DrawPicture(9, 64, 64);
  EXPECT_EQ(EncodeJpeg(p), EncodeJpeg(p, 85));
  EXPECT_LT(EncodeJpeg(p, 10)->size(), EncodeJpeg(p, 95)->size());
  const auto rough = veltrane::testing::ReadJpeg(EncodeJpeg(p, 0).value());  // taken as 1
  ASSERT_TRUE(rough.has_value());
  EXPECT_GT(MeanChannelDifference(*rough, p),
            MeanChannelDifference(*veltrane::testing::ReadJpeg(*EncodeJpeg(p, 95)), p));
}

TEST(PictureFilesTest, EachImageTypeHasItsFileTheSameForTheSamePicture) {
  const Picture p = DrawPicture(1, 8, 8);
  EXPECT_EQ(EncodePicture(p, "bmp"), EncodeBmp(p));
  EXPECT_EQ(EncodePicture(p, "png"), EncodePng(p));
  EXPECT_EQ(EncodePicture(p, "gif"), EncodeGif(p));
  EXPECT_EQ(EncodePicture(p, "jpg"), EncodeJpeg(p));
  EXPECT_EQ(EncodePicture(p, "jpeg"), EncodeJpeg(p));
  EXPECT_FALSE(EncodePicture(p, "tiff").has_value());
  for (const char* type : {"bmp", "png", "gif", "jpg"}) {
    EXPECT_EQ(EncodePicture(DrawPicture(1, 8, 8), type), EncodePicture(p, type)) << type;
  }
}

TEST(PictureFilesTest, APictureThatIsNotWholeHasNoFile) {
  Picture shortRows = DrawPicture(1, 8, 8);
  shortRows.rgb.resize(shortRows.rgb.size() - 1);
  const Picture none{0, 8, {}};
  Picture tooWide{70000, 1, {}};
  tooWide.rgb.resize(70000 * 3);
  for (const Picture& p : {shortRows, none, tooWide}) {
    EXPECT_FALSE(IsWholePicture(p));
    for (const char* type : {"bmp", "png", "gif", "jpg"}) {
      EXPECT_FALSE(EncodePicture(p, type).has_value()) << type << " " << p.width;
    }
  }
}

}  // namespace
