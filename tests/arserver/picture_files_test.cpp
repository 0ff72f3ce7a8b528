#include "arserver/picture_files.h"

#include <gtest/gtest.h>

#include <map>

#include "arserver/seeded_random.h"

namespace {

using namespace arserver;
using Bytes = std::vector<std::uint8_t>;

std::uint32_t Le(const Bytes& b, std::size_t at, int size) {
  std::uint32_t v = 0;
  for (int i = size - 1; i >= 0; --i) v = (v << 8) | b.at(at + static_cast<std::size_t>(i));
  return v;
}
std::uint32_t Be32(const Bytes& b, std::size_t at) {
  return (std::uint32_t{b.at(at)} << 24) | (std::uint32_t{b.at(at + 1)} << 16) |
         (std::uint32_t{b.at(at + 2)} << 8) | b.at(at + 3);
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
  const Bytes bmp = EncodeBmp(p);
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

TEST(PictureFilesTest, PngChunksAreWholeAndItsStoredDataHoldsTheRows) {
  const Picture p = DrawPicture(11, 200, 120);  // more than one stored block
  const Bytes png = EncodePng(p);
  ASSERT_EQ(Bytes(png.begin(), png.begin() + 8), (Bytes{0x89, 'P', 'N', 'G', 13, 10, 26, 10}));
  std::vector<std::string> chunks;
  Bytes zlib;
  for (std::size_t at = 8; at < png.size();) {
    const std::uint32_t length = Be32(png, at);
    chunks.emplace_back(png.begin() + static_cast<std::ptrdiff_t>(at + 4),
                        png.begin() + static_cast<std::ptrdiff_t>(at + 8));
    if (chunks.back() == "IHDR") {
      EXPECT_EQ(Be32(png, at + 8), 200u);
      EXPECT_EQ(Be32(png, at + 12), 120u);
    }
    if (chunks.back() == "IDAT") {
      zlib.insert(zlib.end(), png.begin() + static_cast<std::ptrdiff_t>(at + 8),
                  png.begin() + static_cast<std::ptrdiff_t>(at + 8 + length));
    }
    at += 12 + length;
  }
  EXPECT_EQ(chunks, (std::vector<std::string>{"IHDR", "IDAT", "IEND"}));
  // Stored blocks: a header byte, the length and its complement, the bytes.
  Bytes rows;
  std::size_t at = 2;
  for (bool last = false; !last;) {
    last = (zlib.at(at) & 1) != 0;
    const std::uint32_t length = Le(zlib, at + 1, 2);
    EXPECT_EQ(Le(zlib, at + 3, 2), (~length) & 0xFFFF);
    rows.insert(rows.end(), zlib.begin() + static_cast<std::ptrdiff_t>(at + 5),
                zlib.begin() + static_cast<std::ptrdiff_t>(at + 5 + length));
    at += 5 + length;
  }
  EXPECT_EQ(at + 4, zlib.size());  // the Adler-32 ends it
  ASSERT_EQ(rows.size(), 120u * (1 + 200 * 3));
  for (int y = 0; y < 120; ++y) {
    const auto row = rows.begin() + y * (1 + 600);
    EXPECT_EQ(*row, 0);
    EXPECT_TRUE(std::equal(row + 1, row + 601, p.rgb.begin() + y * 600));
  }
}

// Reads a GIF's image data back (LZW, codes growing from 9 to 12 bits, clear codes).
Bytes DecodeGifIndices(const Bytes& gif, std::size_t at) {
  EXPECT_EQ(gif.at(at), 8);
  Bytes data;
  for (++at; gif.at(at) != 0; at += 1 + gif.at(at)) {
    data.insert(data.end(), gif.begin() + static_cast<std::ptrdiff_t>(at + 1),
                gif.begin() + static_cast<std::ptrdiff_t>(at + 1 + gif.at(at)));
  }
  std::map<std::uint32_t, Bytes> table;
  const auto reset = [&] {
    table.clear();
    for (std::uint32_t i = 0; i < 256; ++i) table[i] = Bytes{static_cast<std::uint8_t>(i)};
  };
  reset();
  Bytes out;
  std::size_t bit = 0;
  int width = 9;
  std::optional<Bytes> previous;
  while (bit + static_cast<std::size_t>(width) <= data.size() * 8) {
    std::uint32_t code = 0;
    for (int i = 0; i < width; ++i, ++bit) {
      code |= static_cast<std::uint32_t>((data[bit / 8] >> (bit % 8)) & 1) << i;
    }
    if (code == 256) {
      reset();
      width = 9;
      previous.reset();
      continue;
    }
    if (code == 257) break;
    Bytes entry;
    if (table.count(code) != 0) {
      entry = table[code];
    } else {
      EXPECT_TRUE(previous.has_value());
      if (!previous) break;
      entry = *previous;
      entry.push_back(previous->front());
    }
    if (previous) {
      Bytes added = *previous;
      added.push_back(entry.front());
      const auto next = static_cast<std::uint32_t>(table.size() + 2);
      if (next < 4096) table[next] = added;
      if (next + 1 == (1u << width) && width < 12) ++width;
    }
    out.insert(out.end(), entry.begin(), entry.end());
    previous = entry;
  }
  return out;
}

TEST(PictureFilesTest, GifGivesBackColoursOfItsPaletteExactly) {
  const Picture p = CubeNoise(150, 120);  // enough codes to fill the table and clear it
  const Bytes gif = EncodeGif(p);
  ASSERT_EQ(std::string(gif.begin(), gif.begin() + 6), "GIF89a");
  EXPECT_EQ(Le(gif, 6, 2), 150u);
  EXPECT_EQ(Le(gif, 8, 2), 120u);
  const std::size_t palette = 13;
  ASSERT_EQ(gif.at(palette + 768), 0x2C);
  const Bytes indices = DecodeGifIndices(gif, palette + 768 + 10);
  ASSERT_EQ(indices.size(), 150u * 120);
  for (std::size_t i = 0; i < indices.size(); ++i) {
    for (std::size_t c = 0; c < 3; ++c) {
      ASSERT_EQ(gif[palette + indices[i] * 3 + c], p.rgb[i * 3 + c]) << i;
    }
  }
  EXPECT_EQ(gif.back(), 0x3B);
}

TEST(PictureFilesTest, JpegHasTheBaselineMarkersAndStuffedData) {
  const Bytes jpeg = EncodeJpeg(DrawPicture(2, 37, 21));
  std::vector<int> markers;
  std::size_t at = 2;
  ASSERT_EQ(jpeg[0], 0xFF);
  ASSERT_EQ(jpeg[1], 0xD8);
  while (at + 4 <= jpeg.size() && jpeg[at] == 0xFF) {
    markers.push_back(jpeg[at + 1]);
    if (jpeg[at + 1] == 0xC0) {
      EXPECT_EQ((jpeg[at + 5] << 8) | jpeg[at + 6], 21);
      EXPECT_EQ((jpeg[at + 7] << 8) | jpeg[at + 8], 37);
    }
    const std::size_t length = static_cast<std::size_t>((jpeg[at + 2] << 8) | jpeg[at + 3]);
    at += 2 + length;
    if (markers.back() == 0xDA) break;
  }
  EXPECT_EQ(markers, (std::vector<int>{0xE0, 0xDB, 0xDB, 0xC0, 0xC4, 0xDA}));
  ASSERT_GE(jpeg.size(), at + 2);
  EXPECT_EQ(jpeg[jpeg.size() - 2], 0xFF);
  EXPECT_EQ(jpeg.back(), 0xD9);
  for (std::size_t i = at; i + 2 < jpeg.size(); ++i) {
    if (jpeg[i] == 0xFF) {
      EXPECT_EQ(jpeg[i + 1], 0) << i;
    }
  }
}

TEST(PictureFilesTest, EachImageTypeHasItsFile) {
  const Picture p = DrawPicture(1, 8, 8);
  EXPECT_EQ(EncodePicture(p, "bmp"), EncodeBmp(p));
  EXPECT_EQ(EncodePicture(p, "png"), EncodePng(p));
  EXPECT_EQ(EncodePicture(p, "gif"), EncodeGif(p));
  EXPECT_EQ(EncodePicture(p, "jpg"), EncodeJpeg(p));
  EXPECT_EQ(EncodePicture(p, "jpeg"), EncodeJpeg(p));
  EXPECT_FALSE(EncodePicture(p, "tiff").has_value());
}

}  // namespace
